// The noise family on the loose pieces of the shipped house: a piece of each kind knocked to the
// floor raises its noise (the journal's "noise at" line, Brekka's noise flags, its sound, a
// marker where it fell) and then lies still, marked fallen; the day's clean-up puts the fallen
// pieces of the ground floor back home; vases sound at every fall; her ragdolls and the exit
// door's locks only sound.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "day_cycle/furnitureControlls.h"
#include "enemy/EnemyAIBrekka.h"
#include "enemy/NoiseSources.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/ObjectNames.h"
#include "tests/app/ShippedGame.h"
#include "tests/support/JournalTexts.h"

namespace {

using shipped_game::kFrame;

// A free stretch of the hall floor, away from its furniture.
constexpr glm::vec3 kDropPoint{24.5f, 1.0f, 7.5f};

class GroundNoise : public shipped_game::ShippedHouse {
 protected:
  /// Day one's wake-up; then Brekka's brain is switched off and the player kept out of her way,
  /// so the noises are only flags and markers and nobody is caught meanwhile.
  void quietHouse() {
    ASSERT_TRUE(runUntil([&] { return brain().enabled(); }, 40.0)) << "day one never handed over";
    brain().setEnabled(false);
    scene().find("Player")->setActive(false);
    clearMarkers();
    noises();
  }
  brekka::EnemyAIBrekka& brain() { return *scene().find("BrekkaParent")->getComponent<brekka::EnemyAIBrekka>(); }
  std::vector<std::string> noises() { return testing_support::journalTexts(engine(), "noise at "); }

  /// A copy of the scene's template `name`, as the clean-up makes one.
  engine::SceneObject& copyOf(const std::string& name, glm::vec3 at, glm::vec3 euler) {
    std::string problem;
    const engine::JsonTemplate* tmpl = game_->scenes->templates().find(name, problem);
    EXPECT_NE(tmpl, nullptr) << problem;
    return scene().instantiate(*tmpl, at, engine::fromEuler(euler));
  }
  /// Lets `piece` go: its body turns dynamic and takes `velocity`.
  static void letGo(engine::SceneObject& piece, glm::vec3 velocity = glm::vec3(0.0f)) {
    auto* body = piece.getComponent<engine::RigidBody>();
    ASSERT_NE(body, nullptr) << piece.name() << " has no rigid body";
    body->setKinematic(false);
    body->setVelocity(velocity);
  }
  void clearMarkers() {
    for (std::string_view name : {brekka::kNoiseMarkerName, brekka::kOldNoiseMarkerName}) {
      while (engine::SceneObject* marker = scene().find(name)) {
        scene().destroy(*marker);
        run(kFrame);
      }
    }
  }
  static bool kinematic(const engine::SceneObject& piece) { return piece.getComponent<engine::RigidBody>()->isKinematic; }
  /// How many times any of `sounds` has been started.
  int startedAny(const std::vector<const char*>& sounds) {
    int n = 0;
    for (const char* sound : sounds) n += started(sound);
    return n;
  }
};

struct Kind {
  const char* piece;      // the clean-up's template
  const char* source;     // its noise component
  std::vector<const char*> sounds;
  double settles;         // seconds from the noise until it lies still, marked fallen
  bool clearsSafeTimer;   // the noise resets her watchdog once
};

// One piece of every template kind of the clean-up list.
const std::vector<Kind> kKinds = {
    {"LampaVR", "objectFallFloor", {"fall_glass"}, 5.0, true},
    {"TavlaVR", "objectsFallFloorTavla", {"fall_frame_1", "fall_frame_2"}, 6.0, true},
    {"LjusstakeHall", "ljusstakeFallFloar", {"fall_metal"}, 3.0, true},
    {"Tallrik1", "objectFallFloor", {"fall_china"}, 5.0, true},
    {"LitetBordVR", "objectFallFloor", {"fall_wood"}, 5.0, true},
    {"ChairSR1", "objectFallFloor", {"fall_wood"}, 5.0, true},
    {"Galge", "objectFallFloor", {"fall_wood"}, 5.0, true},
    {"Pedistal", "objectFallFloor", {"fall_wood"}, 5.0, true},
    {"ManikinDoll", "objectFallFloor", {"fall_thud"}, 5.0, true},
    {"WoodenBox", "ObjectFallFloorMultiple", {"fall_wood"}, 5.0, false},
    {"GallerDoor", "ObjectFallFloorMultiple", {"fall_metal"}, 5.0, false},
    {"MetalCanOuthouse", "ObjectFallFloorMultiple", {"fall_metal"}, 5.0, false},
};

TEST_F(GroundNoise, APieceOfEveryKindFallingOnItsSideCallsBrekkaOnceAndLiesStillMarkedFallen) {
  quietHouse();
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.piece);
    engine::SceneObject& piece = copyOf(k.piece, kDropPoint, {0, 30, 80});
    const std::string name = piece.name();
    auto* source = piece.findChild("FallVolume")->getComponent<brekka::FallingNoiseSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->typeName(), k.source);
    brain().brekkaHearObject = false;
    brain().resetSafeTimer = true;
    const int soundsBefore = startedAny(k.sounds);
    noises();

    letGo(piece);
    ASSERT_TRUE(runUntil([&] { return brain().brekkaHearObject; }, 4.0)) << "no noise on the floor";
    EXPECT_EQ(noises().size(), 1u);
    EXPECT_EQ(brain().resetSafeTimer, !k.clearsSafeTimer);
    EXPECT_EQ(startedAny(k.sounds), soundsBefore + 1) << "its fall sound, once";
    engine::SceneObject* marker = scene().find(brekka::kNoiseMarkerName);
    ASSERT_NE(marker, nullptr);
    EXPECT_LT(glm::distance(marker->transform().position(), piece.transform().position()), 0.5f) << "the marker is where it fell";

    run(k.settles + 0.5);
    EXPECT_EQ(piece.name(), name + "(Clone)") << "marked fallen for the clean-up";
    EXPECT_TRUE(kinematic(piece)) << "it lies still where it fell";
    EXPECT_LT(piece.transform().position().y, 0.6f) << "it lies on the floor";
    if (k.source != std::string_view("objectsFallFloorTavla")) {
      EXPECT_TRUE(noises().empty()) << "a fallen piece makes its noise once";
    }
    scene().destroy(piece);
    clearMarkers();
  }
}

TEST_F(GroundNoise, NoPieceMakesANoiseWhereItIsPlaced) {
  run(3.0);
  EXPECT_TRUE(noises().empty()) << "a fall volume touches the floor at home";
  for (const char* name : {"LitetBordVR", "LampaVR", "TavlaVR", "RumBVTavla", "RumBVLampa", "LjusstakeHall", "LjusstakeHall2",
                           "TavlaSR1", "ChairSR1", "Galge", "TavlaKitchen", "Tallrik1", "Tallrik2", "Tallrik3"}) {
    ASSERT_NE(scene().find(name), nullptr) << name;
    EXPECT_TRUE(kinematic(*scene().find(name))) << name << " should stand still until something lets it fall";
  }
}

struct Knock {
  const char* piece;
  glm::vec3 push;  // metres per second
  glm::vec3 spin;  // radians per second
};

// The ground floor's loose pieces knocked off their walls, tables, shelves and feet.
const std::vector<Knock> kKnocks = {
    {"LampaVR", {-2.5f, 0.5f, 0}, {}},       {"RumBVLampa", {-2.5f, 0.5f, 0}, {}},
    {"TavlaVR", {0, 0, 1.0f}, {}},           {"RumBVTavla", {1.0f, 0, 0}, {}},
    {"TavlaSR1", {0, 0, -1.0f}, {}},         {"TavlaKitchen", {0, 0, 1.0f}, {}},
    {"LjusstakeHall", {0, 0.5f, -2.5f}, {}}, {"LjusstakeHall2", {0, 0.5f, -2.5f}, {}},
    {"Tallrik1", {2.5f, 0.5f, 0}, {}},       {"Tallrik2", {2.5f, 0.5f, 0}, {}},
    {"Tallrik3", {2.5f, 0.5f, 0}, {}},       {"ChairSR1", {0, 0, -1.0f}, {-8.0f, 0, 0}},
    {"Galge", {0.5f, 0, 0}, {0, 0, -3.0f}},  {"LitetBordVR", {-1.0f, 0, 0}, {0, 0, 8.0f}},
};

TEST_F(GroundNoise, TheDaysCleanUpPutsTheKnockedDownPiecesBackHome) {
  quietHouse();
  for (const Knock& k : kKnocks) {
    engine::SceneObject* piece = scene().find(k.piece);
    ASSERT_NE(piece, nullptr) << k.piece;
    letGo(*piece, k.push);
    piece->getComponent<engine::RigidBody>()->setAngularVelocity(k.spin);
  }
  run(8.0);
  EXPECT_GE(noises().size(), kKnocks.size()) << "every piece made its noise on the floor";
  for (const Knock& k : kKnocks) {
    EXPECT_NE(scene().find(std::string(k.piece) + "(Clone)"), nullptr) << k.piece << " never lay fallen on the floor";
  }

  auto* cleanUp = scene().find("GameController")->getComponent<brekka::furnitureControlls>();
  cleanUp->startSequence(cleanUp->cleanUp());
  run(0.5 * static_cast<double>(kKnocks.size()) + 1.0);
  for (const Knock& k : kKnocks) {
    SCOPED_TRACE(k.piece);
    const std::string name(k.piece);
    EXPECT_EQ(scene().find(name + "(Clone)"), nullptr) << "still lies fallen";
    engine::SceneObject* back = scene().find(name);
    ASSERT_NE(back, nullptr);
    const engine::Transform& home = scene().find(name == "LjusstakeHall2" ? "LjusstakeHallPos2" : name + "Pos")->transform();
    EXPECT_LT(glm::distance(back->transform().position(), home.position()), 1e-3f);
    EXPECT_TRUE(kinematic(*back));
    EXPECT_TRUE(back->findChild("FallVolume")->getComponent<engine::Collider>()->enabled()) << "it can fall again";
  }
  EXPECT_TRUE(noises().empty()) << "the pieces put back make no noise";
}

TEST_F(GroundNoise, AKnockedLampCallsHerToWhereItFell) {
  ASSERT_TRUE(runUntil([&] { return brain().enabled(); }, 40.0)) << "day one never handed over";
  testing_support::journalTexts(engine());
  letGo(*scene().find("LampaVR"), {-2.5f, 0.5f, 0});
  ASSERT_TRUE(runUntil([&] { return scene().find(brekka::kNoiseMarkerName) != nullptr; }, 3.0));
  run(0.5);
  EXPECT_EQ(brain().target, &scene().find(brekka::kNoiseMarkerName)->transform()) << "she walks to the newest noise";
  const std::vector<std::string> modes = testing_support::journalTexts(engine(), "brekka mode");
  EXPECT_NE(std::find(modes.begin(), modes.end(), "brekka mode investigate"), modes.end());
}

// A vase is an item: it sounds and calls her at every fall and stays one to pick up; fallen out
// of the house, it comes back in the hall without a noise.
TEST_F(GroundNoise, AVaseCallsHerEveryTimeItFallsAndComesBackFromUnderTheHouse) {
  quietHouse();
  engine::SceneObject& vase = *scene().find("Vas");
  for (int fall = 1; fall <= 2; ++fall) {
    SCOPED_TRACE(fall);
    const int sounded = started("fall_china");
    vase.transform().setPositionAndRotation(kDropPoint, engine::fromEuler({0, 0, 60}));
    letGo(vase);
    ASSERT_TRUE(runUntil([&] { return !noises().empty(); }, 3.0)) << "no noise";
    EXPECT_GT(started("fall_china"), sounded);
    run(1.0);
  }
  EXPECT_EQ(vase.name(), "Vas");
  EXPECT_FALSE(kinematic(vase));
  EXPECT_TRUE(vase.findChild("FallVolume")->getComponent<engine::Collider>()->enabled());

  clearMarkers();
  vase.transform().setPosition({27.0f, -25.0f, 5.0f});
  noises();
  ASSERT_TRUE(runUntil([&] { return vase.transform().position().y > -1.0f; }, 4.0)) << "it fell for ever";
  EXPECT_LT(glm::distance(vase.transform().position(), scene().find("ObjectResetPoint")->transform().position()), 0.5f);
  EXPECT_TRUE(noises().empty()) << "coming back is no noise (landing from there is)";
}

// What only sounds when it meets the floor: her ragdolls where she is knocked down, and the exit
// door's planks, bar and padlocks when they are taken off.
TEST_F(GroundNoise, RagdollsAndTheExitDoorsLocksSoundOnTheFloorWithoutANoise) {
  quietHouse();
  for (const char* ragdoll : {"BrekkaRagdoll", "BrekkaForceRagdoll"}) {
    SCOPED_TRACE(ragdoll);
    const int before = started("fall_thud");
    std::string problem;
    const engine::JsonTemplate* tmpl = game_->scenes->templates().find(ragdoll, problem);
    ASSERT_NE(tmpl, nullptr) << problem;
    engine::SceneObject& body = scene().instantiate(*tmpl, {24.5f, 0.0f, 7.5f}, engine::fromEuler({0, 90, 0}));
    run(0.2);
    EXPECT_EQ(started("fall_thud"), before + 1);
    scene().destroy(body);
    run(0.1);
  }
  struct Piece {
    const char* name;
    const char* sound;
  };
  for (const Piece& p : {Piece{"Planka1", "fall_wood"}, Piece{"Bom", "fall_metal"}, Piece{"HangLock", "fall_metal"}}) {
    SCOPED_TRACE(p.name);
    const int before = started(p.sound);
    engine::SceneObject& piece = *scene().find(p.name);
    // A plank falls to the floor once its last nail is out too.
    if (auto* nail = piece.getComponent<engine::HingeJoint>()) scene().destroy(*nail);
    letGo(piece, {0, 0, 1.0f});
    ASSERT_TRUE(runUntil([&] { return started(p.sound) > before; }, 3.0)) << "no sound on the floor";
  }
  EXPECT_TRUE(noises().empty());
  EXPECT_FALSE(brain().brekkaHearObject);
}

}  // namespace
