/*
 * Checks touch input by playing finger events between simulated frames and reading the touch list
 * after each one. Events go straight to the input system, and stepping the driver turns them into
 * phases, positions, deltas and tap counts. The table-driven tests build a new driver and input
 * system per case, so no finger or tap run carries over. Order matters throughout: events fed
 * before a step show up in that step's touches or, when one frame cannot show them, in a later
 * one.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"

using engine::Input;
using engine::Touch;
using engine::TouchPhase;
using testing_support::FrameDriver;
using testing_support::LogCapture;

namespace {

// One raw finger event as the app reports it between frames.
struct Event {
  char kind;  // 'd' down, 'm' move, 'u' up, 'c' cancel
  int finger;
  glm::vec2 at{0.0f};
};

// The cancel event carries no position, so `at` is not used for it and the tables can leave it
// out. A kind other than 'd', 'm' or 'u' ends up as a cancel.
void feed(Input& input, const Event& e) {
  switch (e.kind) {
    case 'd': input.fingerDown(e.finger, e.at); break;
    case 'm': input.fingerMove(e.finger, e.at); break;
    case 'u': input.fingerUp(e.finger, e.at); break;
    default: input.fingerCancel(e.finger); break;
  }
}

// A touch cut down to what the phase table compares. The defaulted equality is what lets EXPECT_EQ
// compare whole vectors of these.
struct Seen {
  int finger;
  TouchPhase phase;
  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
  // Indexed by the numeric value of the phase, so the names must stay in the order of the
  // enumerators.
  static const char* names[] = {"began", "moved", "stationary", "ended", "cancelled"};
  return out << s.finger << ":" << names[static_cast<int>(s.phase)];
}

// Keeps the order of touches(), so comparing the result also checks the order of the fingers.
std::vector<Seen> seen(const Input& input) {
  std::vector<Seen> out;
  for (const Touch& t : input.touches()) out.push_back({t.fingerId, t.phase});
  return out;
}

constexpr TouchPhase kBegan = TouchPhase::Began;
constexpr TouchPhase kMoved = TouchPhase::Moved;
constexpr TouchPhase kStill = TouchPhase::Stationary;
constexpr TouchPhase kEnded = TouchPhase::Ended;
constexpr TouchPhase kCancelled = TouchPhase::Cancelled;

}  // namespace

TEST(InputTouch, PhasesFollowTheFingerAcrossFrames) {
  // The events in `before` are fed ahead of one step, and `expected` is the touch list right after
  // that step. An empty `before` is a frame in which no finger reports anything.
  struct Frame {
    std::vector<Event> before;
    std::vector<Seen> expected;
  };
  struct Case {
    const char* what;
    std::vector<Frame> frames;
  };
  const glm::vec2 a{100, 100};
  const glm::vec2 b{140, 90};
  // A frame shows one phase per finger, so quick events spread over later frames. With down, up
  // and down again fed before frame 0, the finger shows began, ended, began and stationary over
  // four frames, though nothing more is fed after the first.
  const Case cases[] = {
      {"down, held, moved, held, lifted",
       {{{{'d', 1, a}}, {{1, kBegan}}},
        {{}, {{1, kStill}}},
        {{{'m', 1, b}}, {{1, kMoved}}},
        {{}, {{1, kStill}}},
        {{{'u', 1, b}}, {{1, kEnded}}},
        {{}, {}}}},
      {"down and up within one frame still shows began, then ended",
       {{{{'d', 1, a}, {'u', 1, a}}, {{1, kBegan}}}, {{}, {{1, kEnded}}}, {{}, {}}}},
      {"moving away and back within a frame is stationary",
       {{{{'d', 1, a}}, {{1, kBegan}}}, {{{'m', 1, b}, {'m', 1, a}}, {{1, kStill}}}}},
      {"cancelled", {{{{'d', 1, a}}, {{1, kBegan}}}, {{{'c', 1}}, {{1, kCancelled}}}, {{}, {}}}},
      {"the same finger down again before its end showed waits a frame",
       {{{{'d', 1, a}, {'u', 1, a}, {'d', 1, b}}, {{1, kBegan}}},
        {{}, {{1, kEnded}}},
        {{}, {{1, kBegan}}},
        {{}, {{1, kStill}}}}},
      {"two fingers keep the order they came down in",
       {{{{'d', 2, a}}, {{2, kBegan}}},
        {{{'d', 1, b}, {'m', 2, b}}, {{2, kMoved}, {1, kBegan}}},
        {{{'u', 2, b}}, {{2, kEnded}, {1, kStill}}},
        {{}, {{1, kStill}}}}},
      {"events for a finger that is not down are dropped",
       {{{{'m', 4, a}, {'u', 4, a}}, {}}, {{{'d', 4, a}}, {{4, kBegan}}}}},
  };
  // One capture spans the whole table, so the check at the end also proves that the cases before
  // the last one log nothing.
  LogCapture log;
  for (const Case& c : cases) {
    FrameDriver driver(60.0);
    Input& input = driver.engine().addSystem<Input>();
    for (std::size_t f = 0; f < c.frames.size(); ++f) {
      for (const Event& e : c.frames[f].before) feed(input, e);
      driver.step();
      EXPECT_EQ(seen(input), c.frames[f].expected) << c.what << ", frame " << f;
    }
  }
  // Both lines come from the last case, where finger 4 moves and lifts before it has come down.
  // Its later press is still accepted as a normal began.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "brekka: input: finger 4 moved while not down; the event is ignored",
                             "brekka: input: finger 4 lifted while not down; the event is ignored"}));
}

TEST(InputTouch, PositionsAndDeltasArePixelsSinceTheLastFrame) {
  FrameDriver driver(60.0);
  Input& input = driver.engine().addSystem<Input>();
  input.fingerDown(3, {10, 20});
  input.fingerMove(3, {15, 20});  // moved before its first frame: it begins where it is now
  driver.step();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touches()[0].position, glm::vec2(15, 20));
  EXPECT_EQ(input.touches()[0].deltaPosition, glm::vec2(0, 0));
  // The start stays where the finger came down, although the first position shown is already the
  // moved one.
  EXPECT_EQ(input.touches()[0].startPosition, glm::vec2(10, 20));

  input.fingerMove(3, {18, 16});
  input.fingerMove(3, {25, 12});
  driver.step();
  // Two moves in one frame add up to a single delta from the last shown position: (25, 12) minus
  // (15, 20) is (10, -8). The stop at (18, 16) leaves no trace.
  EXPECT_EQ(input.touches()[0].deltaPosition, glm::vec2(10, -8));

  // The lift brings a position of its own, so the ended touch still moves: 27 - 25 = 2 pixels in
  // x.
  input.fingerUp(3, {27, 12});
  driver.step();
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(input.touches()[0].position, glm::vec2(27, 12));
  EXPECT_EQ(input.touches()[0].deltaPosition, glm::vec2(2, 0));
}

// Taps: a press continues the run when the previous press was quick (held at most 0.3 s), was
// released at most 0.3 s of real time before, and lifted within 50 pixels.
TEST(InputTouch, TapCountsQuickTapsAtAboutTheSamePlace) {
  struct Case {
    const char* what;
    int holdFrames;     // the first press, at 60 frames a second
    int gapFrames;      // from its release to the second press
    glm::vec2 second;   // where the second press comes down; the first is at (200, 200)
    int secondFinger;
    float timeScale;
    bool cancelFirst;
    int expected;
  };
  // At 60 frames a second, a gap of 18 frames is 0.3 s, right at the limit, and 30 frames are 0.5
  // s. Holding for 40 frames lasts about 0.67 s, too long for a tap. The point (210, 195) is about
  // 11 pixels from the first press, while (280, 200) is 80 away.
  const Case cases[] = {
      {"double tap", 3, 6, {210, 195}, 0, 1.0f, false, 2},
      {"double tap with another finger id", 3, 6, {210, 195}, 1, 1.0f, false, 2},
      {"double tap while the game is paused", 3, 6, {210, 195}, 0, 0.0f, false, 2},
      {"pause just inside the limit", 3, 18, {200, 200}, 0, 1.0f, false, 2},
      {"taps too far apart in time", 3, 30, {200, 200}, 0, 1.0f, false, 1},
      {"taps too far apart in space", 3, 6, {280, 200}, 0, 1.0f, false, 1},
      {"a long hold is no tap", 40, 6, {200, 200}, 0, 1.0f, false, 1},
      {"a cancelled press is no tap", 3, 6, {200, 200}, 0, 1.0f, true, 1},
  };
  for (const Case& c : cases) {
    FrameDriver driver(60.0);
    Input& input = driver.engine().addSystem<Input>();
    // A scale of 0 stops the game time, yet the paused case still expects 2, so the tap limits
    // have to be measured in real time.
    driver.engine().setTimeScale(c.timeScale);
    input.fingerDown(0, {200, 200});
    driver.frames(c.holdFrames);
    if (c.cancelFirst) input.fingerCancel(0);
    else input.fingerUp(0, {200, 200});
    driver.frames(c.gapFrames);
    input.fingerDown(c.secondFinger, c.second);
    driver.step();
    // The first touch has left the list during the gap, so the second press must be the sole entry
    // before index 0 is read.
    ASSERT_EQ(input.touchCount(), 1) << c.what;
    EXPECT_EQ(input.touches()[0].tapCount, c.expected) << c.what;
  }
}

TEST(InputTouch, ARunOfQuickTapsKeepsCountingAndTheCountStaysWithItsTouch) {
  FrameDriver driver(60.0);
  Input& input = driver.engine().addSystem<Input>();
  std::vector<int> counts;
  for (int tap = 0; tap < 3; ++tap) {
    input.fingerDown(0, {500, 300});
    input.fingerUp(0, {500, 300});  // as quick as it gets: both within one frame
    driver.step();
    counts.push_back(input.touches()[0].tapCount);
    // The press and lift came in one frame, so the lift shows one step later. The ended touch must
    // still carry the count it began with.
    driver.step();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.touches()[0].tapCount, counts.back());
    // With the two steps above, this puts 7 frames, about 0.12 s, between a lift and the next
    // press, well within the 0.3 s that keeps the run going.
    driver.frames(5);
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
}
