#pragma once
// The player's fixture: a small house built in code on the real engine, stepped at 50 frames a
// second so every frame runs exactly one physics step.
//
// Ground (tops, x right, z forward): the floor "Floor" (tag "golv", top 0, x and z in -10..10),
// gravel "Gravel" south of it (tag "grus", z in -20..-10), a rug "Rug" west of it (tag "matta",
// x in -20..-10), a low floor "LowFloor" east of it (tag "golv", top -2, x in 10..30) and a pit
// floor "PitFloor" north of it (tag "golv", top -10, z in 10..40). The player stands at the
// origin facing +z, with its camera pivot (head-bob clips, footsteps and their sound source) and
// its ground probe; the enemy brain is switched off; the sticks lie at the screen's lower-left
// (movement) and lower-right (look) corners.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "audio/soundEffects.h"
#include "day_cycle/playerCaught.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/input/TouchStick.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "player/FPSControllerNEW.h"
#include "player/Footsteps.h"
#include "player/HeadBobClip.h"
#include "player/playerFallingSound.h"
#include "tests/support/AudioRig.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/SceneBoxes.h"

namespace player_fixture {

using engine::SceneObject;

inline constexpr double kFps = 50.0;
inline constexpr float kStep = 0.02f;  // the physics step, seconds
inline constexpr std::uint64_t kSeed = 11;
inline constexpr float kSkin = 0.08f;  // the mover floats this high over the floor

/// Notes each start of the fall death, in place of the caught sequences.
struct RecordingCaught : brekka::playerCaught {
  engine::Sequence fallingDead() override {
    ++fallingDeadStarts;
    co_return;
  }
  int fallingDeadStarts = 0;
};

/// Where the sticks are, pixels on the default 1280 x 720 screen.
inline constexpr glm::vec2 kMoveStickCentre{100, 100};
inline constexpr glm::vec2 kLookStickCentre{1180, 100};
inline constexpr float kStickHalf = 100.0f;

struct PlayerHouse {
  /// Builds the house; without a look pad the controller steers by tilt.
  explicit PlayerHouse(bool lookPad = true) {
    auto recording = std::make_unique<engine::NullAudioBackend>();
    backend = recording.get();
    driver.engine().addSystem<engine::AudioWorld>(std::move(recording));
    makeAssets();
    box("Floor", "golv", {0, -0.5f, 0}, {20, 1, 20});
    box("Gravel", "grus", {0, -0.5f, -15}, {20, 1, 10});
    box("Rug", "matta", {-15, -0.5f, 0}, {10, 1, 20});
    box("LowFloor", "golv", {20, -2.5f, 0}, {20, 1, 20});
    box("PitFloor", "golv", {0, -10.5f, 25}, {20, 1, 30});
    makeHelpers();
    makeSticks(lookPad);
    makePlayer(lookPad);
  }

  engine::Scene& scene() { return driver.scene(); }
  void steps(int count) { driver.frames(count); }

  /// Builds an object as scene files do: its components awake once their fields are set.
  SceneObject& build(const std::string& name, glm::vec3 position, const std::function<void(SceneObject&)>& fill,
                     engine::Transform* parent = nullptr) {
    scene().beginBuild();
    SceneObject& o = scene().create(name, parent);
    o.transform().setLocalPosition(position);
    fill(o);
    scene().endBuild();
    return o;
  }
  /// A static box of `size` metres centred at `centre`.
  SceneObject& box(const std::string& name, const std::string& tag, glm::vec3 centre, glm::vec3 size,
                   bool trigger = false) {
    return testing_support::staticBox(scene(), name, tag, centre, size, trigger);
  }

  /// Feeds the movement axes for the next `count` frames and runs them.
  void hold(float v, float h, int count) {
    for (int i = 0; i < count; ++i) {
      input.feedAxis(engine::Input::kVertical, v);
      input.feedAxis(engine::Input::kHorizontal, h);
      driver.step();
    }
  }
  /// Runs frames until the mover stands on ground, at most `limit`; returns whether it does.
  bool untilGrounded(int limit = 400) { return driver.until([&] { return mover->isGrounded(); }, limit); }
  /// Runs frames until the mover is in the air, feeding forward input (v) every frame.
  bool walkUntilAirborne(float v, int limit = 400) {
    for (int i = 0; i < limit; ++i) {
      if (!mover->isGrounded()) return true;
      hold(v, 0.0f, 1);
    }
    return !mover->isGrounded();
  }
  /// Puts the player's feet at `feet` (the mover follows at its next move).
  void placePlayer(glm::vec3 feet) { player->transform().setPosition(feet); }

  /// A finger down on a stick's centre plus `offset` (in half sizes of the stick), then a frame.
  void press(int finger, glm::vec2 centre, glm::vec2 offset = {0, 0}) {
    input.fingerDown(finger, centre + offset * kStickHalf);
    driver.step();
  }
  void lift(int finger, glm::vec2 centre) {
    input.fingerUp(finger, centre);
    driver.step();
  }
  /// Two quick taps: the second press stays down (its tap count is 2) after one frame.
  void doubleTap(int finger, glm::vec2 centre) {
    press(finger, centre);
    lift(finger, centre);
    press(finger, centre);
  }

  glm::vec2 horizontalVelocity() const { return {mover->velocity().x, mover->velocity().z}; }
  /// The player's yaw in degrees, -180..180.
  float yaw() const { return signedDegrees(engine::toEuler(player->transform().rotation()).y); }
  /// The pivot's local pitch in degrees, -180..180; positive looks down.
  float pivotPitch() const { return signedDegrees(engine::toEuler(pivot->transform().localRotation()).x); }
  static float signedDegrees(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

  /// How many voices of this clip were ever started.
  int started(const std::string& clipName) const {
    return testing_support::voicesStarted(*backend, clipName);
  }
  /// The clip names of every voice ever started, in order.
  std::vector<std::string> startedClips() const {
    std::vector<std::string> names;
    for (const auto& voice : backend->voices()) names.push_back(voice.clipName);
    return names;
  }

  testing_support::FrameDriver driver{kFps, kSeed};
  engine::Input& input = driver.engine().addSystem<engine::Input>();
  engine::PhysicsWorld& physics = driver.engine().addSystem<engine::PhysicsWorld>();
  engine::NullAudioBackend* backend = nullptr;

  const engine::SoundClip* concrete = nullptr;
  const engine::SoundClip* sticky = nullptr;
  const engine::SoundClip* gravel = nullptr;
  const engine::SoundClip* water = nullptr;
  const engine::SoundClip* wind = nullptr;
  const engine::SoundClip* landSound = nullptr;
  const engine::SoundClip* landBRSound = nullptr;

  SceneObject* player = nullptr;
  SceneObject* pivot = nullptr;
  SceneObject* checkGround = nullptr;
  SceneObject* soundHolder = nullptr;
  SceneObject* fallSoundHolder = nullptr;
  SceneObject* brekkaObject = nullptr;
  brekka::FPSControllerNEW* controller = nullptr;
  engine::CharacterMover* mover = nullptr;
  brekka::Footsteps* footsteps = nullptr;
  engine::ClipPlayer* headBob = nullptr;
  engine::AudioSource* footstepSource = nullptr;
  RecordingCaught* caught = nullptr;
  brekka::EnemyAIBrekka* brain = nullptr;
  brekka::playerFallingSound* fallingSound = nullptr;
  engine::TouchStick* moveStick = nullptr;
  engine::TouchStick* lookStick = nullptr;

 private:
  const engine::SoundClip* sound(const std::string& name, double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * 1000.0);
    auto made = std::make_unique<engine::SoundClip>(name, 1000, 1, std::vector<float>(frames, 0.0f));
    return &static_cast<const engine::SoundClip&>(driver.engine().assets().add(std::move(made)));
  }
  // A looping head-bob clip of 0.5 s with a footfall event half way.
  const engine::AnimationClip* bobClip(std::string_view name) {
    auto clip = std::make_unique<engine::AnimationClip>(std::string(name), 0.5f, engine::WrapMode::Loop);
    clip->addEvent({0.25f, "step"});
    return &static_cast<const engine::AnimationClip&>(driver.engine().assets().add(std::move(clip)));
  }
  void makeAssets() {
    concrete = sound("concrete", 0.2);
    sticky = sound("sticky", 0.2);
    gravel = sound("gravel", 0.2);
    water = sound("water", 0.2);
    wind = sound("wind", 3.0);
    landSound = sound("landSound", 0.5);
    landBRSound = sound("landBRSound", 0.5);
  }
  void makeHelpers() {
    soundHolder = &build("SoundHolder", {0, 0, 0}, [&](SceneObject& o) {
      auto& bank = o.addComponent<brekka::soundEffects>();
      bank.landSound = landSound;
      bank.landBRSound = landBRSound;
    });
    fallSoundHolder = &build("FallSound", {0, 0, 0}, [&](SceneObject& o) {
      auto& source = o.addComponent<engine::AudioSource>();
      source.playOnAwake = false;
      source.setVolume(0.0f);
      fallingSound = &o.addComponent<brekka::playerFallingSound>();
      fallingSound->fallWindSound = wind;
    });
    brekkaObject = &build("Brekka", {30, 0, 30}, [&](SceneObject& o) {
      o.setTag("brekka");
      brain = &o.addComponent<brekka::EnemyAIBrekka>();
      brain->setEnabled(false);
    });
  }
  void makeSticks(bool lookPad) {
    build("MoveStick", {0, 0, 0}, [&](SceneObject& o) {
      moveStick = &o.addComponent<engine::TouchStick>();
      moveStick->rect = {{0, 0}, {0, 0}, {0, 0}, {200, 200}};
      moveStick->horizontalAxis = "Horizontal";
      moveStick->verticalAxis = "Vertical";
    });
    if (!lookPad) return;
    build("LookStick", {0, 0, 0}, [&](SceneObject& o) {
      lookStick = &o.addComponent<engine::TouchStick>();
      lookStick->rect = {{1, 0}, {1, 0}, {-200, 0}, {0, 200}};
    });
  }
  void makePlayer(bool lookPad) {
    scene().beginBuild();
    player = &scene().create("Player");
    player->setTag("Player");
    mover = &player->addComponent<engine::CharacterMover>();
    mover->height = 1.8f;
    mover->radius = 0.4f;
    mover->center = {0, 0.9f, 0};
    caught = &player->addComponent<RecordingCaught>();
    pivot = &scene().create("CameraPivot", &player->transform());
    pivot->transform().setLocalPosition({0, 1.6f, 0});
    headBob = &pivot->addComponent<engine::ClipPlayer>();
    for (std::string_view name : {brekka::kHeadBobClip, brekka::kHeadBobClipDay2, brekka::kHeadBobClipDay3}) {
      headBob->addClip(*bobClip(name));
    }
    headBob->addClip(static_cast<const engine::AnimationClip&>(driver.engine().assets().add(
        std::make_unique<engine::AnimationClip>(std::string(brekka::kHurtClip), 1.0f))));
    footstepSource = &pivot->addComponent<engine::AudioSource>();
    footstepSource->playOnAwake = false;
    footsteps = &pivot->addComponent<brekka::Footsteps>();
    footsteps->footstepConcrete = {concrete};
    footsteps->footstepConcreteSticky = {sticky};
    footsteps->footstepGrus = {gravel};
    footsteps->footstepWater = {water};
    footsteps->headBob = pivot;
    checkGround = &scene().create("CheckGround", &player->transform());
    checkGround->transform().setLocalPosition({0, 0.1f, 0});
    controller = &player->addComponent<brekka::FPSControllerNEW>();
    wire(lookPad);
    scene().endBuild();
  }
  void wire(bool lookPad) {
    controller->moveTouchPad = moveStick;
    controller->rotateTouchPad = lookPad ? lookStick : nullptr;
    controller->cameraPivot = &pivot->transform();
    controller->footstepScriptHolder = pivot;
    controller->headBobAnimHolder = pivot;
    controller->soundHolder = soundHolder;
    controller->FallsoundHolder = fallSoundHolder;
    controller->brekka = brekkaObject;
    controller->Player = player;
    controller->checkGround = checkGround;
  }
};

}  // namespace player_fixture
