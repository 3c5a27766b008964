/*
 * Runs clips through a real engine, frame by frame, and checks the clip time, the pose on the
 * object and the events that result. Most clip tests build a Stage, start a clip on its player,
 * advance the frame driver and then compare exact values. The event tests put Bell receivers
 * beside the player and count what reaches them. The last test drives the same player through a
 * state machine. The driver's frames move everything, so the tests step it after play before
 * reading a pose.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationStateMachine.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Math.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GlmExpect.h"
#include "tests/support/LogCapture.h"

using engine::AnimationClip;
using engine::ClipPlayer;
using engine::SceneObject;
using engine::TrackProperty;
using engine::TransformTrack;
using engine::WrapMode;
using testing_support::FrameDriver;
using testing_support::LogCapture;
using testing_support::near;

namespace {

// 64 frames a second: every frame time and clip time below is exact in binary.
constexpr double kFps = 64.0;

TransformTrack vectorTrack(std::string path, TrackProperty property,
                           std::vector<std::pair<float, glm::vec3>> keys) {
  TransformTrack track(std::move(path), property);
  for (auto [t, v] : keys) track.addKey(t, v);
  return track;
}

// Builds a rotation track from turns about y alone, given in degrees: 90 is a quarter turn.
TransformTrack yawTrack(std::string path, std::vector<std::pair<float, float>> keys) {
  TransformTrack track(std::move(path), TrackProperty::Rotation);
  for (auto [t, yaw] : keys) track.addKey(t, engine::fromEuler({0, yaw, 0}));
  return track;
}

/// A real engine with one animated object; clips live in the engine's asset library.
struct Stage {
  // The player is added to the rig itself, so a track with the empty path "" moves this object and
  // x() can read the result.
  Stage() : driver(kFps), object(driver.scene().create("Rig")), player(object.addComponent<ClipPlayer>()) {}

  /// A clip whose own position runs along x from 0 to `length` metres over its length.
  const AnimationClip& slide(const std::string& name, float length, WrapMode wrap, float speed = 1.0f) {
    auto clip = std::make_unique<AnimationClip>(name, length, wrap, speed);
    // The end key holds x = length at t = length, so x in metres equals clip time in seconds. At
    // clip time 0.75 the object stands at x 0.75, which lets the tests check time and pose with
    // the same number.
    clip->addTrack(vectorTrack("", TrackProperty::Position, {{0.0f, {0, 0, 0}}, {length, {length, 0, 0}}}));
    return add(std::move(clip));
  }
  const AnimationClip& add(std::unique_ptr<AnimationClip> clip) {
    // The asset library takes ownership, and the player is handed a reference to the stored clip.
    // The cast is needed because add() does not return the clip type. The clip has to outlive its
    // use by the player, which holds here because both belong to the same driver's engine.
    const auto& added = static_cast<const AnimationClip&>(driver.engine().assets().add(std::move(clip)));
    player.addClip(added);
    return added;
  }
  float x() const { return object.transform().localPosition().x; }

  // The driver must stay the first member: members are built in declaration order, and object and
  // player are references into the driver's scene.
  FrameDriver driver;
  SceneObject& object;
  ClipPlayer& player;
};

}  // namespace

// Clip time is seconds times speed, then shaped by the wrap mode. For the loop at triple speed,
// 0.5 s gives 1.5, which wraps to 0.5. A once clip that reaches its end reports time 0 and not
// playing, yet x stays at 1, so a stopped clip's time does not tell which pose is showing.
TEST(AnimClipPlayer, PlayingStateOverTimeAtSeveralSpeeds) {
  struct Case {
    const char* what;
    WrapMode wrap;
    float speed;
    double seconds;
    bool playing;
    float time;
    float x;  // the pose: the object's x follows clip time
  } cases[] = {
      {"once, halfway", WrapMode::Once, 1.0f, 0.5, true, 0.5f, 0.5f},
      {"once, at its end it stops on the end pose", WrapMode::Once, 1.0f, 1.0, false, 0.0f, 1.0f},
      {"once at double speed, a quarter second", WrapMode::Once, 2.0f, 0.25, true, 0.5f, 0.5f},
      {"once at double speed ends in half the time", WrapMode::Once, 2.0f, 0.5, false, 0.0f, 1.0f},
      {"once at half speed, one and a half seconds", WrapMode::Once, 0.5f, 1.5, true, 0.75f, 0.75f},
      {"loop starts over", WrapMode::Loop, 1.0f, 2.25, true, 0.25f, 0.25f},
      {"loop at triple speed", WrapMode::Loop, 3.0f, 0.5, true, 0.5f, 0.5f},
      {"hold stays at the end, playing", WrapMode::Hold, 1.0f, 3.0, true, 1.0f, 1.0f},
      {"speed 0 plays without moving", WrapMode::Once, 0.0f, 5.0, true, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new stage for each case keeps the pose and speed of the last one from leaking into the
    // next.
    Stage stage;
    stage.slide("slide", 1.0f, c.wrap);
    // The speed is set on the player before play, while the clip itself was made with speed 1. The
    // last check of the loop reads it back after the run, including for clips that have ended.
    ASSERT_TRUE(stage.player.setSpeed("slide", c.speed));
    ASSERT_TRUE(stage.player.play("slide"));
    stage.driver.seconds(c.seconds);
    EXPECT_EQ(stage.player.isPlaying("slide"), c.playing);
    EXPECT_EQ(stage.player.isPlaying(), c.playing);
    EXPECT_FLOAT_EQ(stage.player.clipTime("slide"), c.time);
    EXPECT_FLOAT_EQ(stage.x(), c.x);
    EXPECT_FLOAT_EQ(stage.player.speed("slide"), c.speed) << "a clip keeps its speed";
  }
}

TEST(AnimClipPlayer, PlayKeepsAPlayingClipsTimeAndStopsTheOthers) {
  Stage stage;
  stage.slide("a", 1.0f, WrapMode::Loop);
  stage.slide("b", 1.0f, WrapMode::Loop);
  stage.player.play("a");
  stage.driver.seconds(0.25);
  // The clip is at 0.25 here. Two quarter seconds add up to 0.5 only if this second call leaves
  // the time alone; a rewind would give 0.25.
  stage.player.play("a");
  stage.driver.seconds(0.25);
  EXPECT_FLOAT_EQ(stage.player.clipTime("a"), 0.5f) << "playing again does not rewind";

  // A plain play has no fade: "a" stops at once and "b" has full weight before another frame runs.
  stage.player.play("b");
  EXPECT_FALSE(stage.player.isPlaying("a"));
  EXPECT_FLOAT_EQ(stage.player.clipTime("a"), 0.0f) << "a stopped clip goes back to its start";
  EXPECT_FLOAT_EQ(stage.player.weight("b"), 1.0f);

  stage.player.stop();
  EXPECT_FALSE(stage.player.isPlaying());
  EXPECT_FALSE(stage.player.play("missing")) << "an unknown clip is refused";
}

TEST(AnimClipPlayer, NegativeSpeedRewindsFromTheEndAndStopsAtZero) {
  Stage stage;
  const AnimationClip& bed = stage.slide("bed", 2.0f, WrapMode::Once);
  stage.player.play("bed");
  stage.driver.seconds(1.0);
  ASSERT_FLOAT_EQ(stage.x(), 1.0f);

  // As the game rewinds: the time is set to the end first, then the clip plays at -50.
  stage.player.setSpeed("bed", -50.0f);
  // The clip is still playing at 1.0 when its time moves to 2.0, and play then keeps that time.
  // Without this line the rewind would start from the middle.
  stage.player.setClipTime("bed", bed.length());
  stage.player.play("bed");
  // One frame at speed -50 covers 50/64 = 0.78125 s of clip time, so 2.0 becomes 1.21875.
  stage.driver.step();
  EXPECT_TRUE(stage.player.isPlaying("bed"));
  EXPECT_FLOAT_EQ(stage.player.clipTime("bed"), 2.0f - 50.0f / 64.0f);
  EXPECT_FLOAT_EQ(stage.x(), 2.0f - 50.0f / 64.0f);
  // The next frame reaches 0.4375 and the one after would pass zero, at about -0.34. The clip must
  // stop there with its time and pose at exactly 0, not below.
  stage.driver.frames(2);
  EXPECT_FALSE(stage.player.isPlaying("bed")) << "backward, a once clip stops at 0";
  EXPECT_FLOAT_EQ(stage.player.clipTime("bed"), 0.0f);
  EXPECT_FLOAT_EQ(stage.x(), 0.0f) << "and leaves the start pose";
}

TEST(AnimClipPlayer, CrossFadeBlendsThePoseAndEndsWithTheNewClipAlone) {
  Stage stage;
  // Each clip has a single key per track, so its pose is constant and the blended result depends
  // on the weights alone, not on clip time.
  auto still = [&](const std::string& name, float x, float yaw) {
    auto clip = std::make_unique<AnimationClip>(name, 1.0f, WrapMode::Loop);
    clip->addTrack(vectorTrack("", TrackProperty::Position, {{0.0f, {x, 0, 0}}}));
    clip->addTrack(yawTrack("", {{0.0f, yaw}}));
    stage.add(std::move(clip));
  };
  still("idle", 0.0f, 0.0f);
  still("walk", 10.0f, 90.0f);
  stage.player.play("idle");
  stage.driver.step();
  ASSERT_FLOAT_EQ(stage.x(), 0.0f);

  // A fade asked for again every frame, as a brain does, still ends on time.
  for (int frame = 0; frame < 16; ++frame) {
    stage.player.crossFade("walk", 0.5f);
    stage.driver.step();
  }
  EXPECT_FLOAT_EQ(stage.player.weight("idle"), 0.5f);
  EXPECT_FLOAT_EQ(stage.player.weight("walk"), 0.5f);
  EXPECT_TRUE(stage.player.isPlaying("idle"));
  // Idle puts x at 0 and walk at 10, each with weight 0.5: 0 * 0.5 + 10 * 0.5 = 5.
  EXPECT_FLOAT_EQ(stage.x(), 5.0f) << "positions blend by weight";
  EXPECT_NEAR(stage.object.transform().localEulerAngles().y, 45.0f, 1e-3f) << "rotations slerp by weight";

  // Sixteen more frames complete the 32. The requests go on to the last frame, so asking for the
  // running fade again must neither extend it nor bring idle back.
  for (int frame = 0; frame < 16; ++frame) {
    stage.player.crossFade("walk", 0.5f);
    stage.driver.step();
  }
  EXPECT_FALSE(stage.player.isPlaying("idle")) << "the old clip stops at the end of the fade";
  EXPECT_FLOAT_EQ(stage.player.weight("idle"), 0.0f);
  EXPECT_TRUE(stage.player.isPlaying("walk"));
  EXPECT_FLOAT_EQ(stage.player.weight("walk"), 1.0f);
  EXPECT_FLOAT_EQ(stage.x(), 10.0f);
  EXPECT_NEAR(stage.object.transform().localEulerAngles().y, 90.0f, 1e-3f);
}

// Both modes show the same end pose after one second of a half-second clip. The difference appears
// only when something else changes the rotation afterwards, so the test does that by hand and runs
// one more frame.
TEST(AnimClipPlayer, HoldKeepsTheLastPoseWhereOnceLetsGo) {
  for (WrapMode wrap : {WrapMode::Hold, WrapMode::Once}) {
    SCOPED_TRACE(engine::wrapModeName(wrap));
    Stage stage;
    auto clip = std::make_unique<AnimationClip>("lid", 0.5f, wrap);
    TransformTrack pitch("", TrackProperty::Rotation);
    pitch.addKey(0.0f, engine::fromEuler({0, 0, 0}));
    pitch.addKey(0.5f, engine::fromEuler({-80, 0, 0}));
    clip->addTrack(std::move(pitch));
    stage.add(std::move(clip));
    stage.player.play("lid");
    stage.driver.seconds(1.0);
    const glm::quat open = engine::fromEuler({-80, 0, 0});
    EXPECT_NEAR(engine::angleBetween(stage.object.transform().localRotation(), open), 0.0f, 1e-3f);

    // The first argument of glm::quat is w, so this is the identity rotation, well away from the
    // pitch of -80 degrees that the clip left.
    stage.object.transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    stage.driver.step();
    const bool hold = wrap == WrapMode::Hold;
    EXPECT_EQ(stage.player.isPlaying("lid"), hold);
    const glm::quat expected = hold ? open : glm::quat(1, 0, 0, 0);
    EXPECT_NEAR(engine::angleBetween(stage.object.transform().localRotation(), expected), 0.0f, 1e-3f)
        << (hold ? "a held clip puts its end pose back every frame" : "a finished clip lets go");
  }
}

// The player sits on the door while the track's path names its child "Hinge", so only the hinge is
// written and the panel moves as the hinge's child. The hinge is at x 3.5 and the panel half a
// metre further, at x 4.
TEST(AnimClipPlayer, DoorClipSwingsTheChildAboutItsHinge) {
  FrameDriver driver(kFps);
  SceneObject& door = driver.scene().create("Door");
  door.transform().setPosition({3, 0, 0});
  SceneObject& hinge = driver.scene().create("Hinge", &door.transform());
  hinge.transform().setLocalPosition({0.5f, 0, 0});
  SceneObject& panel = driver.scene().create("Panel", &hinge.transform());
  panel.transform().setLocalPosition({0.5f, 0, 0});

  auto open = std::make_unique<AnimationClip>("open", 1.0f, WrapMode::Once);
  open->addTrack(yawTrack("Hinge", {{0.0f, 0.0f}, {1.0f, 90.0f}}));
  const auto& clip = static_cast<const AnimationClip&>(driver.engine().assets().add(std::move(open)));
  ClipPlayer& player = door.addComponent<ClipPlayer>();
  // Fills the clip list directly instead of calling addClip; play must find the clip by name
  // either way.
  player.clips = {&clip};
  // Read before the clip starts, so the last check can show that a parent's rotation alone raises
  // the panel's version.
  std::uint64_t panelVersion = panel.transform().worldVersion();

  player.play("open");
  driver.seconds(0.5);
  // The expected position is the hinge's place plus the panel's offset of 0.5 turned by 45
  // degrees.
  EXPECT_TRUE(near(panel.transform().position(),
                   glm::vec3(3.5f, 0, 0) + engine::fromEuler({0, 45, 0}) * glm::vec3(0.5f, 0, 0)))
      << "halfway";
  // Brings the total to about 1.1 s, past the clip's length of 1 s, so the clip has ended and the
  // pose is the final one. A yaw of 90 turns the offset (0.5, 0, 0) into (0, 0, -0.5).
  driver.seconds(0.6);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_TRUE(near(hinge.transform().position(), {3.5f, 0, 0})) << "the hinge turns in place";
  EXPECT_TRUE(near(panel.transform().position(), {3.5f, 0, -0.5f})) << "the panel swings a quarter turn";
  EXPECT_TRUE(near(panel.transform().forward(), {1, 0, 0})) << "and faces along the wall";
  EXPECT_TRUE(near(door.transform().position(), {3, 0, 0})) << "the door's own object stays";
  EXPECT_GT(panel.transform().worldVersion(), panelVersion) << "what follows the panel sees it move";
}

namespace {

/// Counts the operations clip events call on it.
class Bell : public engine::Component, public engine::AnimationEventReceiver {
 public:
  std::string_view typeName() const override { return "Bell"; }
  // The result says whether this receiver knows the operation. Any name but "ring" returns false
  // and leaves the count alone, which lets a test send an event that nobody answers.
  bool onAnimationEvent(std::string_view operation) override {
    if (operation != "ring") return false;
    ++rings;
    // The count goes up before the hook runs, and the hook may call back into the player. An empty
    // hook is skipped, since calling an empty std::function throws.
    if (onRing) onRing();
    return true;
  }
  int rings = 0;
  std::function<void()> onRing;
};

}  // namespace

TEST(AnimClipEvents, FireOncePerPassOverTheirTime) {
  struct Case {
    const char* what;
    WrapMode wrap;
    float speed;
    float startTime;
    double fps;
    double seconds;
    float eventTime;
    int rings;
  } cases[] = {
      {"forward", WrapMode::Once, 1.0f, 0.0f, 64, 2.0, 0.5f, 1},
      {"a frame steps over it", WrapMode::Once, 1.0f, 0.0f, 4, 2.0, 0.3f, 1},
      {"a frame ends on it", WrapMode::Once, 1.0f, 0.0f, 4, 2.0, 0.5f, 1},
      {"at the start", WrapMode::Once, 1.0f, 0.0f, 64, 2.0, 0.0f, 1},
      {"at the end", WrapMode::Once, 1.0f, 0.0f, 64, 2.0, 1.0f, 1},
      {"every loop", WrapMode::Loop, 1.0f, 0.0f, 64, 3.25, 0.5f, 3},
      {"several loops in one frame", WrapMode::Loop, 10.0f, 0.0f, 4, 1.0, 0.5f, 10},
      {"at the end of every loop", WrapMode::Loop, 1.0f, 0.0f, 64, 3.5, 1.0f, 3},
      {"backward from the end", WrapMode::Once, -1.0f, 1.0f, 64, 2.0, 0.5f, 1},
      {"backward loops", WrapMode::Loop, -1.0f, 1.0f, 64, 3.25, 0.5f, 3},
      {"rewinding at -50", WrapMode::Once, -50.0f, 1.0f, 64, 1.0, 0.5f, 1},
      {"a held end, once", WrapMode::Hold, 1.0f, 0.0f, 64, 3.0, 1.0f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FrameDriver driver(c.fps);
    SceneObject& rig = driver.scene().create("Rig");
    // Here the speed comes from the clip itself, not from setSpeed on the player.
    auto clip = std::make_unique<AnimationClip>("swing", 1.0f, c.wrap, c.speed);
    clip->addEvent({c.eventTime, "ring"});
    ClipPlayer& player = rig.addComponent<ClipPlayer>();
    Bell& bell = rig.addComponent<Bell>();
    player.addClip(static_cast<const AnimationClip&>(driver.engine().assets().add(std::move(clip))));
    // Set before play, so the backward cases start at the clip's end; from 0 a backward once clip
    // would have nothing to run through.
    player.setClipTime("swing", c.startTime);
    player.play("swing");
    driver.seconds(c.seconds);
    EXPECT_EQ(bell.rings, c.rings);
  }
}

TEST(AnimClipEvents, ReachEveryReceiverAndMayPlayOtherClips) {
  FrameDriver driver(kFps);
  SceneObject& rig = driver.scene().create("Rig");
  auto swing = std::make_unique<AnimationClip>("swing", 0.5f, WrapMode::Once);
  swing->addEvent({0.25f, "ring"});
  // Shares its time with "ring", so one frame reaches both. It must still be reported although the
  // operation for "ring" switches the player to another clip.
  swing->addEvent({0.25f, "unheard"});
  auto rest = std::make_unique<AnimationClip>("rest", 1.0f, WrapMode::Loop);
  ClipPlayer& player = rig.addComponent<ClipPlayer>();
  player.addClip(static_cast<const AnimationClip&>(driver.engine().assets().add(std::move(swing))));
  player.addClip(static_cast<const AnimationClip&>(driver.engine().assets().add(std::move(rest))));
  Bell& first = rig.addComponent<Bell>();
  Bell& second = rig.addComponent<Bell>();
  second.setEnabled(false);
  // An operation that plays another clip on the same player, in the middle of its late pass.
  first.onRing = [&player] { player.play("rest"); };

  // Created after the setup, so only what is logged from here on counts towards the single
  // expected line.
  LogCapture log;
  player.play("swing");
  driver.seconds(2.0);

  EXPECT_EQ(first.rings, 1);
  EXPECT_EQ(second.rings, 1) << "a disabled component's operations are still called";
  EXPECT_TRUE(player.isPlaying("rest"));
  EXPECT_FALSE(player.isPlaying("swing"));
  ASSERT_EQ(log.lines().size(), 1u) << "an event nobody answers is reported once";
  const std::string& line = log.lines()[0];
  EXPECT_NE(line.find("\"unheard\""), std::string::npos) << line;
  EXPECT_NE(line.find("\"Rig\""), std::string::npos) << line;
}

TEST(AnimStateMachine, PlaysStatesAtTheirSpeedTimesTheMachinesSpeed) {
  Stage stage;
  // Adds the clip to the asset library only, never to the player, so the machine has to supply it
  // when it enters the state.
  auto clip = [&](const std::string& name) {
    return static_cast<const AnimationClip*>(
        &stage.driver.engine().assets().add(std::make_unique<AnimationClip>(name, 1.0f, WrapMode::Loop)));
  };
  auto& machine = stage.object.addComponent<engine::AnimationStateMachine>();
  machine.states = {{"idle", clip("idleClip"), 1.0f}, {"walk", clip("walkClip"), 0.5f}};
  machine.defaultState = "idle";
  // The default state is entered during a frame, not when the component is added, so the states
  // can be filled in after addComponent.
  stage.driver.step();
  EXPECT_EQ(machine.currentState(), "idle");
  EXPECT_TRUE(stage.player.isPlaying("idleClip")) << "the state's clip need not be listed on the player";

  ASSERT_TRUE(machine.play("walk"));
  EXPECT_FALSE(stage.player.isPlaying("idleClip"));
  stage.driver.seconds(0.5);
  // The speeds multiply: 0.5 s at state speed 0.5 and machine speed 1 gives 0.25.
  EXPECT_FLOAT_EQ(stage.player.clipTime("walkClip"), 0.25f);

  machine.speed = 0.0f;
  stage.driver.seconds(0.5);
  EXPECT_FLOAT_EQ(stage.player.clipTime("walkClip"), 0.25f) << "speed 0 freezes the state";
  EXPECT_EQ(machine.currentState(), "walk");
  // An unknown state is refused and the current one stays, even while the machine is frozen.
  EXPECT_FALSE(machine.play("fly"));
  EXPECT_EQ(machine.currentState(), "walk");
}
