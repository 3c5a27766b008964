/*
 * Feeds desktop events to app::InputMapper and checks the touches and axis values that come out.
 * Events go in through handle, a call to frame turns them into finger and axis commands, and
 * applyCommands passes those to a running engine with a TouchStick and button images. Some tests
 * go through that whole chain with MapperRig; others call a bare mapper and compare its command
 * list, which shows exact order and coordinates. Window and touch-screen positions count from the
 * top left, touches from the bottom left, so expected heights are flipped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "app/ControlLayout.h"
#include "app/InputMapper.h"
#include "app/KeyBindings.h"
#include "engine/input/Input.h"
#include "engine/input/TouchStick.h"
#include "engine/input/TouchTracker.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/FrameDriver.h"

using app::DesktopEvent;
using app::FingerCommand;
using app::FingerPhase;
using app::Key;
using app::PadButton;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Both anchors sit at zero, so the offsets are plain pixel coordinates from the bottom left and do
// not scale with the screen. Heights 50..250 on a 480 pixel screen are therefore 230..430 in
// window pixels.
engine::AnchoredRect pixels(glm::vec2 min, glm::vec2 max) {
  engine::AnchoredRect r;
  r.anchorMin = r.anchorMax = glm::vec2(0.0f);
  r.offsetMin = min;
  r.offsetMax = max;
  return r;
}

// A real engine with input and UI on a 640 x 480 screen, a movement stick over (50..250, 50..250)
// and an image for every bound button; the mapper's commands go in before each frame.
class MapperRig {
 public:
  MapperRig() : input(driver.engine().addSystem<engine::Input>()) {
    driver.engine().addSystem<engine::UiSystem>().screen().setSize(640, 480);
    auto& s = driver.scene().create("Joystick").addComponent<engine::TouchStick>();
    s.rect = pixels({50, 50}, {250, 250});
    s.horizontalAxis = "Horizontal";
    s.verticalAxis = "Vertical";
    stick = &s;
    // The images stand in one row, 40 pixels wide and 60 apart, so their rects never overlap and a
    // centre belongs to one button. The first spans x 300..340, clear of the stick, which ends at
    // 250; from the seventh on they lie right of the 640 pixel screen, where keys still reach
    // them.
    float x = 300;
    for (const app::ButtonBinding& b : app::buttonBindings()) {
      if (driver.scene().find(b.object)) continue;  // a button bound to two keys has one image
      auto& image = driver.scene().create(std::string(b.object)).addComponent<engine::UiImage>();
      image.rect = pixels({x, 300}, {x + 40, 340});
      x += 60;
    }
  }
  void send(const DesktopEvent& e) { mapper.handle(e); }
  // The layout is read again for each frame, so a button or stick switched on or off between two
  // frames counts from the next call. The commands must go in before the step, whose touches and
  // axes the tests then read.
  void frame() {
    app::applyCommands(mapper.frame(app::readControlLayout(driver.engine()), kFrame), input);
    driver.step();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // The buttons that share a control (the two fire buttons; the open and the trap button) are
  // never shown together in the game: only `object` of its pair stays shown. The ending's menu
  // button shares its keys with the game's pick-up and options buttons, which never show in the
  // ending's scene; the well's crank button shares the pick-up's.
  void onlyShownOfItsPair(std::string_view object) {
    // Buttons outside the groups below stay shown. Rivals are switched off but not all of them
    // back on again, so this is called once on a fresh rig, before the press is sent.
    const bool toMenu = object == "ToMenuButton";
    driver.scene().find("ToMenuButton")->setActive(toMenu);
    if (toMenu) {
      for (std::string_view other : {"PickUpButton", "OptionButton"}) driver.scene().find(other)->setActive(false);
    }
    const bool crank = object == "BrunnsVevButton";
    driver.scene().find("BrunnsVevButton")->setActive(crank);
    if (crank) driver.scene().find("PickUpButton")->setActive(false);
    // The menus' buttons share their keys with the game's and each other's; one shows at a time.
    constexpr std::string_view kMenuButtons[] = {"CloseButton", "PlayButton", "StartButton"};
    bool menu = std::find(std::begin(kMenuButtons), std::end(kMenuButtons), object) != std::end(kMenuButtons);
    // The three menu buttons are hidden when object is none of them. So Escape meets OptionButton,
    // CloseButton or ToMenuButton, whichever the case is about.
    for (std::string_view other : kMenuButtons) driver.scene().find(other)->setActive(other == object);
    if (menu) driver.scene().find("OptionButton")->setActive(false);
    constexpr std::array<std::array<std::string_view, 2>, 2> kPairs{{{"ShootGunButton", "ShootButton"},
                                                                      {"OpenButton", "TrapButton"}}};
    for (const auto& pair : kPairs) {
      if (std::find(pair.begin(), pair.end(), object) == pair.end()) continue;
      for (std::string_view button : pair) driver.scene().find(button)->setActive(button == object);
    }
  }
  glm::vec2 centreOf(std::string_view object) {
    return driver.scene().find(object)->getComponent<engine::UiImage>()->screenRect().center();
  }

  // Declared before input, which refers to a system inside this driver's engine: members are built
  // in declaration order, so the engine exists first and is torn down last.
  testing_support::FrameDriver driver;
  engine::Input& input;
  engine::TouchStick* stick = nullptr;
  app::InputMapper mapper;
};

// A size and nothing else: with no stick and no buttons in the layout, finger commands can come
// just from the mouse or the touch screen.
app::ControlLayout screenOnly(glm::vec2 size) {
  app::ControlLayout layout;
  layout.screen = size;
  return layout;
}

}  // namespace

// Keys add up as directions: opposite keys cancel, so W with S puts no finger on the stick at all,
// and the arrow keys steer as W, A, S and D do.
TEST(InputMapper, MovementKeysSteerTheMovementStickAndItsAxes) {
  struct Case {
    std::vector<Key> keys;
    glm::vec2 axes;  // Horizontal, Vertical
  };
  // One over the square root of two: two keys at right angles still give a deflection of length 1,
  // as 0.5 + 0.5 = 1, because the finger stays on the stick's edge.
  const float d = 0.70710678f;
  const Case cases[] = {
      {{Key::W}, {0, 1}},       {{Key::S}, {0, -1}},      {{Key::A}, {-1, 0}},       {{Key::D}, {1, 0}},
      {{Key::Up}, {0, 1}},      {{Key::Down}, {0, -1}},   {{Key::Left}, {-1, 0}},    {{Key::Right}, {1, 0}},
      {{Key::W, Key::D}, {d, d}}, {{Key::S, Key::A}, {-d, -d}}, {{Key::W, Key::S}, {0, 0}},
  };
  for (const Case& c : cases) {
    MapperRig rig;
    for (Key k : c.keys) rig.send(app::KeyEvent{k, true});
    rig.frames(2);  // the finger lands, then moves onto the stick's edge
    SCOPED_TRACE(testing::Message() << "keys " << c.keys.size() << " first " << static_cast<int>(c.keys[0]));
    EXPECT_NEAR(rig.input.axis("Horizontal"), c.axes.x, 1e-4f);
    EXPECT_NEAR(rig.input.axis("Vertical"), c.axes.y, 1e-4f);
    EXPECT_EQ(rig.stick->fingerDown(), c.axes != glm::vec2(0.0f));
    for (Key k : c.keys) rig.send(app::KeyEvent{k, false});
    // An ended touch is still listed for one frame, so the second frame is the one that shows the
    // stick free and its axis back at exactly zero.
    rig.frames(2);
    EXPECT_FALSE(rig.stick->fingerDown());
    EXPECT_EQ(rig.input.axis("Vertical"), 0.0f);
  }
}

TEST(InputMapper, MovementKeysMoveNothingWhenNoStickIsShown) {
  MapperRig rig;
  rig.stick->object().setActive(false);
  rig.send(app::KeyEvent{Key::W, true});
  rig.send(app::KeyEvent{Key::Space, true});
  rig.frames(5);
  EXPECT_EQ(rig.input.touchCount(), 0);
  EXPECT_EQ(rig.input.axis("Vertical"), 0.0f);
}

// The stick reports the jump as tapCount 2 while its finger is down. The test runs from a free
// stick and from one already held by W, since the taps must come through in both states and leave
// the stick as they found it.
TEST(InputMapper, SpaceIsADoubleTapOnTheMovementStick) {
  for (bool walking : {false, true}) {
    SCOPED_TRACE(walking ? "walking" : "standing");
    MapperRig rig;
    if (walking) {
      rig.send(app::KeyEvent{Key::W, true});
      rig.frames(3);
    }
    // Press and release arrive before a single frame runs, so the taps cannot depend on the key
    // being held; they play out over the frames that follow.
    rig.send(app::KeyEvent{Key::Space, true});
    rig.send(app::KeyEvent{Key::Space, false});
    int doubleTapFrames = 0;
    for (int i = 0; i < 6; ++i) {
      rig.frame();
      if (rig.stick->fingerDown() && rig.stick->tapCount() == 2) ++doubleTapFrames;
    }
    EXPECT_GE(doubleTapFrames, 1);
    // Walking on, the second tap keeps steering forward; standing, the stick is let go.
    EXPECT_EQ(rig.stick->fingerDown(), walking);
    EXPECT_NEAR(rig.input.axis("Vertical"), walking ? 1.0f : 0.0f, 1e-4f);
  }
}

// H and the left shoulder press the hide button of whichever hiding place the player stands at:
// of the six, only the one shown is touched.
TEST(InputMapper, TheHideKeyPressesTheOneHideButtonShown) {
  const std::vector<DesktopEvent> presses{app::KeyEvent{Key::H, true}, app::PadButtonEvent{PadButton::LeftShoulder, true}};
  const std::vector<DesktopEvent> releases{app::KeyEvent{Key::H, false},
                                           app::PadButtonEvent{PadButton::LeftShoulder, false}};
  for (std::size_t i = 0; i < presses.size(); ++i) {
    MapperRig rig;
    for (const app::ButtonBinding& b : app::bindingsFor(Key::H)) {
      rig.driver.scene().find(b.object)->setActive(b.object == "CoffinButton2");
    }
    ASSERT_EQ(app::bindingsFor(Key::H).size(), 6u);
    rig.send(presses[i]);
    rig.frames(2);
    // A count of one means the hidden buttons got no touch. The assert has to stop the test here,
    // since the next line reads element 0.
    ASSERT_EQ(rig.input.touchCount(), 1);
    EXPECT_EQ(rig.input.touches()[0].position, rig.centreOf("CoffinButton2"));
    rig.send(releases[i]);
    rig.frame();
    EXPECT_EQ(rig.input.touches()[0].phase, engine::TouchPhase::Ended);
  }
}

TEST(InputMapper, BoundKeysAndPadButtonsHoldATouchOnTheirButtonsCentre) {
  struct Case {
    DesktopEvent press, release;
    std::string_view object;
  };
  // One key stands in several rows: Escape presses OptionButton, ToMenuButton or CloseButton, and
  // X presses PickUpButton, ToMenuButton or BrunnsVevButton. What is shown settles which one it
  // reaches, so a new row that shares a key needs its rivals hidden in onlyShownOfItsPair.
  const Case cases[] = {
      {app::KeyEvent{Key::C, true}, app::KeyEvent{Key::C, false}, "PlayerHukarSigButton"},
      {app::KeyEvent{Key::E, true}, app::KeyEvent{Key::E, false}, "PickUpButton"},
      {app::KeyEvent{Key::F, true}, app::KeyEvent{Key::F, false}, "OpenButton"},
      {app::KeyEvent{Key::F, true}, app::KeyEvent{Key::F, false}, "TrapButton"},
      {app::KeyEvent{Key::Escape, true}, app::KeyEvent{Key::Escape, false}, "OptionButton"},
      {app::PadButtonEvent{PadButton::B, true}, app::PadButtonEvent{PadButton::B, false}, "PlayerHukarSigButton"},
      {app::PadButtonEvent{PadButton::X, true}, app::PadButtonEvent{PadButton::X, false}, "PickUpButton"},
      {app::PadButtonEvent{PadButton::Y, true}, app::PadButtonEvent{PadButton::Y, false}, "OpenButton"},
      {app::PadButtonEvent{PadButton::Y, true}, app::PadButtonEvent{PadButton::Y, false}, "TrapButton"},
      {app::PadButtonEvent{PadButton::Start, true}, app::PadButtonEvent{PadButton::Start, false}, "OptionButton"},
      {app::PadButtonEvent{PadButton::RightTrigger, true}, app::PadButtonEvent{PadButton::RightTrigger, false},
       "ShootGunButton"},
      {app::PadButtonEvent{PadButton::RightTrigger, true}, app::PadButtonEvent{PadButton::RightTrigger, false},
       "ShootButton"},
      {app::PadButtonEvent{PadButton::X, true}, app::PadButtonEvent{PadButton::X, false}, "ToMenuButton"},
      {app::KeyEvent{Key::Escape, true}, app::KeyEvent{Key::Escape, false}, "ToMenuButton"},
      {app::KeyEvent{Key::E, true}, app::KeyEvent{Key::E, false}, "BrunnsVevButton"},
      {app::PadButtonEvent{PadButton::X, true}, app::PadButtonEvent{PadButton::X, false}, "BrunnsVevButton"},
      {app::KeyEvent{Key::Escape, true}, app::KeyEvent{Key::Escape, false}, "CloseButton"},
      {app::KeyEvent{Key::Enter, true}, app::KeyEvent{Key::Enter, false}, "PlayButton"},
      {app::KeyEvent{Key::Enter, true}, app::KeyEvent{Key::Enter, false}, "StartButton"},
      {app::PadButtonEvent{PadButton::Start, true}, app::PadButtonEvent{PadButton::Start, false}, "PlayButton"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    MapperRig rig;
    rig.onlyShownOfItsPair(c.object);
    rig.send(c.press);
    // By the third frame the touch has begun and not moved since, so it must read Stationary;
    // Began or Moved would mean the finger is put down again or wanders while the key is held.
    rig.frames(3);
    ASSERT_EQ(rig.input.touchCount(), 1);
    EXPECT_EQ(rig.input.touches()[0].phase, engine::TouchPhase::Stationary);
    EXPECT_EQ(rig.input.touches()[0].position, rig.centreOf(c.object));
    EXPECT_TRUE(rig.driver.scene().find(c.object)->getComponent<engine::UiImage>()->hitTest(rig.input.touches()[0].position));
    rig.send(c.release);
    rig.frame();
    ASSERT_EQ(rig.input.touchCount(), 1);
    EXPECT_EQ(rig.input.touches()[0].phase, engine::TouchPhase::Ended);

    // A hidden button is not pressed.
    rig.driver.scene().find(c.object)->setActive(false);
    rig.send(c.press);
    rig.frames(2);
    EXPECT_EQ(rig.input.touchCount(), 0);
  }
}

TEST(InputMapper, AClickIsATouchAtThePointerWithTheOriginAtTheBottom) {
  MapperRig rig;
  // With no movement stick shown (a title, a menu) every click is a touch.
  rig.driver.scene().find("Joystick")->setActive(false);
  // Down and up arrive before one frame, yet the touch reads Began now and Ended a frame later, so
  // a fast click is not lost. The mapper does not do this spreading: its commands for the drag
  // below come out of one frame call.
  rig.send(app::MouseButton{{30, 40}, true});
  rig.send(app::MouseButton{{30, 40}, false});
  rig.frame();
  ASSERT_EQ(rig.input.touchCount(), 1);
  EXPECT_EQ(rig.input.touches()[0].phase, engine::TouchPhase::Began);
  EXPECT_EQ(rig.input.touches()[0].position, glm::vec2(30, 440));
  rig.frame();
  ASSERT_EQ(rig.input.touchCount(), 1);
  EXPECT_EQ(rig.input.touches()[0].phase, engine::TouchPhase::Ended);

  // A drag moves the finger; with the pointer captured a click presses nothing.
  app::InputMapper mapper;
  // Motion carries the pointer's position and its change; a free pointer uses the position, so
  // (50, 60) becomes (50, 480 - 60) = (50, 420). Tab then captures the pointer, and the click at
  // (70, 70) adds no command, as this layout shows no fire button.
  mapper.handle(app::MouseButton{{10, 10}, true});
  mapper.handle(app::MouseMotion{{50, 60}, {40, 50}});
  mapper.handle(app::MouseButton{{50, 60}, false});
  mapper.handle(app::KeyEvent{Key::Tab, true});
  mapper.handle(app::MouseButton{{70, 70}, true});
  std::vector<app::InputCommand> commands = mapper.frame(screenOnly({640, 480}), kFrame);
  ASSERT_EQ(commands.size(), 3u);
  // The number is taken from the first command and expected in the other two, so the drag is one
  // finger throughout. The lower bound keeps it apart from touch-screen fingers, which are
  // numbered from 0.
  const int id = std::get<FingerCommand>(commands[0]).finger;
  EXPECT_GE(id, app::InputMapper::kFirstVirtualFinger);
  EXPECT_EQ(commands[0], app::InputCommand(FingerCommand{FingerPhase::Down, id, {10, 470}}));
  EXPECT_EQ(commands[1], app::InputCommand(FingerCommand{FingerPhase::Move, id, {50, 420}}));
  EXPECT_EQ(commands[2], app::InputCommand(FingerCommand{FingerPhase::Up, id, {50, 420}}));
}

// The rig lends its layout and is never stepped; each case gets its own mapper, so capture cannot
// leak into the next. Click, release and motion fall into one frame, so the capture has to take
// effect between events, not at the frame's end.
TEST(InputMapper, AClickBesideTheShownControlsCapturesThePointerAndTheMouseLooksAtOnce) {
  MapperRig rig;
  // Window pixels from the top-left: the stick spans y 230..430, the buttons y 140..180.
  struct Case {
    const char* what;
    glm::vec2 at;
    bool captures;
  };
  // Counted from the bottom, (600, 20) is at height 460, above stick and buttons; (100, 300) is at
  // 180, inside the stick's 50..250; (320, 160) is at 320, the middle of the first button.
  const Case cases[] = {
      {"beside every control", {600, 20}, true},
      {"on the stick", {100, 300}, false},
      {"on a shown button", {320, 160}, false},
  };
  for (const Case& c : cases) {
    app::InputMapper mapper;
    mapper.handle(app::MouseButton{c.at, true});
    mapper.handle(app::MouseButton{c.at, false});
    mapper.handle(app::MouseMotion{c.at, {64, 0}});
    std::vector<app::InputCommand> commands = mapper.frame(app::readControlLayout(rig.driver.engine()), kFrame);
    EXPECT_EQ(mapper.pointerCaptured(), c.captures) << c.what;
    bool touched = std::any_of(commands.begin(), commands.end(),
                               [](const app::InputCommand& command) { return std::holds_alternative<FingerCommand>(command); });
    EXPECT_EQ(touched, !c.captures) << c.what;
    // The motion right after the capturing click already turns the view: a tenth of the width.
    bool looked = !commands.empty() && std::holds_alternative<app::AxisCommand>(commands.back());
    EXPECT_EQ(looked, c.captures) << c.what;
    // 64 pixels of 640 within 1/60 s give 0.1 * 60 = 6. The motion has no vertical part, so the
    // last command is the horizontal one.
    if (looked) {
      EXPECT_NEAR(std::get<app::AxisCommand>(commands.back()).value, 6.0f, 1e-4f) << c.what;
    }
  }
}

// With the pointer captured, the click's position does not matter: it holds the shown fire button
// at its centre. The first case frees the pointer with a second Tab before the mouse button comes
// up, and that late release must still lift the finger, or it would stay down.
TEST(InputMapper, WhileAimingTheClickAndTheRightTriggerHoldTheFireButton) {
  struct Case {
    const char* what;
    std::vector<DesktopEvent> press, release;
  };
  const Case cases[] = {
      {"a click with the pointer captured, let go after it was freed",
       {app::KeyEvent{Key::Tab, true}, app::MouseButton{{10, 10}, true}},
       {app::KeyEvent{Key::Tab, false}, app::KeyEvent{Key::Tab, true}, app::MouseButton{{20, 20}, false}}},
      // The trigger reports every move of its travel: three downs and one up are one press.
      {"the right trigger, pulled through its travel",
       {app::PadButtonEvent{PadButton::RightTrigger, true}, app::PadButtonEvent{PadButton::RightTrigger, true},
        app::PadButtonEvent{PadButton::RightTrigger, true}},
       {app::PadButtonEvent{PadButton::RightTrigger, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MapperRig rig;
    rig.onlyShownOfItsPair("ShootGunButton");
    for (const DesktopEvent& e : c.press) rig.send(e);
    rig.frames(2);
    ASSERT_EQ(rig.input.touchCount(), 1);
    EXPECT_EQ(rig.input.touches()[0].position, rig.centreOf("ShootGunButton"));
    EXPECT_EQ(rig.input.touches()[0].phase, engine::TouchPhase::Stationary);
    for (const DesktopEvent& e : c.release) rig.send(e);
    rig.frame();
    ASSERT_EQ(rig.input.touchCount(), 1);
    EXPECT_EQ(rig.input.touches()[0].phase, engine::TouchPhase::Ended);
    // Ended lasts one frame. The count then drops to 0, which for the trigger shows that the
    // repeated downs do not wait for releases of their own.
    rig.frame();
    EXPECT_EQ(rig.input.touchCount(), 0);
  }
  ASSERT_EQ(app::aimClickBindings().size(), 2u);
  EXPECT_EQ(app::aimClickBindings()[0].object, "ShootGunButton");
  EXPECT_EQ(app::aimClickBindings()[1].object, "ShootButton");
}

// Motion before the capture is thrown away, not saved up: the later reading is 6 from 40 + 24 = 64
// pixels, and would be 12 had the first 64 been kept.
TEST(InputMapper, MouseMotionTurnsTheViewOnlyWhileThePointerIsCaptured) {
  app::InputMapper mapper;
  const app::ControlLayout layout = screenOnly({640, 480});
  EXPECT_FALSE(mapper.pointerCaptured());
  mapper.handle(app::MouseMotion{{0, 0}, {64, -32}});
  EXPECT_TRUE(mapper.frame(layout, kFrame).empty());

  mapper.handle(app::KeyEvent{Key::Tab, true});
  // Motions within a frame add up, here to (64, -32). Both parts are divided by the screen's
  // width: 32 / 640 * 60 = 3, where the height would give 4. The sign of y turns over because
  // window y grows downward.
  mapper.handle(app::MouseMotion{{0, 0}, {40, -20}});
  mapper.handle(app::MouseMotion{{0, 0}, {24, -12}});
  std::vector<app::InputCommand> look = mapper.frame(layout, kFrame);
  EXPECT_TRUE(mapper.pointerCaptured());
  // A tenth of the screen's width within one 60 Hz frame: 6 screen widths a second; up is positive.
  ASSERT_EQ(look.size(), 2u);
  EXPECT_EQ(std::get<app::AxisCommand>(look[0]).axis, "Mouse X");
  EXPECT_NEAR(std::get<app::AxisCommand>(look[0]).value, 6.0f, 1e-4f);
  EXPECT_EQ(std::get<app::AxisCommand>(look[1]).axis, "Mouse Y");
  EXPECT_NEAR(std::get<app::AxisCommand>(look[1]).value, 3.0f, 1e-4f);
  EXPECT_TRUE(mapper.frame(layout, kFrame).empty()) << "motion counts for one frame only";

  // Escape lets the pointer go as it presses its button, and a second Escape keeps it free;
  // losing the focus frees it too.
  mapper.handle(app::KeyEvent{Key::Tab, false});
  mapper.handle(app::KeyEvent{Key::Escape, true});
  mapper.frame(layout, kFrame);
  EXPECT_FALSE(mapper.pointerCaptured());
  mapper.handle(app::KeyEvent{Key::Escape, false});
  mapper.handle(app::KeyEvent{Key::Escape, true});
  mapper.frame(layout, kFrame);
  EXPECT_FALSE(mapper.pointerCaptured());
  mapper.handle(app::KeyEvent{Key::Tab, true});
  mapper.frame(layout, kFrame);
  EXPECT_TRUE(mapper.pointerCaptured());
  mapper.handle(app::FocusLost{});
  mapper.frame(layout, kFrame);
  EXPECT_FALSE(mapper.pointerCaptured());
}

// The left stick reaches the game through a finger on the movement stick, the right one as look
// axes scaled by kPadLookSpeed. Pad y grows downward, so (0, -1) reads Vertical 1 and (0, 0.6)
// reads -0.5.
TEST(InputMapper, PadSticksMoveAndLookPastTheirDeadZone) {
  struct Case {
    app::PadStick stick;
    glm::vec2 value;
    std::string_view axis;
    float expected;
  };
  // Past the 0.2 dead zone the deflection is rescaled: 0.6 reads (0.6 - 0.2) / 0.8 = 0.5.
  const Case cases[] = {
      {app::PadStick::Left, {0.15f, 0}, "Horizontal", 0.0f},
      {app::PadStick::Left, {0.1f, 0.1f}, "Vertical", 0.0f},
      {app::PadStick::Left, {0.6f, 0}, "Horizontal", 0.5f},
      {app::PadStick::Left, {0, -1}, "Vertical", 1.0f},
      {app::PadStick::Left, {0, 0.6f}, "Vertical", -0.5f},
      {app::PadStick::Right, {0.15f, 0}, "Mouse X", 0.0f},
      {app::PadStick::Right, {0.6f, 0}, "Mouse X", 0.5f * app::InputMapper::kPadLookSpeed},
      {app::PadStick::Right, {0, 0.6f}, "Mouse Y", -0.5f * app::InputMapper::kPadLookSpeed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.axis << " at " << c.value.x << ", " << c.value.y);
    MapperRig rig;
    rig.send(app::PadStickMotion{c.stick, c.value});
    rig.frames(2);
    EXPECT_NEAR(rig.input.axis(c.axis), c.expected, 1e-4f);
    // Inside the dead zone no finger is put down at all, and the right stick must leave the
    // movement stick free whatever its deflection.
    EXPECT_EQ(rig.stick->fingerDown(), c.stick == app::PadStick::Left && c.expected != 0.0f);
  }
  MapperRig rig;
  rig.send(app::PadButtonEvent{PadButton::A, true});
  bool jumped = false;
  for (int i = 0; i < 5; ++i) {
    rig.frame();
    jumped = jumped || rig.stick->tapCount() == 2;
  }
  EXPECT_TRUE(jumped) << "pad A double-taps the stick";
}

// Positions come as fractions from the top left: (0.25, 0.75) of 800 x 600 becomes (200, 0.25 *
// 600) = (200, 150). Device ids are swapped for small numbers that are used again: 77 gets 0 and
// 78 gets 1, and 79 takes 0 once 77 is up. Commands keep the order of their events.
TEST(InputMapper, TouchScreenFingersPassThroughAtTheirScreenPosition) {
  app::InputMapper mapper;
  mapper.handle(app::FingerEvent{77, FingerPhase::Down, {0.25f, 0.75f}});
  mapper.handle(app::FingerEvent{78, FingerPhase::Down, {0.5f, 0.5f}});
  mapper.handle(app::FingerEvent{77, FingerPhase::Move, {0.375f, 0.75f}});
  mapper.handle(app::FingerEvent{77, FingerPhase::Up, {0.375f, 0.75f}});
  mapper.handle(app::FingerEvent{99, FingerPhase::Move, {0.1f, 0.1f}});  // never came down
  mapper.handle(app::FingerEvent{79, FingerPhase::Down, {1.0f, 0.0f}});
  mapper.handle(app::FingerEvent{78, FingerPhase::Cancel, {0.5f, 0.5f}});
  const std::vector<app::InputCommand> expected = {
      FingerCommand{FingerPhase::Down, 0, {200, 150}}, FingerCommand{FingerPhase::Down, 1, {400, 300}},
      FingerCommand{FingerPhase::Move, 0, {300, 150}}, FingerCommand{FingerPhase::Up, 0, {300, 150}},
      FingerCommand{FingerPhase::Down, 0, {800, 600}}, FingerCommand{FingerPhase::Cancel, 1, {400, 300}},
  };
  EXPECT_EQ(mapper.frame(screenOnly({800, 600}), kFrame), expected);
}

// W, C and the mouse hold three fingers at once, two of them on the stick. The focus loss has to
// lift them without any release event being sent.
TEST(InputMapper, LosingTheFocusLiftsEveryHeldFinger) {
  MapperRig rig;
  rig.send(app::KeyEvent{Key::W, true});
  rig.send(app::KeyEvent{Key::C, true});
  rig.send(app::MouseButton{{100, 300}, true});  // on the stick, so a touch
  rig.frames(2);
  EXPECT_EQ(rig.input.touchCount(), 3);
  rig.send(app::FocusLost{});
  rig.frame();
  for (const engine::Touch& t : rig.input.touches()) EXPECT_EQ(t.phase, engine::TouchPhase::Ended);
  rig.frame();
  EXPECT_EQ(rig.input.touchCount(), 0);
  // W was never released, yet the stick stays free: a focus loss also forgets which keys are held.
  EXPECT_FALSE(rig.stick->fingerDown());
  rig.send(app::KeyEvent{Key::C, false});  // the release after focus came back does nothing
  rig.frame();
  EXPECT_EQ(rig.input.touchCount(), 0);
}
