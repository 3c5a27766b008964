#pragma once
// The run's journal: what happened, as short texts stamped with the game time, for whoever reads
// a run (the headless run's printout, play scripts, bots). Components post their own events; the
// engine posts only its own (a scene load) and knows none of the game's words.
//
// Bounded: past its capacity the oldest entry goes and is counted, so a run that nobody reads
// keeps the newest entries and never grows without limit.

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace engine {

struct Time;

/// One event of the journal.
struct JournalEntry {
  double time;       ///< scaled game time of the post, seconds
  std::string text;  ///< what happened, e.g. "scene Scene loaded"
};

/// The engine's journal; reached as engine.journal() (from a component, engine().journal()).
class Journal {
 public:
  /// Entries kept when nobody takes them.
  static constexpr std::size_t kDefaultCapacity = 4096;

  /// Stamps posts with `clock`'s scaled time; keeps at most `capacity` entries (at least one).
  explicit Journal(const Time& clock, std::size_t capacity = kDefaultCapacity);

  /// Records `text` at the current game time; past the capacity the oldest entry is dropped.
  void post(std::string text);
  /// The entries posted since the last take, oldest first; the journal is empty afterwards.
  std::vector<JournalEntry> take();
  /// Entries dropped unread since the engine started.
  std::size_t dropped() const { return dropped_; }
  std::size_t capacity() const { return capacity_; }

 private:
  const Time* clock_;
  std::size_t capacity_;
  std::deque<JournalEntry> entries_;
  std::size_t dropped_ = 0;
};

}  // namespace engine
