/*
 * Builds a complete catch scene in code and hands tests raw pointers into it, so that a test can
 * set flags, run frames and read the results. The constructor does all the work in a fixed order:
 * audio backend, clips, helper objects, controls, and the player last, because wiring the caught
 * component looks the helpers up by name and reads the lists the controls filled. The recorders
 * override virtual calls and only count them, so a test sees how often a sequence called out. The
 * engine inside the frame driver holds the objects, and the pointers here only observe them.
 */
#pragma once
// The caught sequences' fixture: the player's caught component and everything it reaches, built
// in code on the real engine at 60 frames a second.
//
// "PlayerRoot" carries playerCaught; its child "Player" (the controller, inactive while hiding)
// has the view pivot "PlayerEye" at the origin facing +z. Brekka stands 10 units to the right
// (+x) with her eye at eye height, her brain switched off. "Main Camera" zooms; "MainCam" holds
// "PlayerDie"; the controls, the sound bank, the door opener, the see holder and the game
// controller carry what the sequences call, the later-work components as recording subclasses.

#include <memory>
#include <string>
#include <vector>

#include "audio/soundEffects.h"
#include "items/InventoryController.h"
#include "day_cycle/brekkaRestart.h"
#include "day_cycle/endDay.h"
#include "doors/openDoors.h"
#include "items/pickUp.h"
#include "day_cycle/playerCaught.h"
#include "player/playerCrawl.h"
#include "player/playerInBeartrap.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "player/CameraFollowExample.h"
#include "player/FPSControllerNEW.h"
#include "player/Footsteps.h"
#include "tests/support/AudioRig.h"
#include "tests/support/FrameDriver.h"

namespace caught_fixture {

using engine::SceneObject;

// The frame counts in the tests rest on this rate: 0.2 s is 12 frames, 0.8 s is 48 and a full
// second is 60.
inline constexpr double kFps = 60.0;
inline constexpr std::uint64_t kSeed = 5;

/// Counts the end-of-day starts.
struct RecordingEndDay : brekka::endDay {
  // The co_return is what makes this a coroutine, so callers still get a Sequence they can start.
  // It has no wait of its own: one run adds one to the count and ends.
  engine::Sequence EndDay() override {
    ++starts;
    co_return;
  }
  int starts = 0;
};

/// Counts the trap calls.
struct RecordingTrap : brekka::playerInBeartrap {
  // Hits and stuck are counted apart because the two deaths differ here: a catch gives at least
  // one hit, while a fall gives one stuck call and no hit.
  void playerHit() override { ++hits; }
  void playerStuck() override { ++stuck; }
  int hits = 0;
  int stuck = 0;
};

/// Counts the inventory checks.
struct RecordingInventory : brekka::InventoryController {
  // The count tells the deaths apart too: it stays 0 after her catch and is 1 after a fall.
  void CheckInventory() override { ++checks; }
  int checks = 0;
};

/// Counts the stand-ups.
struct RecordingCrawl : brekka::playerCrawl {
  void standUp() override { ++standUps; }
  int standUps = 0;
};

// One instance is one independent run with its own engine, preferences and counters. Tests that
// loop over cases make a new one each time, so a flag such as soundPlaying never carries over.
struct CaughtScene {
  CaughtScene() {
    auto recording = std::make_unique<engine::NullAudioBackend>();
    // The plain pointer has to be taken before the move hands the backend to the audio system,
    // since tests read the started voices through it afterwards.
    backend = recording.get();
    driver.engine().addSystem<engine::AudioWorld>(std::move(recording));
    // The clips come before the objects because the sound bank and the step source copy these
    // pointers while they are built; made later, they would be copied as null.
    caughtClip = sound("PCaught");
    nightmareClip = sound("PCaughtNightmare");
    stepClip = sound("step");
    // Every object is made and wired between beginBuild and endBuild, so the caught component has
    // all its references before the build ends.
    scene().beginBuild();
    makeHelpers();
    makeControls();
    makePlayer();
    scene().endBuild();
  }

  engine::Scene& scene() { return driver.scene(); }
  void frames(int count) { driver.frames(count); }
  float fov() const { return camera->fieldOfView; }
  /// Degrees between the view's forward and +z.
  float viewTurn() const { return engine::angleBetween(eye->forward(), glm::vec3(0, 0, 1)); }
  /// Brekka's catch, as her catch sequence writes it.
  void catchPlayer() {
    caught->brekkaTakePlayer = true;
    caught->startFOV = true;
  }
  // Voices are matched by clip name, so the argument must be a name that was given to sound().
  int started(const std::string& clipName) const {
    return testing_support::voicesStarted(*backend, clipName);
  }

  // Must stay the first member: the initialisers of input and ui below call driver.engine(), and
  // members are initialised in the order they are declared.
  testing_support::FrameDriver driver{kFps, kSeed};
  engine::Input& input = driver.engine().addSystem<engine::Input>();
  engine::UiSystem& ui = driver.engine().addSystem<engine::UiSystem>();
  engine::NullAudioBackend* backend = nullptr;
  const engine::SoundClip* caughtClip = nullptr;
  const engine::SoundClip* nightmareClip = nullptr;
  const engine::SoundClip* stepClip = nullptr;

  // These pointers are null until the make functions run in the constructor body. They own nothing
  // and become invalid if a test destroys the object behind them.
  brekka::playerCaught* caught = nullptr;
  brekka::EnemyAIBrekka* brain = nullptr;
  brekka::FPSControllerNEW* controller = nullptr;
  brekka::CameraFollowExample* look = nullptr;
  brekka::openDoors* doors = nullptr;
  brekka::pickUp* items = nullptr;
  brekka::brekkaRestart* restart = nullptr;
  RecordingEndDay* end = nullptr;
  RecordingTrap* trap = nullptr;
  RecordingInventory* inventory = nullptr;
  RecordingCrawl* crawl = nullptr;
  engine::Camera* camera = nullptr;
  engine::ClipPlayer* death = nullptr;
  engine::AudioSource* stepSource = nullptr;
  engine::UiImage* removeBar = nullptr;
  engine::Transform* eye = nullptr;
  SceneObject* player = nullptr;
  SceneObject* overlay = nullptr;
  /// Every control the catch hides, and the coffin and car buttons the fall leaves alone.
  std::vector<SceneObject*> alwaysHidden;
  std::vector<SceneObject*> coffinAndCar;

 private:
  // Makes a clip of 500 zero samples and gives it to the engine's asset store, which owns it from
  // then on. The store returns a more general reference, and the cast back holds because the
  // object just added is a SoundClip.
  const engine::SoundClip* sound(const std::string& name) {
    auto made = std::make_unique<engine::SoundClip>(name, 1000, 1, std::vector<float>(500, 0.0f));
    return &static_cast<const engine::SoundClip&>(driver.engine().assets().add(std::move(made)));
  }
  SceneObject& make(const std::string& name, SceneObject* parent = nullptr) {
    return scene().create(name, parent ? &parent->transform() : nullptr);
  }
  void makeHelpers() {
    SceneObject& brekkaObject = make("Brekka");
    brekkaObject.setTag("brekka");
    brekkaObject.transform().setPosition({10, 0, 0});
    brain = &brekkaObject.addComponent<brekka::EnemyAIBrekka>();
    // With the brain off, the component serves as a set of flags that tests write directly, such
    // as playerCaughtLastTime and ragdollSpawn.
    brain->setEnabled(false);
    // The position is in world space: x is 10 again although the parent already stands there. The
    // height matches PlayerEye, so the turn is level and viewTurn() measures it whole.
    make("BrekkaEye", &brekkaObject).transform().setPosition({10, 1.6f, 0});
    SceneObject& mainCamera = make("Main Camera");
    camera = &mainCamera.addComponent<engine::Camera>();
    look = &mainCamera.addComponent<brekka::CameraFollowExample>();
    SceneObject& mainCam = make("MainCam");
    death = &mainCam.addComponent<engine::ClipPlayer>();
    death->addClip(static_cast<const engine::AnimationClip&>(
        driver.engine().assets().add(std::make_unique<engine::AnimationClip>("PlayerDie", 2.0f))));
    auto& bank = make("SoundHolder").addComponent<brekka::soundEffects>();
    bank.PCaught = caughtClip;
    bank.PCaughtNightmare = nightmareClip;
    doors = &make("DoorOpener").addComponent<brekka::openDoors>();
    items = &make("SeeHolder").addComponent<brekka::pickUp>();
    // The caught component has a single gameController reference, so the three recorders and the
    // restart component must share this object.
    SceneObject& controllerObject = make("GameController");
    end = &controllerObject.addComponent<RecordingEndDay>();
    trap = &controllerObject.addComponent<RecordingTrap>();
    inventory = &controllerObject.addComponent<RecordingInventory>();
    restart = &controllerObject.addComponent<brekka::brekkaRestart>();
    crawl = &make("HukaKnapp").addComponent<RecordingCrawl>();
    overlay = &make("Death");
    // Starts hidden so that the fall test can see it being switched on.
    overlay->setActive(false);
  }
  void makeControls() {
    // The order matters: wire() pairs these names by index with the fields in its controls array,
    // so a name added, removed or moved here needs the same change there.
    for (const char* name : {"Joystick", "Swipe", "DuckaKnapp", "OptionButton", "TrapButton", "TrapBar", "BedButton1",
                             "BedButton2", "BedButton3"}) {
      alwaysHidden.push_back(&make(name));
    }
    // Also read by index in wire(): 0 and 1 are the coffin buttons, 2 is the car button.
    for (const char* name : {"CoffinButton1", "CoffinButton2", "CarButton"}) coffinAndCar.push_back(&make(name));
    removeBar = &make("RemoveBar").addComponent<engine::UiImage>();
    // Any value but zero would do; it lets the catch test see the bar being emptied.
    removeBar->fillAmount = 0.7f;
  }
  void makePlayer() {
    SceneObject& root = make("PlayerRoot");
    // The player is a child of the root that carries the caught component, so a test can
    // deactivate the player, as hiding does, while the component keeps running.
    player = &make("Player", &root);
    player->setTag("Player");
    controller = &player->addComponent<brekka::FPSControllerNEW>();
    controller->setEnabled(false);
    SceneObject& eyeObject = make("PlayerEye", player);
    eyeObject.transform().setPosition({0, 1.6f, 0});
    eye = &eyeObject.transform();
    stepSource = &eyeObject.addComponent<engine::AudioSource>();
    // Nothing sounds until a test plays it, which the fall test needs because it expects no voice
    // at all.
    stepSource->playOnAwake = false;
    stepSource->clip = stepClip;
    // A looping source does not run out by itself, so finding it silent after a catch means that
    // something stopped it.
    stepSource->loop = true;
    eyeObject.addComponent<brekka::Footsteps>();
    caught = &root.addComponent<brekka::playerCaught>();
    wire(eyeObject);
  }
  // Fills every reference of the caught component. The lookups by name are used without a null
  // check, so makeHelpers() and makeControls() must have run before.
  void wire(SceneObject& eyeObject) {
    caught->brekka = &scene().find("Brekka")->transform();
    caught->brekkaEye = &scene().find("BrekkaEye")->transform();
    caught->playerEye = eye;
    // One radian a second is 1/60 radian a frame, about 0.95 degrees, the step the view tests
    // count with.
    caught->speed = 1.0f;
    brekka::playerCaught& c = *caught;
    engine::Ref<SceneObject>* controls[] = {&c.joystick,   &c.swipe,      &c.duckaKnapp, &c.optionButton, &c.trapButton,
                                &c.trapBar,    &c.bedButton1, &c.bedButton2, &c.bedButton3};
    // The bound is the size of alwaysHidden, not of controls. Both hold nine entries, and a longer
    // name list would index past the array.
    for (std::size_t i = 0; i < alwaysHidden.size(); ++i) *controls[i] = alwaysHidden[i];
    c.CoffinButton1 = coffinAndCar[0];
    c.CoffinButton2 = coffinAndCar[1];
    c.CarButton = coffinAndCar[2];
    c.removeBar = removeBar;
    c.playerHukaKnapp = scene().find("HukaKnapp");
    c.footstepScriptHolder = &eyeObject;
    c.player = player;
    c.dooropener = scene().find("DoorOpener");
    c.seeHolder = scene().find("SeeHolder");
    c.MainCam = scene().find("MainCam");
    c.soundHolder = scene().find("SoundHolder");
    c.gameController = scene().find("GameController");
    c.Death = overlay;
  }
};

}  // namespace caught_fixture
