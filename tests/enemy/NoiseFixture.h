#pragma once
// The noise fixture: a small room built in code on the real engine (physics and a recording
// audio world), stepped at 50 frames a second so every frame runs exactly one physics step.
//
// Ground (tops at y = 0; x right, z forward): the floor "Floor" (tag "golv", x and z in
// -10..10), gravel "Gravel" south of it (tag "grus", z in -20..-10), an untagged shelf "Shelf"
// east of it (x in 10..20) with "ObjectResetPoint" 1 m above its middle, and past the shelf a pit
// (x in 20..40) with no ground, only the volume "ResetFloor" (tag "resetfloor") 5 to 7 m down.
// "BrekkaParent" carries an EnemyAIBrekka that stays disabled: the tests read the flags the
// noises set, not her walk. The marker template "TempNavObjects" (tag "noiseobject") counts
// its copies. Falling things are boxes of 1 kg (0.4 m unless said) with a trigger volume 0.2 m larger on a child
// "<name> volume" (or on the body itself) holding a sound source and the noise component.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "enemy/EnemyAIBrekka.h"
#include "enemy/NoiseMarker.h"
#include "enemy/NoiseSources.h"
#include "enemy/destroyTempNav.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/AudioRig.h"
#include "tests/support/FrameDriver.h"

namespace noise_fixture {

using engine::SceneObject;

inline constexpr double kFps = 50.0;
inline constexpr std::uint64_t kSeed = 5;
inline constexpr float kBoxSize = 0.4f;
inline constexpr glm::vec3 kResetPoint{15.0f, 1.0f, 0.0f};
/// The fall sound of every falling thing but the paintings.
inline const std::string kThud = "thud";
/// The paintings' three fall sounds.
inline const std::vector<std::string> kTavlaSounds{"tavla0", "tavla1", "tavla2"};

/// Where the noise component sits: on a child volume of the falling body, or on the body.
enum class Mount { Child, Body };

/// One falling thing: the body (ParentObject), the object of the volume and its component.
template <typename T>
struct Fallen {
  SceneObject* body;
  SceneObject* volume;
  T* source;
};

struct NoiseHouse {
  /// Builds the room; with `markerRemovesItself` the marker template carries destroyTempNav.
  explicit NoiseHouse(bool markerRemovesItself = false) {
    physics = &driver.engine().addSystem<engine::PhysicsWorld>();
    auto recording = std::make_unique<engine::NullAudioBackend>();
    backend = recording.get();
    driver.engine().addSystem<engine::AudioWorld>(std::move(recording));
    marker = std::make_unique<engine::CodeTemplate>("TempNavObjects", [this, markerRemovesItself](SceneObject& m) {
      m.setTag("noiseobject");
      ++markersPlaced;
      if (markerRemovesItself) m.addComponent<brekka::destroyTempNav>();
    });
    thud = &clip(kThud);
    for (const std::string& name : kTavlaSounds) tavla.push_back(&clip(name));
    ground("Floor", "golv", {0, -0.5f, 0}, {20, 1, 20});
    ground("Gravel", "grus", {0, -0.5f, -15}, {20, 1, 10});
    ground("Shelf", "Untagged", {15, -0.5f, 0}, {10, 1, 20});
    ground("ResetFloor", "resetfloor", {30, -6, 0}, {20, 2, 20}, true);
    scene().create("ObjectResetPoint").transform().setPosition(kResetPoint);
    scene().beginBuild();
    SceneObject& brekka = scene().create("BrekkaParent");
    brekka.setTag("brekka");
    brekka.transform().setPosition({0, 0, -8});
    brain = &brekka.addComponent<brekka::EnemyAIBrekka>();
    brain->setEnabled(false);
    scene().endBuild();
  }

  engine::Scene& scene() { return driver.scene(); }
  double now() { return driver.engine().time().time; }
  void run(double seconds) { driver.seconds(seconds); }
  /// Runs frames until `done`, at most `seconds`; true when it held.
  template <typename Done>
  bool runUntil(Done done, double seconds) {
    return driver.until(done, static_cast<int>(seconds * kFps));
  }

  /// A silent mono clip of half a second, in the engine's assets.
  const engine::SoundClip& clip(const std::string& name) {
    auto made = std::make_unique<engine::SoundClip>(name, 1000, 1, std::vector<float>(500, 0.0f));
    return static_cast<const engine::SoundClip&>(driver.engine().assets().add(std::move(made)));
  }

  /// A static box of ground (or a trigger volume), built as scene files build objects.
  SceneObject& ground(const std::string& name, const std::string& tag, glm::vec3 centre, glm::vec3 size,
                      bool trigger = false) {
    scene().beginBuild();
    SceneObject& o = scene().create(name);
    o.setTag(tag);
    o.transform().setPosition(centre);
    auto& box = o.addComponent<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    scene().endBuild();
    return o;
  }

  /// A falling cube `name` of `size` metres at `at` whose noise component T gets the marker
  /// template, the body as ParentObject and the fall sound(s); its volume is 0.2 m larger all
  /// round. `body` adds to the body before it wakes.
  template <typename T>
  Fallen<T> drop(const std::string& name, glm::vec3 at, Mount mount = Mount::Child, float size = kBoxSize,
                 const std::function<void(SceneObject&)>& body = {}) {
    scene().beginBuild();
    SceneObject& falling = scene().create(name);
    falling.transform().setPosition(at);
    falling.addComponent<engine::BoxCollider>().size = glm::vec3(size);
    falling.addComponent<engine::RigidBody>();
    if (body) body(falling);
    SceneObject& volume = mount == Mount::Body ? falling : scene().create(name + " volume", &falling.transform());
    auto& trigger = volume.addComponent<engine::BoxCollider>();
    trigger.size = glm::vec3(size + 0.4f);
    trigger.isTrigger = true;
    volume.addComponent<engine::AudioSource>().playOnAwake = false;
    T& source = volume.addComponent<T>();
    source.spawnObject = marker.get();
    source.ParentObject = &falling;
    if constexpr (std::is_same_v<T, brekka::objectsFallFloorTavla>) source.ObjectLjud = tavla;
    else source.ObjectLjud = thud;
    scene().endBuild();
    return {&falling, &volume, &source};
  }

  /// The player: a character mover 1.8 m tall, 0.4 m in radius, feet at `feet`, tag "Player".
  engine::CharacterMover& player(glm::vec3 feet) {
    scene().beginBuild();
    SceneObject& o = scene().create("Player");
    o.setTag("Player");
    o.transform().setPosition(feet);
    auto& mover = o.addComponent<engine::CharacterMover>();
    mover.height = 1.8f;
    mover.radius = 0.4f;
    mover.center = {0, 0.9f, 0};
    scene().endBuild();
    return mover;
  }
  /// Moves the mover `metres` along `direction` (unit, level) at 5 m/s, one move per frame.
  void walk(engine::CharacterMover& mover, glm::vec3 direction, float metres) {
    constexpr float kStride = 0.1f;
    for (float gone = 0.0f; gone < metres; gone += kStride) {
      mover.move(direction * kStride);
      driver.step();
    }
  }

  SceneObject* current() { return scene().find(brekka::kNoiseMarkerName); }
  SceneObject* old() { return scene().find(brekka::kOldNoiseMarkerName); }
  /// Markers alive now (objects tagged "noiseobject").
  std::size_t markers() { return scene().findAllWithTag("noiseobject").size(); }
  /// How many voices of this clip were ever started.
  int started(const std::string& clipName) const {
    return testing_support::voicesStarted(*backend, clipName);
  }
  /// Voices ever started, of any clip.
  std::size_t sounds() const { return backend->startedCount(); }

  /// Puts her in the middle of a search at an earlier noise, watchdog already reset.
  void searching() {
    brain->brekkaHearObject = false;
    brain->startTimerSearch = brain->BrekkaSearching = true;
    brain->timerSearch = 4.0f;
    brain->resetSafeTimer = true;
  }
  /// True when the flags of a fresh noise are set: she hears, and any search is cancelled.
  bool heard() const {
    return brain->brekkaHearObject && !brain->startTimerSearch && !brain->BrekkaSearching &&
           brain->timerSearch == 0.0f;
  }

  testing_support::FrameDriver driver{kFps, kSeed};
  engine::PhysicsWorld* physics = nullptr;
  engine::NullAudioBackend* backend = nullptr;
  brekka::EnemyAIBrekka* brain = nullptr;
  std::unique_ptr<engine::CodeTemplate> marker;
  int markersPlaced = 0;
  const engine::SoundClip* thud = nullptr;
  std::vector<const engine::SoundClip*> tavla;
};

}  // namespace noise_fixture
