/*
 * Drains the engine's journal at the end of a frame into a list that take() later hands over and
 * empties, and formats events as printable lines.
 */
#include "app/EventLog.h"

#include <cstdio>
#include <utility>

#include "engine/core/Engine.h"

namespace app {

void EventLog::endFrame(engine::Engine& engine) {
  engine::Journal& journal = engine.journal();
  std::vector<engine::JournalEntry> entries = journal.take();
  // The journal's drop count is treated as a running total, so only its growth is reported: from 3
  // to 5 gives "journal dropped 2 events".
  if (journal.dropped() > dropped_) {
    // The dropped entries were older than every one kept.
    const double at = entries.empty() ? engine.time().time : entries.front().time;
    events_.push_back({at, "journal dropped " + std::to_string(journal.dropped() - dropped_) + " events"});
    dropped_ = journal.dropped();
  }
  for (engine::JournalEntry& entry : entries) events_.push_back({entry.time, std::move(entry.text)});
}

std::vector<EventLog::Event> EventLog::take() { return std::exchange(events_, {}); }

std::string eventLine(double time, const std::string& what) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%8.2f", time);
  return std::string(stamp) + "  " + what;
}

}  // namespace app
