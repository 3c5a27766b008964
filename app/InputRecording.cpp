/*
 * Input items become play script lines, and the stream keeps them in the order the game took them
 * in. A recording is written as a header, then each frame's input followed by its printed events,
 * and finally the end line. Events are stored as the devices reported them, before any mapping to
 * fingers, so a replay can send them through the same mapping again. A failed write leaves the
 * stream in a failed state, which good() reports; the writing methods themselves return nothing.
 */
#include "app/InputRecording.h"

#include <cstdio>

#include "app/Overloaded.h"
#include "app/PlayScript.h"

namespace app {
namespace {

// A float as a script writes it: enough digits to read back the same float.
std::string number(float value) {
  char text[32];
  // Nine significant digits are enough to tell any two floats apart: 0.1f is written as
  // 0.100000001. The longest result, such as -1.17549435e-38, fits the buffer easily.
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

std::string pair(glm::vec2 v) { return number(v.x) + " " + number(v.y); }

std::string phaseName(FingerPhase phase) {
  switch (phase) {
    case FingerPhase::Down: return "down";
    case FingerPhase::Move: return "move";
    case FingerPhase::Up: return "up";
    case FingerPhase::Cancel: return "cancel";
  }
  // Reached only for a value outside the enumerators.
  return "cancel";
}

std::string networkName(engine::Reachability r) {
  switch (r) {
    case engine::Reachability::NotReachable: return "off";
    case engine::Reachability::ViaCarrier: return "carrier";
    case engine::Reachability::ViaLocalNetwork: return "local";
  }
  return "off";
}

std::string holdOrRelease(bool down) { return down ? "hold " : "release "; }

// Mouse positions stay in window pixels and finger positions in fractions of the screen. Releasing
// the mouse button at (640, 360) gives "release mouse 640 360".
std::string eventText(const DesktopEvent& event) {
  return std::visit(Overloaded{
                        [](const KeyEvent& e) { return holdOrRelease(e.down) + std::string(keyName(e.key)); },
                        [](const PadButtonEvent& e) { return holdOrRelease(e.down) + "pad " + std::string(padButtonName(e.button)); },
                        [](const MouseButton& e) { return holdOrRelease(e.down) + "mouse " + pair(e.position); },
                        [](const MouseMotion& e) { return "pointer " + pair(e.position) + " " + pair(e.delta); },
                        [](const PadStickMotion& e) {
                          // The std::string is needed here because two plain character pointers
                          // cannot be joined with +.
                          return std::string("stick ") + (e.stick == PadStick::Left ? "left " : "right ") + pair(e.value);
                        },
                        [](const FingerEvent& e) {
                          return "finger " + std::to_string(e.finger) + " " + phaseName(e.phase) + " " + pair(e.position);
                        },
                        [](const FocusLost&) { return std::string("focus-lost"); },
                        [](const PointerCaptureSet& e) { return std::string(e.captured ? "capture on" : "capture off"); },
                    },
                    event);
}

}  // namespace

std::string recordedLine(long frame, const InputItem& item) {
  std::string text = std::visit(Overloaded{
                                    [](const DesktopEvent& e) { return eventText(e); },
                                    [](const ScreenSize& s) {
                                      return "screen " + std::to_string(s.size.x) + " " + std::to_string(s.size.y);
                                    },
                                    [](const NetworkState& n) { return "network " + networkName(n.reachability); },
                                },
                                item);
  return "@" + scriptTime(frame) + " " + text;
}

std::unique_ptr<InputRecording> InputRecording::create(const std::filesystem::path& path, std::string& error) {
  // Opening truncates, so an earlier recording at this path is lost at once. Binary mode keeps
  // line ends the same on every platform.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write the recording " + path.string();
    return nullptr;
  }
  return std::unique_ptr<InputRecording>(new InputRecording(path, std::move(out)));
}

void InputRecording::header(std::uint64_t seed, glm::ivec2 screen, const std::string& scene,
                            const engine::MemoryPreferences::Entries& prefs) {
  out_ << "# A recording of a game of Brekka. Play it back with: brekka --replay FILE (add --headless\n"
          "# to play it without a window). The \"#>\" lines are what the game printed.\n";
  out_ << "seed " << seed << '\n' << "screen " << screen.x << ' ' << screen.y << '\n' << "start " << scene << '\n';
  for (const auto& [key, value] : prefs) {
    // An integer is written bare and any other value is read as a string, for which std::get
    // throws if the entry holds something else.
    if (const auto* i = std::get_if<std::int32_t>(&value)) out_ << "pref " << key << ' ' << *i << '\n';
    else out_ << "pref " << key << ' ' << quoteScriptText(std::get<std::string>(value)) << '\n';
  }
  out_.flush();
}

// These lines are not flushed here; they reach the file with the next events() or end() call. A
// frame without input writes nothing.
void InputRecording::input(long frame, const FrameInput& items) {
  for (const InputItem& item : items) out_ << recordedLine(frame, item) << '\n';
}

void InputRecording::events(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) out_ << "#> " << line << '\n';
  // Flushes even when there are no event lines, which pushes out the frame's input as well.
  out_.flush();
}

void InputRecording::end(long frame) {
  out_ << "@" << scriptTime(frame) << " end\n";
  out_.flush();
}

}  // namespace app
