#pragma once
// Play scripts: a text file of what a player does and what the game must show, one action a
// line. docs/play-scripts.md is the reference; in short:
//
//   # comment                     blank lines and comments are skipped
//   seed 7                        settings, before the first action: seed, pref, screen
//   pref DiffData 1
//   wait until "brekka mode patrol" within 40
//   walk forward for 2.5          hold the movement keys for a time
//   turn 90                       turn right by degrees (look -20: look down)
//   click OptionButton            click or tap a named on-screen image
//   expect "noise at" within 5    a watch that fails the run if the event does not come
//   expect never "caught"         a watch that fails the run if it ever comes
//   screenshot hall.png           in a window: save the next drawn frame
//   put Player at 26 1.46 2 facing 180   move an object (a test's start in a far room)
//   @12.5 hold W                  at 12.5 s of the run's clock; "+0.5 release W": half a
//                                 second after the line before; no prefix: right after it
//
// The run's clock counts frames at 60 a second from the start and goes on while the game is
// paused. Recordings (InputRecording.h) are play scripts of the low-level lines.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "app/DesktopEvent.h"
#include "app/PlayInput.h"

namespace app {

/// Frames a second of the run's clock (the desktop's ticks and the headless frames).
inline constexpr double kScriptFramesPerSecond = 60.0;

/// The frame a time on the run's clock falls on, rounded to the nearest.
long frameAt(double seconds);
/// A frame's time on the run's clock as a script writes it ("12.3167"): enough digits that
/// frameAt() gives the frame back.
std::string scriptTime(long frame);

namespace play {

/// Hold (down) or release a key.
struct KeyAction { Key key; bool down; };
/// Hold or release a gamepad button.
struct PadAction { PadButton button; bool down; };
/// Hold or release the left mouse button at a window position (pixels from the top-left).
struct MouseButtonAction { glm::vec2 position; bool down; };
/// Deflect a pad stick, each axis -1..1, y down as the pad reports it.
struct StickAction { PadStick stick; glm::vec2 value; };
/// Move the mouse by `delta` pixels (x right, y down); the pointer moves with it.
struct MouseMove { glm::vec2 delta; };
/// Move the pointer to `position` (window pixels), reporting `delta` (else the distance moved).
struct PointerMove { glm::vec2 position; std::optional<glm::vec2> delta; };
/// A touch-screen finger at `position`, 0..1 from the window's top-left.
struct FingerAction { std::int64_t finger; FingerPhase phase; glm::vec2 position; };
/// The window lost the keyboard focus.
struct FocusLostAction {};
/// Capture or free the pointer.
struct CaptureAction { bool captured; };
/// The window's size.
struct ScreenAction { glm::ivec2 size; };
/// The network's reachability.
struct NetworkAction { engine::Reachability reachability; };

/// Hold `keys` (movement keys) for `seconds`, then release them.
struct Walk { std::vector<Key> keys; double seconds; };
/// Hold a key or pad button for `seconds`, then release it.
struct Press { std::variant<Key, PadButton> control; double seconds; };
/// Turn right by `degrees` (negative: left) with the mouse, pointer captured.
struct Turn { double degrees; };
/// Look up by `degrees` (negative: down) with the mouse, pointer captured.
struct Look { double degrees; };
/// Left-click, pointer freed: at the centre of the shown on-screen image of object `name`,
/// or at `position` (window pixels) when the name is empty.
struct Click { std::string name; glm::vec2 position{0.0f}; };
/// Tap the shown on-screen image of object `name` with a touch-screen finger.
struct Tap { std::string name; };
/// Wait `seconds` on the run's clock.
struct Wait { double seconds; };
/// Wait until an event line containing `text` (being `text`, with `wholeLine`) has appeared since
/// the one the last wait until found; at most `within` seconds (else fail).
struct WaitUntil { std::string text; double within; bool wholeLine = false; };
/// From now on, an event line containing (or being) `text` must appear within `within` seconds.
struct Expect { std::string text; double within; bool wholeLine = false; };
/// From now on (for `seconds`, or to the end of the run), no event line may contain (or be) `text`.
struct ExpectNever { std::string text; std::optional<double> seconds; bool wholeLine = false; };
/// Whether event line `line` matches `text`: contains it, or is it with `wholeLine`.
bool eventLineMatches(const std::string& line, const std::string& text, bool wholeLine);
/// Save the next drawn frame as a PNG at `file` (a window run; a headless run draws nothing).
struct Screenshot { std::string file; };
/// Switches a scene object off (a test that tours the house without Brekka on its heels).
struct Disable { std::string name; };
/// Switches a hidden scene object on (a test of a piece the game shows only late, or by a part
/// still to come).
struct Enable { std::string name; };
/// Moves a scene object to `position` (world metres), turned to `facing` degrees about the
/// vertical (0: facing +z; 90: +x) if given: a test's start at a place of the house.
struct Put { std::string name; glm::vec3 position; std::optional<double> facing; };
/// The run ends here.
struct End {};

using Action = std::variant<KeyAction, PadAction, MouseButtonAction, StickAction, MouseMove, PointerMove,
                            FingerAction, FocusLostAction, CaptureAction, ScreenAction, NetworkAction, Walk, Press,
                            Turn, Look, Click, Tap, Wait, WaitUntil, Expect, ExpectNever, Screenshot, Disable, Enable, Put,
                            End>;

/// When a line starts: right after the line before, `seconds` after it ends, or at a time.
struct AfterLast {};
struct Delay { double seconds; };
struct At { double seconds; };
using Timing = std::variant<AfterLast, Delay, At>;

/// One action with where it stands in the file.
struct Step {
  int line = 0;           ///< 1-based line number
  std::string text;       ///< the line as written, without its comment
  Timing timing;
  Action action;
};

/// A preference the script sets before the game starts.
struct Pref {
  std::string key;
  std::variant<std::int32_t, std::string> value;
};

}  // namespace play

/// A parsed play script.
struct PlayScript {
  std::string name;                       ///< the file name, for messages
  std::optional<std::uint64_t> seed;      ///< "seed N"
  std::optional<glm::ivec2> screen;       ///< "screen W H" before the first action
  std::vector<play::Pref> prefs;          ///< "pref KEY VALUE", in order
  std::optional<std::string> start;       ///< "start SCENE": the scene the run starts on
  std::vector<play::Step> steps;
  std::vector<std::string> expectedLog;   ///< "#> LINE" comments: a recording's event lines
};

/// A script, or the message naming the file, line and what was expected.
struct ScriptParse {
  std::optional<PlayScript> script;
  std::string error;  ///< "<name>:<line>: <what was expected>"
};

/// Parses `text`; `name` goes into messages.
ScriptParse parsePlayScript(const std::string& text, const std::string& name);
/// Reads and parses the file at `path`; a file that cannot be read is an error too.
ScriptParse readPlayScript(const std::filesystem::path& path);

/// The name a script gives `key` ("W", "Space", "Escape").
std::string_view keyName(Key key);
/// The name a script gives `button` after "pad" ("A", "Start").
std::string_view padButtonName(PadButton button);

/// A quoted script string: "text" with \" and \\ escaped.
std::string quoteScriptText(const std::string& text);

}  // namespace app
