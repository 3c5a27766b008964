#pragma once
// The window jump's fixture: a casement and its two volumes built in code on the real engine,
// stepped at 50 frames a second so every frame runs one physics step.
//
// The floor (tag "golv", top 0) runs from z -10 to 10. The casement "Window" (tag "window") stands
// across z 5, from y 1.4 to 3.0, 1.8 m wide; the volume CanJumpOut lies before it (z 3.2 .. 4.8),
// CanJumpIn behind it (z 5.6 .. 7.2), both on layer 10. The player ("Player", layer 8, a capsule
// mover) carries the door opener "DoorRay" at its eye, 1.8 m up and 0.3 m ahead, and starts at
// PlayerInPos (z 4, in CanJumpOut) facing the window. Beside them: the window controller with its
// two camera rigs (switched off), the hole collider (switched off), the crouch button with
// playerCrawl, the indoor and outdoor background loops (0.1 and 0), Brekka's brain (switched off,
// seeing the player) and the open button (pressOpenDoor, 100 pixels square at the screen's centre).

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "audio/backgroundSound.h"
#include "doors/openDoors.h"
#include "doors/pressOpenDoor.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "player/PlayerWindowController.h"
#include "player/WindowJumpTriggers.h"
#include "player/playerCrawl.h"
#include "tests/support/ClipPlayers.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/SceneBoxes.h"

namespace window_fixture {

using engine::SceneObject;

inline constexpr double kFps = 50.0;
inline constexpr glm::vec3 kInPos{0.0f, 0.1f, 4.0f};
inline constexpr glm::vec3 kOutPos{0.0f, 0.1f, 6.4f};
/// The open button's centre, pixels on the default screen.
inline constexpr glm::vec2 kButtonCentre{640.0f, 360.0f};

struct WindowHouse {
  WindowHouse() {
    driver.engine().addSystem<engine::AudioWorld>(std::make_unique<engine::NullAudioBackend>());
    scene().beginBuild();
    box("Floor", "golv", {0, -0.5f, 0}, {20, 1, 20});
    casement = &box("Window", "window", {0, 2.2f, 5}, {1.8f, 1.6f, 0.06f});
    windowClips = &withClips(*casement, {PlayerWindowController::kWindowClip}, 1.5f);
    makePlayer();
    canJumpOut = &volume<brekka::CanJumpOut>("CanJumpOutVolume", {0, 1, 4});
    canJumpIn = &volume<brekka::CanJumpIn>("CanJumpInVolume", {0, 1, 6.4f});
    makeController();
    makeButton();
    scene().endBuild();
  }

  using PlayerWindowController = brekka::PlayerWindowController;

  engine::Scene& scene() { return driver.scene(); }
  double now() { return driver.engine().time().time; }
  void steps(int count) { driver.frames(count); }
  /// Puts the player's feet at `feet` facing `yaw` degrees, then lets one step report overlaps.
  void placePlayer(glm::vec3 feet, float yaw = 0.0f) {
    player->transform().setPosition(feet);
    player->transform().setLocalEulerAngles({0, yaw, 0});
    steps(1);
  }
  /// A finger comes down at `down` for a frame, then lifts at `up` for a frame.
  void touch(glm::vec2 down, glm::vec2 up) {
    input.fingerDown(1, down);
    steps(1);
    input.fingerMove(1, up);
    input.fingerUp(1, up);
    steps(1);
  }
  /// A press of the open button: a tap on it, and a frame for the dispatcher to see it.
  void pressButton() {
    touch(kButtonCentre, kButtonCentre);
    steps(1);
  }

  SceneObject& make(const std::string& name, glm::vec3 position = {0, 0, 0}, engine::Transform* parent = nullptr) {
    SceneObject& o = scene().create(name, parent);
    o.transform().setLocalPosition(position);
    return o;
  }
  SceneObject& box(const std::string& name, const std::string& tag, glm::vec3 centre, glm::vec3 size,
                   bool trigger = false) {
    return testing_support::staticBox(scene(), name, tag, centre, size, trigger);
  }

  testing_support::FrameDriver driver{kFps};
  engine::Input& input = driver.engine().addSystem<engine::Input>();
  engine::PhysicsWorld& physics = driver.engine().addSystem<engine::PhysicsWorld>();
  engine::UiSystem& ui = driver.engine().addSystem<engine::UiSystem>();

  SceneObject* casement = nullptr;
  engine::ClipPlayer* windowClips = nullptr;
  SceneObject* player = nullptr;
  SceneObject* doorRay = nullptr;
  brekka::openDoors* doors = nullptr;
  brekka::CanJumpOut* canJumpOut = nullptr;
  brekka::CanJumpIn* canJumpIn = nullptr;
  PlayerWindowController* controller = nullptr;
  SceneObject* camIndoor = nullptr;
  SceneObject* camOutdoor = nullptr;
  SceneObject* holeCollider = nullptr;
  SceneObject* crouchButton = nullptr;
  brekka::playerCrawl* crawl = nullptr;
  engine::AudioSource* soundOut = nullptr;
  engine::AudioSource* soundIn = nullptr;
  brekka::EnemyAIBrekka* brain = nullptr;
  SceneObject* openButton = nullptr;

 private:
  engine::ClipPlayer& withClips(SceneObject& o, std::initializer_list<std::string_view> names, float length) {
    return testing_support::addClips(driver.engine(), o, names, length);
  }
  template <typename Volume>
  Volume& volume(const std::string& name, glm::vec3 centre) {
    SceneObject& o = box(name, "Untagged", centre, {2, 2, 1.6f}, true);
    o.setLayer(10);
    auto& v = o.addComponent<Volume>();
    v.player = doorRay;
    return v;
  }
  void makePlayer() {
    player = &make("Player", kInPos);
    player->setTag("Player");
    player->setLayer(8);
    auto& mover = player->addComponent<engine::CharacterMover>();
    mover.height = 1.8f;
    mover.radius = 0.4f;
    mover.center = {0, 0.9f, 0};
    doorRay = &make("DoorRay", {0, 1.8f, 0.3f}, &player->transform());
    doors = &doorRay->addComponent<brekka::openDoors>();
    doors->doorRay = doorRay;
  }
  SceneObject& loop(const std::string& name, float volume) {
    SceneObject& o = make(name);
    auto& source = o.addComponent<engine::AudioSource>();
    source.setVolume(volume);
    o.addComponent<brekka::backgroundSound>();
    return o;
  }
  void makeController() {
    camIndoor = &make("CamIndoor");
    withClips(*camIndoor, {PlayerWindowController::kCamOutClip}, 2.0f);
    camIndoor->setActive(false);
    camOutdoor = &make("CamOutdoor");
    withClips(*camOutdoor, {PlayerWindowController::kCamInClip}, 1.6f);
    camOutdoor->setActive(false);
    holeCollider = &box("HoleCollider", "Untagged", {0, 2.2f, 5}, {2, 1.8f, 0.3f});
    holeCollider->setActive(false);
    crouchButton = &make("CrouchButton");
    crawl = &crouchButton->addComponent<brekka::playerCrawl>();
    SceneObject& out = loop("SoundOut", 0.1f);
    SceneObject& in = loop("SoundIn", 0.0f);
    soundOut = out.getComponent<engine::AudioSource>();
    soundIn = in.getComponent<engine::AudioSource>();
    SceneObject& brekkaObject = make("Brekka", {0, 0, -8});
    brain = &brekkaObject.addComponent<brekka::EnemyAIBrekka>();
    brain->setEnabled(false);
    brain->seePlayer = true;
    controller = &make("WindowController").addComponent<PlayerWindowController>();
    wire(out, in, brekkaObject);
  }
  void wire(SceneObject& out, SceneObject& in, SceneObject& brekkaObject) {
    controller->player = player;
    controller->brekka = &brekkaObject;
    controller->window = windowClips;
    controller->camIndoor = camIndoor;
    controller->camOutdoor = camOutdoor;
    controller->PlayerOutPos = &make("PlayerOutPos", kOutPos).transform();
    controller->PlayerInPos = &make("PlayerInPos", kInPos).transform();
    controller->crouchButton = crouchButton;
    controller->holeCollider = holeCollider;
    controller->SoundOut = &out;
    controller->SoundIn = &in;
    doors->winController = &controller->object();
    doors->checkPcrouch = crouchButton;
  }
  void makeButton() {
    openButton = &make("OpenButton");
    openButton->addComponent<engine::UiImage>();
    openButton->addComponent<brekka::pressOpenDoor>().doorScriptHolder = doorRay;
    openButton->setActive(false);
    doors->openDoorButton = openButton;
  }
};

}  // namespace window_fixture
