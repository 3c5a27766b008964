/*
 * Turns the text of a play script into a PlayScript, or into one message naming the file and line
 * of the first mistake. parsePlayScript takes the text line by line; readLine collects the lines
 * of a repeat block and hands them to parseLine once the block closes, and other lines at once.
 * parseLine splits a line into tokens and reads them in order through Words, first an optional
 * time, then a setting or an action. A mistake is thrown as LineError from whatever depth and
 * caught in parsePlayScript, which adds the name and line number. The rest converts back to script
 * form: times, key and button names, quoted text.
 */
#include "app/PlayScript.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>

namespace app {
namespace {

using namespace play;

// A word of a line; quoted words keep their spaces and may be empty.
struct Token {
  std::string text;
  // Tells a text from a keyword of the same spelling: in expect "never" within 5, the quoted word
  // is the event text to look for.
  bool quoted = false;
};

// Why a line cannot be read; thrown inside the parser only, caught per line.
struct LineError {
  // Holds only what was expected; parsePlayScript puts the file name and line number in front.
  std::string what;
};

// Read in both directions: keyOf looks up the key for a word, keyName the word for a key. The size
// is written out, so a new entry needs it raised too. Too small a size does not compile, but too
// large a one leaves entries with an empty name.
constexpr std::array<std::pair<std::string_view, Key>, 20> kKeys{{
    {"W", Key::W}, {"A", Key::A}, {"S", Key::S}, {"D", Key::D}, {"Up", Key::Up}, {"Down", Key::Down},
    {"Left", Key::Left}, {"Right", Key::Right}, {"Space", Key::Space}, {"C", Key::C}, {"E", Key::E},
    {"F", Key::F}, {"H", Key::H}, {"Q", Key::Q}, {"R", Key::R}, {"Escape", Key::Escape}, {"Tab", Key::Tab}, {"F1", Key::F1}, {"F2", Key::F2},
    {"Enter", Key::Enter},
}};
constexpr std::array<std::pair<std::string_view, PadButton>, 9> kPadButtons{{
    {"A", PadButton::A}, {"B", PadButton::B}, {"X", PadButton::X}, {"Y", PadButton::Y}, {"LB", PadButton::LeftShoulder}, {"RB", PadButton::RightShoulder},
    {"Down", PadButton::DPadDown},
    {"Start", PadButton::Start},
    {"RT", PadButton::RightTrigger},
}};
// These lists are only text for messages; what a line may say is decided by the tables above and
// by walk().
constexpr std::string_view kKeyList = "W, A, S, D, Up, Down, Left, Right, Space, C, E, F, H, Q, R, Escape, Tab, F1 or F2";
constexpr std::string_view kPadList = "A, B, X, Y, LB, RB, RT, Down or Start";
constexpr std::string_view kDirections = "forward, back, left, right, forward-left, forward-right, back-left or back-right";
constexpr double kDefaultPressSeconds = 0.1;
constexpr double kDefaultWaitUntilSeconds = 60.0;

// Ignores case, so "HOLD w" reads like "hold W". The casts matter because std::tolower is
// undefined for a negative char, which a non-ASCII byte can be.
bool sameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// Splits a line into words and quoted strings; a '#' outside quotes starts a comment.
std::vector<Token> tokenize(std::string_view line) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') { ++i; continue; }
    if (c == '#') break;
    Token token;
    if (c == '"') {
      token.quoted = true;
      // The first step skips the opening quote. The loop ends only at a closing quote or by
      // throwing, so a text cannot run on into the next line.
      for (++i;; ++i) {
        if (i >= line.size()) throw LineError{"a quoted text is not closed with \""};
        if (line[i] == '"') { ++i; break; }
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        token.text += line[i];
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#') token.text += line[i++];
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

// Reads the words of one line in order, with messages that say what was expected.
class Words {
 public:
  // Words is a cursor over the tokens. The reading methods move it on and throw LineError if the
  // next token does not fit, while done, nextIs and peek only look.
  explicit Words(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  bool done() const { return next_ >= tokens_.size(); }
  bool nextIs(std::string_view word) const {
    return !done() && !tokens_[next_].quoted && sameWord(tokens_[next_].text, word);
  }
  // The pointer leads into tokens_, which stays unchanged after construction, so it remains valid
  // while this object lives, even once the cursor has moved on.
  const Token* peek() const { return done() ? nullptr : &tokens_[next_]; }
  std::string word(std::string_view what) {
    if (done() || tokens_[next_].quoted) fail(std::string(what));
    return tokens_[next_++].text;
  }
  std::string text(std::string_view what) {
    if (done() || !tokens_[next_].quoted) fail(std::string(what) + " in double quotes");
    return tokens_[next_++].text;
  }
  double number(std::string_view what) {
    // A quoted or absent token becomes an empty string here, so the one check below refuses it
    // along with malformed numbers.
    std::string w = done() || tokens_[next_].quoted ? std::string() : tokens_[next_].text;
    double value = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
    // The whole word must be used up, so "1.5x" is refused. std::from_chars also reads "inf" and
    // "nan", which the finite check turns away, and it takes no leading plus sign. The cursor
    // moves only after this check, so the message names the bad word.
    if (w.empty() || ec != std::errc() || end != w.data() + w.size() || !std::isfinite(value)) fail(std::string(what));
    ++next_;
    return value;
  }
  double seconds(std::string_view what) {
    double value = number(what);
    if (value < 0) fail(std::string(what) + " that is not negative");
    return value;
  }
  void keyword(std::string_view word) {
    if (!nextIs(word)) fail("\"" + std::string(word) + "\"");
    ++next_;
  }
  // Consumes the word only when it matches, so callers can try one alternative after another on
  // the same token.
  bool optional(std::string_view word) {
    if (!nextIs(word)) return false;
    ++next_;
    return true;
  }
  // Must be called once a line's action or setting has been read; otherwise surplus words would be
  // dropped silently.
  void end() {
    if (!done()) throw LineError{"nothing more after the action, got \"" + tokens_[next_].text + "\""};
  }
  // Being noreturn lets functions such as onOff() and network() end in a call to it without
  // returning a value.
  [[noreturn]] void fail(const std::string& expected) const {
    std::string got = done() ? "the end of the line" : "\"" + tokens_[next_].text + "\"";
    throw LineError{"expected " + expected + ", got " + got};
  }

 private:
  std::vector<Token> tokens_;
  std::size_t next_ = 0;
};

Key keyOf(Words& w) {
  std::string name = w.word(std::string("a key: ") + std::string(kKeyList));
  for (const auto& [word, key] : kKeys) {
    if (sameWord(word, name)) return key;
  }
  // Thrown directly instead of through fail(), because word() has already moved past the name and
  // fail() would report the token after it.
  throw LineError{"expected a key: " + std::string(kKeyList) + ", got \"" + name + "\""};
}

PadButton padButtonOf(Words& w) {
  std::string name = w.word("a pad button: " + std::string(kPadList));
  for (const auto& [word, button] : kPadButtons) {
    if (sameWord(word, name)) return button;
  }
  throw LineError{"expected a pad button: " + std::string(kPadList) + ", got \"" + name + "\""};
}

// Two separate statements fix the order in which X and Y are taken from the line; as arguments of
// one function call they could be evaluated in either order.
glm::vec2 pairOf(Words& w, std::string_view what) {
  float x = static_cast<float>(w.number(what));
  float y = static_cast<float>(w.number(what));
  return {x, y};
}

bool onOff(Words& w) {
  if (w.optional("on")) return true;
  if (w.optional("off")) return false;
  w.fail("on or off");
}

// "hold"/"release" KEY | pad BUTTON | mouse X Y
Action holdOrRelease(Words& w, bool down) {
  // The "pad" prefix is needed because some names exist on both sides: "hold A" is the key, "hold
  // pad A" the button.
  if (w.optional("pad")) return PadAction{padButtonOf(w), down};
  if (w.optional("mouse")) return MouseButtonAction{pairOf(w, "a window position X Y in pixels"), down};
  return KeyAction{keyOf(w), down};
}

Action press(Words& w) {
  std::variant<Key, PadButton> control = w.optional("pad") ? std::variant<Key, PadButton>(padButtonOf(w)) : keyOf(w);
  double seconds = w.optional("for") ? w.seconds("a number of seconds") : kDefaultPressSeconds;
  return Press{control, seconds};
}

Action walk(Words& w) {
  // An unquoted word is never empty, so the loop below runs at least once and the walk gets at
  // least one key.
  std::string direction = w.word(std::string("a direction: ") + std::string(kDirections));
  std::vector<Key> keys;
  std::string_view rest = direction;
  // Takes the direction apart at its dashes: "forward-left" gives "forward" (W), leaves "left"
  // (A), and then finds no further dash and stops. The views point into `direction`, which must
  // outlive the loop.
  while (!rest.empty()) {
    std::size_t dash = rest.find('-');
    std::string_view part = rest.substr(0, dash);
    if (sameWord(part, "forward")) keys.push_back(Key::W);
    else if (sameWord(part, "back")) keys.push_back(Key::S);
    else if (sameWord(part, "left")) keys.push_back(Key::A);
    else if (sameWord(part, "right")) keys.push_back(Key::D);
    else throw LineError{"expected a direction: " + std::string(kDirections) + ", got \"" + direction + "\""};
    rest = dash == std::string_view::npos ? std::string_view() : rest.substr(dash + 1);
  }
  if (keys.size() > 2) throw LineError{"expected a direction: " + std::string(kDirections) + ", got \"" + direction + "\""};
  w.keyword("for");
  return Walk{keys, w.seconds("a number of seconds")};
}

Action finger(Words& w) {
  double id = w.number("a finger id");
  // The id is read as a double, so a fraction such as 1.5 has to be refused here; the cast below
  // would cut it to 1.
  if (id < 0 || id != std::floor(id)) throw LineError{"expected a finger id that is a whole number from 0"};
  FingerPhase phase = FingerPhase::Down;
  if (w.optional("down")) phase = FingerPhase::Down;
  else if (w.optional("move")) phase = FingerPhase::Move;
  else if (w.optional("up")) phase = FingerPhase::Up;
  else if (w.optional("cancel")) phase = FingerPhase::Cancel;
  else w.fail("down, move, up or cancel");
  return FingerAction{static_cast<std::int64_t>(id), phase, pairOf(w, "a position X Y from 0 to 1")};
}

Action network(Words& w) {
  if (w.optional("off")) return NetworkAction{engine::Reachability::NotReachable};
  if (w.optional("carrier")) return NetworkAction{engine::Reachability::ViaCarrier};
  if (w.optional("local")) return NetworkAction{engine::Reachability::ViaLocalNetwork};
  w.fail("off, carrier or local");
}

Action pointer(Words& w) {
  PointerMove move{pairOf(w, "a window position X Y in pixels"), std::nullopt};
  // Without a second pair the delta stays unset, which is different from a delta of 0 0: the
  // distance is then taken from the pointer's movement.
  if (!w.done()) move.delta = pairOf(w, "the distance moved, DX DY in pixels");
  return move;
}

Action click(Words& w) {
  const Token* next = w.peek();
  // The first character decides: "click 640 360" is a position, "click OptionButton" a name. A
  // word starting with a digit or a minus sign is therefore always read as a number, so an object
  // with such a name cannot be clicked by name.
  if (next && !next->quoted && !next->text.empty() && (std::isdigit(static_cast<unsigned char>(next->text[0])) || next->text[0] == '-')) {
    return Click{"", pairOf(w, "a window position X Y in pixels")};
  }
  return Click{w.word("the name of an on-screen object, or a window position X Y"), {}};
}

}  // namespace

// Declared in the header, so it has to stand outside the unnamed namespace, which is closed before
// it and opened again after it. The comparison is case-sensitive, unlike that of the script's own
// words. An empty text is contained in every line, but with wholeLine it equals only an empty one.
bool play::eventLineMatches(const std::string& line, const std::string& text, bool wholeLine) {
  return wholeLine ? line == text : line.find(text) != std::string::npos;
}

namespace {

Action waitFor(Words& w) {
  // Without "until" this is a plain wait, so the next word must be a number of seconds.
  if (!w.optional("until")) return Wait{w.seconds("a number of seconds, or \"until\"")};
  bool whole = w.optional("line");
  std::string text = w.text("the text of an event line");
  // With no "within", the wait gets a limit of 60 seconds, so it cannot hold up the script
  // forever.
  double within = w.optional("within") ? w.seconds("a number of seconds") : kDefaultWaitUntilSeconds;
  return WaitUntil{text, within, whole};
}

Action expect(Words& w) {
  if (w.optional("never")) {
    bool whole = w.optional("line");
    std::string text = w.text("the text of an event line");
    // Left unset when there is no "for": the watch then lasts to the end of the run. There is no
    // default length.
    std::optional<double> seconds;
    if (w.optional("for")) seconds = w.seconds("a number of seconds");
    return ExpectNever{text, seconds, whole};
  }
  bool whole = w.optional("line");
  std::string text = w.text("the text of an event line, or \"never\"");
  // Unlike "wait until", a plain "expect" must state its limit.
  w.keyword("within");
  return Expect{text, w.seconds("a number of seconds"), whole};
}

glm::ivec2 screenOf(Words& w) {
  double width = w.number("a width in pixels");
  double height = w.number("a height in pixels");
  // Serves both the setting and the action. The limits are checked on the doubles, before the
  // casts, since converting a double that does not fit an int is undefined.
  if (width < 1 || height < 1 || width > 16384 || height > 16384 || width != std::floor(width) || height != std::floor(height)) {
    throw LineError{"expected a screen size of whole pixels from 1 to 16384"};
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

Action put(Words& w) {
  Put p{w.word("the name of a scene object"), {}, std::nullopt};
  w.keyword("at");
  // Read one statement at a time so that the three numbers land in X, Y, Z order.
  p.position.x = static_cast<float>(w.number("a position X Y Z in metres"));
  p.position.y = static_cast<float>(w.number("a position X Y Z in metres"));
  p.position.z = static_cast<float>(w.number("a position X Y Z in metres"));
  if (w.optional("facing")) p.facing = w.number("a number of degrees");
  return p;
}

Action action(Words& w, const std::string& verb) {
  if (sameWord(verb, "hold")) return holdOrRelease(w, true);
  if (sameWord(verb, "release")) return holdOrRelease(w, false);
  if (sameWord(verb, "press")) return press(w);
  if (sameWord(verb, "stick")) {
    // If the word is not "left" it has to be "right": keyword() throws otherwise, and the comma
    // then yields the right stick.
    PadStick stick = w.optional("left") ? PadStick::Left : (w.keyword("right"), PadStick::Right);
    return StickAction{stick, pairOf(w, "a deflection X Y, each from -1 to 1")};
  }
  if (sameWord(verb, "mouse")) return MouseMove{pairOf(w, "a distance DX DY in pixels")};
  if (sameWord(verb, "pointer")) return pointer(w);
  if (sameWord(verb, "finger")) return finger(w);
  if (sameWord(verb, "focus-lost")) return FocusLostAction{};
  if (sameWord(verb, "capture")) return CaptureAction{onOff(w)};
  if (sameWord(verb, "network")) return network(w);
  // Reached for a "screen" line that has a time or follows the first action; before that,
  // setting() takes it as the starting size.
  if (sameWord(verb, "screen")) return ScreenAction{screenOf(w)};
  if (sameWord(verb, "walk")) return walk(w);
  if (sameWord(verb, "turn")) return Turn{w.number("a number of degrees")};
  if (sameWord(verb, "look")) return Look{w.number("a number of degrees")};
  if (sameWord(verb, "click")) return click(w);
  if (sameWord(verb, "tap")) return Tap{w.word("the name of an on-screen object")};
  if (sameWord(verb, "wait")) return waitFor(w);
  if (sameWord(verb, "expect")) return expect(w);
  if (sameWord(verb, "screenshot")) return Screenshot{w.word("a file name for the picture")};
  if (sameWord(verb, "disable")) return Disable{w.word("the name of a scene object")};
  if (sameWord(verb, "enable")) return Enable{w.word("the name of a scene object")};
  if (sameWord(verb, "put")) return put(w);
  if (sameWord(verb, "end")) return End{};
  throw LineError{"expected an action (hold, release, press, walk, turn, look, mouse, pointer, click, tap, stick, "
                  "finger, capture, screen, network, focus-lost, wait, expect, screenshot, disable, enable, put, end) or a setting (seed, pref, "
                  "screen, start), got \"" + verb + "\""};
}

Timing timingOf(const std::string& word) {
  // Drops the '@' or '+' and reads the remainder as a line of one word, so the usual number checks
  // apply: "@12.5" gives At{12.5}, "+0.5" gives Delay{0.5}, and a bare "@" is an error. The caller
  // has made sure that the word starts with one of the two signs.
  Words number({Token{word.substr(1), false}});
  double seconds = number.seconds(word[0] == '@' ? "a time after \"@\"" : "a number of seconds after \"+\"");
  if (word[0] == '@') return At{seconds};
  return Delay{seconds};
}

// Settings come before the first action and take no time.
bool setting(Words& w, const std::string& verb, PlayScript& script) {
  if (sameWord(verb, "seed")) {
    std::string text = w.word("a whole number from 0 to 18446744073709551615");
    std::uint64_t seed = 0;
    // Parsed as an integer instead of with number(), because a double cannot hold every 64-bit
    // value exactly above 2^53. The unsigned form also refuses a minus sign.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (ec != std::errc() || end != text.data() + text.size()) {
      throw LineError{"expected a seed, a whole number from 0 to 18446744073709551615, got \"" + text + "\""};
    }
    script.seed = seed;
  } else if (sameWord(verb, "pref")) {
    Pref pref{w.word("a preference key"), std::int32_t{0}};
    const Token* value = w.peek();
    // The quotes choose the type: pref DiffData 1 stores an integer, pref DiffData "1" a string.
    if (value && value->quoted) {
      pref.value = w.text("a value");
    } else {
      double number = w.number("an integer value or a text in double quotes");
      // Checked before the cast, which would be undefined for a value outside the 32-bit range.
      if (number != std::floor(number) || number < INT32_MIN || number > INT32_MAX) throw LineError{"expected a 32-bit integer value"};
      pref.value = static_cast<std::int32_t>(number);
    }
    script.prefs.push_back(std::move(pref));
  } else if (sameWord(verb, "screen")) {
    script.screen = screenOf(w);
  } else if (sameWord(verb, "start")) {
    script.start = w.word("the name of a scene of the build list");
  } else {
    // Nothing has been consumed in this case, so the caller can go on to read the same words as an
    // action.
    return false;
  }
  return true;
}

std::string trimmed(std::string_view line) {
  std::size_t begin = line.find_first_not_of(" \t\r");
  std::size_t hash = line.find('#');
  std::string_view body = line.substr(0, hash);
  std::size_t end = body.find_last_not_of(" \t\r");
  // A line that is blank or holds only a comment gives an empty string.
  if (begin == std::string_view::npos || end == std::string_view::npos || begin > end) return {};
  return std::string(body.substr(begin, end - begin + 1));
}

// One line into the script; throws LineError.
void parseLine(std::string_view line, int number, PlayScript& script) {
  std::size_t first = line.find_first_not_of(" \t");
  // Has to come before tokenize(), which would discard a "#>" line as a comment.
  if (first != std::string_view::npos && line.substr(first, 2) == "#>") {
    std::string_view logged = line.substr(first + 2);
    // Only the one space after "#>" is removed; further spaces belong to the logged line. The '\r'
    // is the remainder of a Windows line end, which std::getline leaves in place.
    if (!logged.empty() && logged.front() == ' ') logged.remove_prefix(1);
    if (!logged.empty() && logged.back() == '\r') logged.remove_suffix(1);
    script.expectedLog.emplace_back(logged);
    return;
  }
  Words w(tokenize(line));
  if (w.done()) return;
  Timing timing = AfterLast{};
  const Token* first_word = w.peek();
  // Only an unquoted word can be a time. A line that starts with a quoted text fails below, where
  // the verb is read.
  if (!first_word->quoted && !first_word->text.empty() && (first_word->text[0] == '@' || first_word->text[0] == '+')) {
    timing = timingOf(w.word("a time"));
  }
  std::string verb = w.word("an action or a setting");
  bool timed = !std::holds_alternative<AfterLast>(timing);
  // Settings are possible only until the first step exists. "@0 screen 1280 720" carries a time,
  // so even as the first line it becomes a step and not the starting size.
  if (script.steps.empty() && !timed && setting(w, verb, script)) {
    w.end();
    return;
  }
  // These three have no action of the same name, so a late or timed one gets this message in place
  // of the list of actions. "screen" is absent because it is also an action.
  if (sameWord(verb, "seed") || sameWord(verb, "pref") || sameWord(verb, "start")) {
    throw LineError{"\"" + verb + "\" is a setting: put it before the first action, without a time"};
  }
  // Braces evaluate their parts from left to right, and action() consumes the rest of the line.
  // The step joins the script only after end() has found nothing left over.
  Step step{number, trimmed(line), timing, action(w, verb)};
  w.end();
  script.steps.push_back(std::move(step));
}

// "repeat N" ... "done": the lines between run N times, in order.
struct Repeat {
  int line = 0;
  int times = 0;
  // Kept as text and parsed only when "done" is reached, so each pass adds its own steps, all
  // carrying the line numbers of the file.
  std::vector<std::pair<int, std::string>> body;  // line number, text
};

// Blocks cannot be nested, so one block adds at most this many steps for each of its lines.
constexpr int kMostRepeats = 1000;

// The count of a "repeat N" line; nothing for any other line.
std::optional<int> repeatCount(std::string_view line) {
  Words w(tokenize(line));
  // Looks at the first word only, so a time in front is not supported: "@5 repeat 3" reaches
  // action() and is refused there as unknown.
  if (!w.nextIs("repeat")) return std::nullopt;
  w.keyword("repeat");
  double times = w.number("how many times, a whole number from 1 to " + std::to_string(kMostRepeats));
  if (times != std::floor(times) || times < 1 || times > kMostRepeats) {
    throw LineError{"expected how many times, a whole number from 1 to " + std::to_string(kMostRepeats)};
  }
  w.end();
  return static_cast<int>(times);
}

bool isDone(std::string_view line) {
  Words w(tokenize(line));
  if (!w.nextIs("done")) return false;
  w.keyword("done");
  w.end();
  return true;
}

// One line of the file: opens or closes a repeat, joins an open one's body, or is parsed.
void readLine(const std::string& line, int number, std::optional<Repeat>& repeat, PlayScript& script, int& at) {
  // Both checks tokenize every line, including those inside a block, so an unclosed quote in a
  // body is reported while the file is being read, before "done".
  if (std::optional<int> times = repeatCount(line)) {
    if (repeat) throw LineError{"a \"repeat\" inside the one from line " + std::to_string(repeat->line) + ": close that with \"done\" first"};
    repeat = Repeat{number, *times, {}};
    return;
  }
  if (isDone(line)) {
    if (!repeat) throw LineError{"\"done\" without a \"repeat\" before it"};
    Repeat block = std::move(*repeat);
    // Closes the block, so that a later "repeat" is accepted and the end of the file does not
    // count this one as open.
    repeat.reset();
    for (int i = 0; i < block.times; ++i) {
      for (const auto& [bodyLine, bodyText] : block.body) {
        // The caller's number still stands at the "done" line; this makes an error in the body
        // name the body line itself.
        at = bodyLine;
        parseLine(bodyText, bodyLine, script);
      }
    }
    return;
  }
  if (repeat) {
    repeat->body.emplace_back(number, line);
    return;
  }
  parseLine(line, number, script);
}

}  // namespace

// 0.1 s gives frame 6 and 12.5 s frame 750. A time halfway between two frames rounds away from
// zero.
long frameAt(double seconds) { return std::lround(seconds * kScriptFramesPerSecond); }

std::string scriptTime(long frame) {
  char text[32];
  // Four decimals are off by at most 0.00005 s, or 0.003 of a frame, so rounding recovers the
  // frame: 739 is written 12.3167, and 12.3167 * 60 = 739.002.
  std::snprintf(text, sizeof text, "%.4f", static_cast<double>(frame) / kScriptFramesPerSecond);
  return text;
}

ScriptParse parsePlayScript(const std::string& text, const std::string& name) {
  PlayScript script;
  script.name = name;
  std::istringstream lines(text);
  std::string line;
  std::optional<Repeat> repeat;
  // Declared outside the try block so that the handler can read it; readLine() changes it through
  // a reference while it replays a block.
  int at = 0;  // the line being read, for the message
  try {
    for (int number = 1; std::getline(lines, line); ++number) {
      at = number;
      readLine(line, number, repeat, script, at);
    }
    // The end of the text closes no block; the message points to the line that opened it.
    if (repeat) {
      at = repeat->line;
      throw LineError{"\"repeat\" has no \"done\" to close it"};
    }
  } catch (const LineError& e) {
    // Reading stops at the first mistake and the steps gathered so far are dropped, so a caller
    // gets either a whole script or an error.
    return {std::nullopt, name + ":" + std::to_string(at) + ": " + e.what};
  }
  return {std::move(script), {}};
}

ScriptParse readPlayScript(const std::filesystem::path& path) {
  std::error_code ec;
  // The overload with an error code reports a missing path as false and does not throw. It also
  // keeps out directories.
  if (!std::filesystem::is_regular_file(path, ec)) {
    return {std::nullopt, path.string() + ": not a play script file (missing, or not a regular file)"};
  }
  // Binary mode leaves the line ends as they are; the tokenizer treats '\r' as a blank.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // True when the file could not be opened. An empty file passes: copying no characters marks only
  // `text` as failed, and the result is a script without steps.
  if (!in && !in.eof()) return {std::nullopt, path.string() + ": cannot be read"};
  return parsePlayScript(text.str(), path.string());
}

std::string_view keyName(Key key) {
  for (const auto& [word, k] : kKeys) {
    if (k == key) return word;
  }
  // Stands for a key that the table lacks; keyOf() does not accept it, so such a line cannot be
  // read back.
  return "?";
}

std::string_view padButtonName(PadButton button) {
  for (const auto& [word, b] : kPadButtons) {
    if (b == button) return word;
  }
  return "?";
}

// The reverse of what tokenize() does with a quoted text. The backslash needs escaping as well, or
// reading would drop it: a\b is written "a\\b" and comes back as a\b.
std::string quoteScriptText(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace app
