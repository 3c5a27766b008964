#pragma once
// A recording of a window run: a play script (PlayScript.h) of the low-level lines a player's
// devices made, each at its frame, with the seed, screen and preferences the game started with
// at the top and the event lines the game printed as "#>" comments. `brekka --replay FILE`
// plays it back and checks that the game prints the same event lines.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/PlayInput.h"
#include "engine/prefs/MemoryPreferences.h"

namespace app {

/// The script line(s) for one input item at `frame` ("@12.3167 hold W").
std::string recordedLine(long frame, const InputItem& item);

/// Writes a recording as the run goes; every line reaches the file by the end of its frame.
class InputRecording {
 public:
  /// Creates (or replaces) the file at `path`; nullptr with `error` set when it cannot.
  static std::unique_ptr<InputRecording> create(const std::filesystem::path& path, std::string& error);

  /// The settings the game starts with; written first.
  void header(std::uint64_t seed, glm::ivec2 screen, const std::string& scene,
              const engine::MemoryPreferences::Entries& prefs);
  /// What happened before frame `frame`.
  void input(long frame, const FrameInput& items);
  /// Event lines as the headless run prints them, written as "#>" comments.
  void events(const std::vector<std::string>& lines);
  /// The run ended after frame `frame`; writes the "end" line.
  void end(long frame);
  /// False once a write failed.
  bool good() const { return static_cast<bool>(out_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  InputRecording(std::filesystem::path path, std::ofstream out) : path_(std::move(path)), out_(std::move(out)) {}

  std::filesystem::path path_;
  std::ofstream out_;
};

}  // namespace app
