// The targets held items are used on, in the shipped game scene, headless at 60 frames a second:
// each stands where a player can aim at it (the pick-up dispatcher's aim ray from the camera),
// carries the clips its action plays, and what the actions show and hide is there; the clips
// that open the toy house, knock out the prison door's pins, turn out the plates' screws and pull
// the extreme lock's lever do what they show; the bars block the same with either set of
// colliders, and the fan's collider alone closes the duct.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "enemy/EnemyAIBrekka.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "items/pickUp.h"
#include "player/CameraFollowExample.h"
#include "player/FPSControllerNEW.h"
#include "tests/app/ShippedGame.h"

namespace {

// The player's object stands 1.46 m over the floor it is put on (capsule centre and skin).
constexpr float kStand = 1.46f;
constexpr float kAtticFloor = 10.4f;
constexpr float kCellarFloor = -5.2f;
constexpr float kUpperFloor = 5.2f;

class UseTargetsHouse : public shipped_game::ShippedHouse {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ShippedHouse::SetUp());
    ASSERT_NO_FATAL_FAILURE(wakeUp());
    engine().scene().find("BrekkaParent")->getComponent<brekka::EnemyAIBrekka>()->setEnabled(false);
  }

  /// The object at `path` ("Parent/Child/..."), switched on or off; throws when there is none.
  engine::SceneObject& at(std::string_view path) {
    const std::size_t slash = path.find('/');
    engine::SceneObject& root = object(path.substr(0, slash));
    if (slash == std::string_view::npos) return root;
    engine::SceneObject* found = root.findChild(path.substr(slash + 1));
    if (!found) throw std::runtime_error("no scene object " + std::string(path));
    return *found;
  }
  engine::SceneObject& camera() { return object("Main Camera"); }
  engine::PhysicsWorld& physics() { return *engine().system<engine::PhysicsWorld>(); }
  brekka::pickUp& dispatcher() { return *object("HandHolder").getComponent<brekka::pickUp>(); }
  /// Where `target`'s own collider sits in the world.
  glm::vec3 middleOf(engine::SceneObject& target) {
    auto* collider = target.getComponent<engine::Collider>();
    if (!collider) throw std::runtime_error("no collider on " + target.name());
    return target.transform().transformPoint(collider->center);
  }

  /// Puts the player's feet at `feet`, lets it settle and turns the view on `point`.
  void lookFrom(glm::vec3 feet, glm::vec3 point) {
    object("Player").transform().setPosition(feet + glm::vec3(0.0f, kStand, 0.0f));
    run(0.3);
    const glm::vec3 to = point - camera().transform().position();
    const float yaw = glm::degrees(std::atan2(to.x, to.z));
    object("Player").transform().setRotation(engine::fromEuler({0.0f, yaw, 0.0f}));
    camera().getComponent<brekka::CameraFollowExample>()->rotationx =
        glm::degrees(std::atan2(to.y, std::hypot(to.x, to.z)));
    run(0.1);
  }
  /// What the aim ray meets, cast as the dispatcher casts it: from the camera along its view,
  /// 5 m, past trigger volumes and the player's own layer.
  engine::SceneObject* aimedAt() {
    const engine::Transform& view = camera().transform();
    const auto hit = physics().raycast(
        view.position(), view.forward(), brekka::pickUp::kRayLength,
        static_cast<engine::LayerMask>(dispatcher().layerMask), engine::QueryTriggers::Ignore);
    return hit ? hit->object : nullptr;
  }
  std::string nameOf(const engine::SceneObject* hit) { return hit ? hit->name() : "nothing"; }
  void crouch(bool down) {
    auto& controller = *object("Player").getComponent<brekka::FPSControllerNEW>();
    if (controller.playerCrouch != down) {
      ASSERT_TRUE(tap("PlayerHukarSigButton"));
    }
    ASSERT_EQ(controller.playerCrouch, down);
  }
  void play(std::string_view path, std::string_view clip) {
    ASSERT_TRUE(at(path).getComponent<engine::ClipPlayer>()->play(clip)) << path << " has no " << clip;
  }
};

// The exit door's locks are shown, the painting frame too (the day set-up shows them), the prison
// door shut as the camera shuts it, and the camera's view volume gone as after the camera is
// broken from outside, so a player stands at the window planks uncaught. From each place a player
// can stand (or crouch) at, the view turned on the target, the aim ray meets that very target.
TEST_F(UseTargetsHouse, EveryTargetIsInAimFromAPlaceThePlayerStandsOrCrouchesAt) {
  for (const char* shown : {"ExtraLock", "ExtraLockHard", "ExtraLockExtreme", "Tavla"}) object(shown).setActive(true);
  object("KameraSeeTrigger").setActive(false);
  play("PrisonDoor/Door", "prisondoorClose");
  run(1.2);

  struct Case {
    const char* path;
    const char* tag;
    glm::vec3 feet;
    bool crouched = false;
    std::optional<glm::vec3> aim = std::nullopt;  // the middle of its collider when not given
  };
  const Case cases[] = {
      {"Bluekabel", "bluekabel", {23.9f, 0, 1.8f}},
      {"KabelCellar", "bluekabelcellar", {24, kCellarFloor, 17.5f}},
      {"KabelVind", "bluekabelvind", {21.6f, kAtticFloor, 12.6f}},
      {"ExitDoor/Planka1", "planka", {27, 0, 1.6f}},
      {"ExitDoor/Planka2", "planka", {27, 0, 1.6f}},
      {"ExitDoor", "exitdoor", {27.8f, 0, 2}, false, glm::vec3(27.8f, 0.45f, 0.15f)},
      {"HangLock", "hanglock", {27.4f, 0, 1.6f}},
      {"ExtraLock/DPadlock", "dpadlock", {27.9f, 0, 1.6f}},
      {"ExtraLockHard/BatteryHolder", "batteryholder", {25.6f, 0, 1.6f}},
      {"ExtraLockExtreme/LockMotor", "lockmotor", {28.6f, 0, 1.6f}},
      {"Tavla", "tavelbitar", {11, 0, 4}},
      {"SafeStudy/Door", "safedoor", {2.4f, kUpperFloor, 14.5f}},
      {"WeaponCabinet/Door", "vapenskopdoor", {9.8f, kUpperFloor, 16.5f}},
      {"SkruvPlatta/Screw1", "screw1", {9.6f, kCellarFloor, 1.6f}},
      {"SkruvPlatta/Screw2", "screw2", {9.6f, kCellarFloor, 1.6f}},
      {"GiljoCutArea", "giljocutarea", {14, kCellarFloor, 15.6f}},
      {"GiljoCutArea", "giljocutarea", {14, kCellarFloor, 15.6f}, true},
      {"kamera", "camera", {6.2f, kAtticFloor, 12.6f}},
      {"Sprint1Seat/Sprint1", "sprint1", {6.8f, kAtticFloor, 10.2f}},
      {"Sprint1Seat/Sprint1", "sprint1", {6.8f, kAtticFloor, 10.2f}, true},
      {"Sprint2Seat/Sprint2", "sprint2", {6.8f, kAtticFloor, 10.2f}},
      {"PlankaVind", "plankavind", {1.4f, kAtticFloor, 10}},
      {"PlankaVind2", "plankavind", {1.4f, kAtticFloor, 10}},
      {"PlankaVind3", "plankavind", {1.4f, kAtticFloor, 10}},
      {"SkruvPlattaOutside/Screw1", "screwout1", {18.5f, 0, 21.6f}},
      {"SkruvPlattaOutside/Screw2", "screwout2", {18.5f, 0, 21.6f}},
      {"SkruvPlattaOutside/Screw3", "screwout3", {18.5f, 0, 21.6f}},
      {"SkruvPlattaOutside/Screw4", "screwout4", {18.5f, 0, 21.6f}},
      {"PlayhousePadlock", "phpadlock", {30.5f, 0, 30.5f}},
      {"PlayHouseLucka/StortKugg", "stortkugg", {30.3f, 0, 33.2f}},
      {"PlayHouseLucka/StortKugg", "stortkugg", {30.3f, 0, 33.2f}, true},
      {"Brunn", "brunn", {8.7f, 0, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + (c.crouched ? ", crouched" : ""));
    engine::SceneObject& target = at(c.path);
    ASSERT_EQ(target.tag(), c.tag);
    ASSERT_NO_FATAL_FAILURE(crouch(c.crouched));
    lookFrom(c.feet, c.aim.value_or(middleOf(target)));
    EXPECT_EQ(nameOf(aimedAt()), target.name());
  }
}

// The places drawn at the start of a game, each shown: the hanging-lock key's three, the code
// note's and the battery's five. From a place a player stands at, the view turned on the item,
// the aim ray meets the item itself and not the furniture it lies on.
TEST_F(UseTargetsHouse, EveryDrawnPlaceOfTheKeyTheNoteAndTheBatteryIsInAim) {
  struct Case {
    const char* path;  // the object with the item's collider
    const char* shown;  // the place the set-up shows
    glm::vec3 feet;
  };
  const Case cases[] = {
      {"keyPlace1", "keyPlace1", {2.9f, 0, 13.4f}},
      {"keyPlace2/HanglockKey", "keyPlace2", {11.5f, kUpperFloor, 4.1f}},
      {"keyPlace3", "keyPlace3", {39.3f, 0, 12.2f}},
      {"padlockCodePL1", "padlockCodePL1", {16.4f, 0, 15.0f}},
      {"padlockCodePL2", "padlockCodePL2", {26.4f, kUpperFloor, 6.3f}},
      {"padlockCodePL3", "padlockCodePL3", {37.2f, 0, 31.2f}},
      {"padlockCodePL4", "padlockCodePL4", {18.1f, 0, 34.5f}},
      {"padlockCodePL5", "padlockCodePL5", {27.6f, kCellarFloor, 1.4f}},
      {"battery1", "battery1", {40.9f, 0, 12.2f}},
      {"battery2", "battery2", {6.7f, kCellarFloor, 2.0f}},
      {"battery3", "battery3", {6.9f, kUpperFloor, 16.0f}},
      {"battery4", "battery4", {28.0f, 0, 18.2f}},
      {"battery5", "battery5", {29.6f, 0, 34.4f}},
  };
  for (const Case& c : cases) object(c.shown).setActive(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    engine::SceneObject& item = at(c.path);
    lookFrom(c.feet, middleOf(item));
    EXPECT_EQ(nameOf(aimedAt()), item.name());
  }
}

// The painting pieces of all three placements, each shown: from a place a player stands at, the
// aim ray meets the piece on the floor, not the furniture or wall beside it.
TEST_F(UseTargetsHouse, EveryPaintingPieceOfEveryPlacementIsInAim) {
  struct Case {
    const char* path;
    glm::vec3 feet;
  };
  const Case cases[] = {
      {"TavelBitPlace1/Tavelbit1Place1", {24.5f, 0, 8.0f}},
      {"TavelBitPlace1/Tavelbit2Place1", {13.0f, 0, 14.7f}},
      {"TavelBitPlace1/Tavelbit3Place1", {7.5f, kUpperFloor, 4.0f}},
      {"TavelBitPlace1/Tavelbit4Place1", {24.0f, kCellarFloor, 7.0f}},
      {"TavelBitPlace2/Tavelbit1Place2", {3.5f, 0, 16.0f}},
      {"TavelBitPlace2/Tavelbit2Place2", {13.5f, kUpperFloor, 10.0f}},
      {"TavelBitPlace2/Tavelbit3Place2", {4.0f, kUpperFloor, 13.3f}},
      {"TavelBitPlace2/Tavelbit4Place2", {24.0f, kCellarFloor, 14.5f}},
      {"TavelBitPlace3/Tavelbit1Place3", {17.0f, 0, 4.0f}},
      {"TavelBitPlace3/Tavelbit2Place3", {24.0f, kUpperFloor, 5.5f}},
      {"TavelBitPlace3/Tavelbit3Place3", {24.0f, kAtticFloor, 9.5f}},
      {"TavelBitPlace3/Tavelbit4Place3", {11.5f, kCellarFloor, 14.0f}},
  };
  for (const char* placement : {"TavelBitPlace1", "TavelBitPlace2", "TavelBitPlace3"}) {
    object(placement).setActive(true);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    engine::SceneObject& piece = at(c.path);
    lookFrom(c.feet, middleOf(piece));
    EXPECT_EQ(nameOf(aimedAt()), piece.name());
  }
}

// What each action plays on its target (or on the piece it names) is in that object's clips;
// the pins have the kinematic bodies their knock-out lets drop.
TEST_F(UseTargetsHouse, EachActionsClipIsListedOnTheObjectItPlaysOn) {
  struct Case {
    const char* path;
    const char* clip;
  };
  const Case cases[] = {
      {"FanSpinn", "FanSpinn"},
      {"ExtraLock/DdoorLock", "DlockAnim"},
      {"ExtraLockHard/BatteryHolder", "BatteryLockOpen"},
      {"ExtraLockHard/BatterySpak", "BattSpakOK"},
      {"ExtraLockHard/BatterySpak", "BattSpakNotOK"},
      {"SafeStudy/Door", "safeDoorOpen"},
      {"WeaponCabinet/Door", "VapenDoorOpen"},
      {"SkruvPlatta/Screw1", "Screw1Open"},
      {"SkruvPlatta/Screw2", "Screw2Open"},
      {"SkruvPlattaOutside/Screw1", "ELscrew"},
      {"SkruvPlattaOutside/Screw2", "ELscrew"},
      {"SkruvPlattaOutside/Screw3", "ELscrew"},
      {"SkruvPlattaOutside/Screw4", "ELscrew"},
      {"PlayHouseLucka", "openToyLock"},
      {"Spak", "Spak"},
      {"Sprint1Seat/Sprint1", "sprintAnim"},
      {"Sprint2Seat/Sprint2", "sprintAnim"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto* clips = at(c.path).getComponent<engine::ClipPlayer>();
    ASSERT_NE(clips, nullptr);
    EXPECT_NE(clips->clip(c.clip), nullptr) << "no " << c.clip;
  }
  for (const char* pin : {"Sprint1Seat/Sprint1", "Sprint2Seat/Sprint2"}) {
    auto* body = at(pin).getComponent<engine::RigidBody>();
    ASSERT_NE(body, nullptr) << pin;
    EXPECT_TRUE(body->isKinematic) << pin;
  }
}

// What the actions show waits hidden; what they hide stands; the playhouse door is no door
// until its padlock is off.
TEST_F(UseTargetsHouse, WhatTheActionsShowWaitsHiddenAndWhatTheyHideStands) {
  struct Case {
    const char* path;
    bool shown;
  };
  const Case cases[] = {
      {"AvklipptKabel", false},        {"AvklipptKabelCellar", false}, {"AvklipptKabelVind", false},
      {"KameraBroken", false},         {"ExtraLockHard/BatteryHolder/BatteryOnPlace", false},
      {"MelonInPlace", false},         {"PlayHouseLucka/Kugg1InPlace", false},
      {"PlayHouseLucka/Kugg2InPlace", false}, {"BrunnsvevInPlace", false},
      {"ExtraLockExtreme/ExtremeLockOn", true},
      {"ExtraLockExtreme/ExtremeLockOff", false}, {"LampaDoor1", true}, {"LampaDoor2", true},
      {"FanSpinn/FanCollider", true},  {"kamera", true}, {"KameraSeeTrigger", true},
      {"galler/GallerColliders", true}, {"GiljoCutArea", true}, {"Bom", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(at(c.path).activeSelf(), c.shown);
  }
  EXPECT_EQ(at("PlayhouseDoor/Door").tag(), "Untagged");
}

// Shut, the hatch hides the wire cutter behind it; "openToyLock" swings it aside, and the wire
// cutter is in aim.
TEST_F(UseTargetsHouse, TheToyHousesHatchSwingsOpenOntoTheWireCutter) {
  engine::SceneObject& cutter = object("Avbitare");
  lookFrom({30, 0, 33.2f}, middleOf(cutter));
  EXPECT_NE(nameOf(aimedAt()), "Avbitare") << "the shut hatch shows the wire cutter";
  play("PlayHouseLucka", "openToyLock");
  run(1.4);
  lookFrom({30, 0, 33.2f}, middleOf(cutter));
  EXPECT_EQ(nameOf(aimedAt()), "Avbitare");
}

// Knocked out, a pin slides 0.3 m up out of its hinge; once its body stops being kinematic (its
// own script does that a second later) it drops to the cell floor.
TEST_F(UseTargetsHouse, AKnockedOutPinSlidesUpOutOfItsHingeAndDropsOnceItsBodyLetsGo) {
  engine::SceneObject& pin = at("Sprint2Seat/Sprint2");
  const glm::vec3 seat = pin.transform().position();
  play("Sprint2Seat/Sprint2", "sprintAnim");
  run(1.0);
  EXPECT_NEAR(pin.transform().position().y - seat.y, 0.3f, 0.01f);
  pin.getComponent<engine::RigidBody>()->setKinematic(false);
  run(2.0);
  EXPECT_LT(pin.transform().position().y, kAtticFloor + 0.3f) << "the pin hangs on in the air";
}

// Each screw's clip turns the drawn screw and backs it out of the plate; its hit box holds still,
// and stays in aim, until the screw is taken away.
TEST_F(UseTargetsHouse, TheScrewsTurnOutOfTheirPlatesWhileTheirHitBoxesHoldStill) {
  struct Case {
    const char* path;
    const char* clip;
    float travel;
    glm::vec3 feet;
  };
  const Case cases[] = {
      {"SkruvPlatta/Screw1", "Screw1Open", 0.06f, {9.6f, kCellarFloor, 1.6f}},
      {"SkruvPlatta/Screw2", "Screw2Open", 0.06f, {9.6f, kCellarFloor, 1.6f}},
      {"SkruvPlattaOutside/Screw1", "ELscrew", 0.05f, {18.5f, 0, 21.6f}},
      {"SkruvPlattaOutside/Screw4", "ELscrew", 0.05f, {18.5f, 0, 21.6f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    engine::SceneObject& screw = at(c.path);
    engine::SceneObject& drawn = *screw.findChild("Screw");
    const glm::vec3 box = middleOf(screw);
    play(c.path, c.clip);
    run(0.15);
    EXPECT_GT(glm::dot(drawn.transform().forward(), screw.transform().forward()), 0.999f) << "turned off its axis";
    EXPECT_LT(glm::dot(drawn.transform().right(), screw.transform().right()), 0.0f) << "the screw did not turn";
    run(0.65);
    const glm::vec3 out = drawn.transform().position() - screw.transform().position();
    EXPECT_NEAR(glm::dot(out, screw.transform().forward()), c.travel, 1e-3f);
    EXPECT_LT(glm::distance(middleOf(screw), box), 1e-4f);
    lookFrom(c.feet, box);
    EXPECT_EQ(nameOf(aimedAt()), screw.name());
  }
}

// The extreme lock's lever hides behind the outside plate: while the plate hangs the aim meets
// the plate; once it has fallen, the lever, and its clip pulls it down by 70 degrees.
TEST_F(UseTargetsHouse, TheLeverComesIntoAimOnceTheOutsidePlateHasFallenAndPullsDown) {
  engine::SceneObject& lever = object("Spak");
  lookFrom({18.5f, 0, 21.6f}, middleOf(lever));
  EXPECT_EQ(nameOf(aimedAt()), "SkruvPlattaOutside");
  object("SkruvPlattaOutside").getComponent<engine::RigidBody>()->setKinematic(false);
  run(2.0);
  lookFrom({18.5f, 0, 21.6f}, middleOf(lever));
  EXPECT_EQ(nameOf(aimedAt()), "Spak");
  play("Spak", "Spak");
  run(0.8);
  const glm::vec3 arm = lever.transform().up();
  EXPECT_NEAR(glm::degrees(std::acos(arm.y)), 70.0f, 1.0f);
  EXPECT_GT(arm.z, 0.9f) << "pulled toward the yard, out of the wall";
}

// The broken camera swaps the bars' blocking from GallerColliders to galler's own colliders:
// either way, a player in the cell walking at the bars stays in the cell.
TEST_F(UseTargetsHouse, EitherSetOfTheBarsCollidersKeepsThePlayerInTheCell) {
  object("KameraSeeTrigger").setActive(false);
  engine::SceneObject& bars = object("galler");
  for (engine::Collider* own : bars.getComponents<engine::Collider>()) EXPECT_FALSE(own->enabled());
  for (bool swapped : {false, true}) {
    SCOPED_TRACE(swapped ? "the bars' own colliders" : "GallerColliders");
    if (swapped) {
      for (engine::Collider* own : bars.getComponents<engine::Collider>()) own->setEnabled(true);
      at("galler/GallerColliders").setActive(false);
    }
    for (float z : {8.0f, 11.8f}) {
      object("Player").transform().setPosition({6.5f, kAtticFloor + kStand, z});
      object("Player").transform().setRotation(engine::fromEuler({0.0f, 90.0f, 0.0f}));
      run(0.2);
      thumb_->steer({0.0f, 1.0f});
      run(1.5);
      thumb_->letGo();
      run(0.1);
      EXPECT_LT(object("Player").transform().position().x, 7.6f) << "walked through the bars at z " << z;
    }
  }
}

// The fan's collider alone closes the duct's mouth and hurts ("fanhurt"): hidden, as cutting the
// cable hides it, nothing stands in the mouth any more.
TEST_F(UseTargetsHouse, TheFansColliderAloneClosesTheDuctsMouth) {
  auto along = [&] {
    return physics().raycast({21.0f, 11.5f, 15.1f}, {-1.0f, 0.0f, 0.0f}, 2.0f,
                                                      engine::kAllLayers, engine::QueryTriggers::Ignore);
  };
  auto hit = along();
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "FanCollider");
  EXPECT_EQ(hit->object->tag(), "fanhurt");
  at("FanSpinn/FanCollider").setActive(false);
  run(0.1);
  hit = along();
  EXPECT_FALSE(hit) << "the duct's mouth is closed by " << hit->object->name();
}

}  // namespace
