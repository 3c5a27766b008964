#pragma once
// The open button's room: the door opener "DoorRay" 1.5 m up at the origin, looking along +z,
// and 2 m ahead of it the target "Target" (a box, tag set by each test, with a clip player of
// every clip a row plays on the hit object). Around them, switched off where the engine would
// otherwise run them: the sauna (lever, steam, bar, door with its obstacle, the noise), the
// painting lever and the bookshelf, the guillotine, the secret door and its volume, the garage
// port's leaf, the messages, Brekka's brain, the hand holder's pick-up (its havecarKey), a
// recording blood screen and the camera's clip player. Stepped at 50 frames a second. A press
// is what pressOpenDoor does: openTheDoor set, playSound cleared.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "doors/openDoors.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEmitter.h"
#include "items/pickUp.h"
#include "player/playerInBeartrap.h"
#include "tests/support/ClipPlayers.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/SceneBoxes.h"

namespace open_doors_fixture {

using engine::SceneObject;

/// Counts the blood-screen flashes.
struct RecordingBlood : brekka::playerInBeartrap {
  void playerStuck() override { ++stuck; }
  int stuck = 0;
};

struct DoorRoom {
  DoorRoom() {
    driver.engine().addSystem<engine::AudioWorld>(std::make_unique<engine::NullAudioBackend>());
    scene().beginBuild();
    target = &testing_support::staticBox(scene(), "Target", "Untagged", {0, 1.5f, 2}, {1, 1, 0.1f});
    withClips(*target, {"InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked", "SmallDoorLocked", "Loda2Close",
                        "bakluckaOpen", "prisondoorLocked", "MicroDoorOpen", "handskfackOpen", "BurDoorOpen",
                        "GallerHole"});
    makeOpener();
    makeSauna();
    makeSpecials();
    scene().endBuild();
  }

  engine::Scene& scene() { return driver.scene(); }
  void steps(int count) { driver.frames(count); }
  /// What pressOpenDoor does for a touch on the button, then one frame for the dispatcher.
  void press() {
    doors->openTheDoor = true;
    doors->playSound = false;
    steps(1);
  }
  bool buttonShown() const { return openButton->activeSelf(); }
  static bool playing(const SceneObject& o, std::string_view clip) {
    return o.getComponent<engine::ClipPlayer>()->isPlaying(clip);
  }
  static void stopClips(SceneObject& o) { o.getComponent<engine::ClipPlayer>()->stop(); }

  testing_support::FrameDriver driver{50.0};
  engine::PhysicsWorld& physics = driver.engine().addSystem<engine::PhysicsWorld>();
  SceneObject* target = nullptr;
  SceneObject* doorRay = nullptr;
  brekka::openDoors* doors = nullptr;
  SceneObject* openButton = nullptr;
  SceneObject* camera = nullptr;
  RecordingBlood* blood = nullptr;
  brekka::pickUp* hands = nullptr;
  brekka::EnemyAIBrekka* brain = nullptr;
  SceneObject* bastuSpak = nullptr;
  engine::ParticleEmitter* steam = nullptr;
  SceneObject* bastuBom = nullptr;
  SceneObject* bastuDoor = nullptr;
  engine::NavObstacle* carv = nullptr;
  SceneObject* noise = nullptr;
  SceneObject* tavelspak = nullptr;
  SceneObject* bokhylla = nullptr;
  SceneObject* giljotin = nullptr;
  SceneObject* secretDoor = nullptr;
  SceneObject* secretTrigger = nullptr;
  SceneObject* portLeaf = nullptr;
  SceneObject* sparks = nullptr;
  SceneObject* carkeyText = nullptr;
  SceneObject* portText = nullptr;

 private:
  SceneObject& make(const std::string& name, bool active = true) {
    SceneObject& o = scene().create(name);
    o.setActive(active);
    return o;
  }
  SceneObject& withClips(SceneObject& o, std::initializer_list<std::string_view> names) {
    testing_support::addClips(driver.engine(), o, names, 1.0f);
    return o;
  }
  void makeOpener() {
    doorRay = &make("DoorRay");
    doorRay->transform().setPosition({0, 1.5f, 0});
    doorRay->addComponent<engine::AudioSource>();
    doors = &doorRay->addComponent<brekka::openDoors>();
    doors->doorRay = doorRay;
    openButton = doors->openDoorButton = &make("OpenButton", false);
    camera = doors->footstepScriptHolder = &withClips(make("Camera"), {"playerHurt"});
    blood = &make("GameController").addComponent<RecordingBlood>();
    doors->bloodScreenHolder = &blood->object();
    hands = &make("HandHolder", false).addComponent<brekka::pickUp>();
    doors->gameController = &hands->object();
    brain = &make("Brekka", false).addComponent<brekka::EnemyAIBrekka>();
    doors->brekka = &brain->object();
    carkeyText = doors->needCarkeyText = &make("NeedcarKeyText", false);
    portText = doors->garageportLockedText = &make("GarageportLockedText", false);
  }
  void makeSauna() {
    bastuSpak = doors->bastuSpak = &withClips(make("BastuSpak"), {"BastuSpakOn", "BastuSpakOff"});
    steam = &make("BastuSteam", false).addComponent<engine::ParticleEmitter>();
    steam->emission = false;
    doors->bastuSteam = &steam->object();
    bastuBom = doors->bastuBom = &withClips(make("BastuBom"), {"BastuBomNer", "BastuBomUpp"});
    bastuDoor = doors->bastuDoor = &make("BastuDoor", false);
    bastuDoor->setTag("innerdoorClosed");
    carv = doors->bastuDoorCarv = &bastuDoor->addComponent<engine::NavObstacle>();
    noise = doors->noiceObjectBastu = &make("NoiceObjectBastu", false);
  }
  void makeSpecials() {
    tavelspak = doors->tavelspak = &withClips(make("Tavelspak"), {"Tavelspak"});
    bokhylla = doors->bokhylla = &withClips(make("Bokhylla"), {"BookShelfMove"});
    bokhylla->addComponent<engine::AudioSource>();
    giljotin = doors->giljotin = &withClips(make("Giljotin"), {"giljotinOn"});
    secretDoor = doors->secretDoor = &withClips(make("SecretDoor"), {"SecretDoorOpenLittle"});
    secretTrigger = doors->secretDoorTrigger = &make("SecretDoorTrigger", false);
    portLeaf = doors->garageportAnimHolder = &withClips(make("GaragePortLeaf"), {"garageportOpen"});
    sparks = doors->microSparks = &make("MicroSparks", false);
  }
};

}  // namespace open_doors_fixture
