#pragma once
// The enemy fixture: the house of tests/enemy/content loaded into a real engine at 50 frames a
// second (one physics step per frame), with the brain and the components it calls replaced by
// recorders that note the operations that belong to later work.
//
// Content values of the fixture: turn rate `speed` 3 rad/s, `attackDistance` 2.5 before the
// first stairs, patrol stopping distance 0.5, agent acceleration 0 (she starts and stops at
// once), proximity volume radius 3, clip lengths in content/clips.

#include <stdexcept>
#include <string>
#include <vector>

#include "app/ContentSetup.h"
#include "day_cycle/furnitureControlls.h"
#include "day_cycle/playerCaughtUnderBed.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "player/soundEffectsBeds.h"
#include "tests/support/FrameDriver.h"

namespace brain_fixture {

using Calls = std::vector<std::string>;

/// The brain with the catch and knock-down operations noted instead of run.
struct RecordingBrain : brekka::EnemyAIBrekka {
  explicit RecordingBrain(Calls* calls) : calls(calls) {}
  engine::Sequence Playercaught() override { return note("Playercaught"); }
  engine::Sequence brekkaHitByArrow() override { return note("brekkaHitByArrow"); }
  void brekkaHitByGun() override { calls->push_back("brekkaHitByGun"); }
  engine::Sequence note(std::string what) {
    calls->push_back(std::move(what));
    co_return;
  }
  Calls* calls;
};

struct RecordingEndOfDay : brekka::playerCaughtUnderBed {
  explicit RecordingEndOfDay(Calls* calls) : calls(calls) {}
  engine::Sequence EndDayUnderBed() override {
    calls->push_back("EndDayUnderBed");
    co_return;
  }
  Calls* calls;
};

struct RecordingFurniture : brekka::furnitureControlls {
  explicit RecordingFurniture(Calls* calls) : calls(calls) {}
  engine::Sequence cleanUp() override {
    calls->push_back("cleanUp");
    co_return;
  }
  Calls* calls;
};

struct RecordingBedSounds : brekka::soundEffectsBeds {
  RecordingBedSounds(Calls* calls, std::string bed) : calls(calls), bed(std::move(bed)) {}
  void playerCaught() override { calls->push_back("playerCaught " + bed); }
  Calls* calls;
  std::string bed;
};

/// Copies every registered field of one component into another of the same type, references
/// included, the way a scene file would set them.
void copyFields(const engine::ComponentType& type, const engine::Component& from, engine::Component& to);

/// The loaded house.
struct House {
  explicit House(std::initializer_list<std::pair<const char*, int>> preferences = {});

  engine::SceneObject* find(const std::string& name) { return driver.scene().find(name); }
  engine::Transform* at(const std::string& name) { return &find(name)->transform(); }
  engine::NavAgent& agent() { return *brain->navComponent; }
  engine::ClipPlayer& clips() { return *brain->animationHolder->getComponent<engine::ClipPlayer>(); }
  engine::ClipPlayer& clipsOf(const std::string& object) {
    return *find(object)->getComponent<engine::ClipPlayer>();
  }
  glm::vec3 position() { return brain->transform().position(); }
  double now() { return driver.engine().time().time; }

  /// Runs physics steps (frames) until `done`, at most `seconds`; true when it held.
  template <typename Done>
  bool runUntil(Done done, double seconds) {
    return driver.until(done, static_cast<int>(seconds * driver.framesPerSecond()));
  }
  void run(double seconds) { driver.seconds(seconds); }
  /// A goal object at a point of the house, for targets of a test's own.
  engine::Transform* goal(glm::vec3 position);
  /// Puts her at `position` facing along `facing`, standing.
  void place(glm::vec3 position, glm::vec3 facing);
  /// Sends her to the patrol point of the pick `number` (1..32).
  void patrolTo(int number);
  /// A noise as the noise sources make one: the flags and a marker at `position`.
  engine::SceneObject& noiseAt(glm::vec3 position);
  int count(const Calls& list, const std::string& what) const;

  engine::ComponentRegistry registry;
  testing_support::FrameDriver driver{50.0};
  RecordingBrain* brain = nullptr;
  Calls calls;
};

}  // namespace brain_fixture
