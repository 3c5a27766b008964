// The player's components in the registry: every field by its name, the checks that refuse
// unusable values, the names they look up; and a controller the scene left unwired.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "day_cycle/DayCycleTypes.h"
#include "engine/scene/ComponentRegistry.h"
#include "player/FootstepScript.h"
#include "player/PlayerTypes.h"
#include "player/houseRoom.h"
#include "tests/player/PlayerFixture.h"

namespace {

// Every Registry test starts from a new registry filled by the two register calls in the
// constructor, then reads it back by type name or from a component instance. The field lists come
// through fieldsOf, the content names straight from a type's needs, and refused values through
// failures, which runs the type's own check on a component that belongs to no scene. The expected
// names are literals, so renaming, adding or reordering a registered field has to be matched here.
// PlayerUnwired leaves the registry aside and runs a controller for a few real frames instead.
struct Registry : ::testing::Test {
  Registry() {
    // The registry member is declared further down but is already constructed when this body runs,
    // so it can be filled here.
    brekka::registerPlayerTypes(registry);
    brekka::registerDayCycleTypes(registry);
  }
  // Returns the names in the order the type lists them. An unknown type gives an empty list, just
  // like a registered type without fields, so callers must test find first.
  std::vector<std::string> fieldsOf(const std::string& type) const {
    std::vector<std::string> names;
    if (const engine::ComponentType* t = registry.find(type)) {
      for (const auto& f : t->fields) names.push_back(f.name);
    }
    return names;
  }
  // Returns the refused fields in the order the check reported them. The list is also empty when
  // the type is unregistered or has no check, so each test of an accepted value is paired with one
  // that must be refused.
  std::vector<std::string> failures(const engine::Component& component) const {
    engine::FieldChecks checks;
    const engine::ComponentType* type = registry.typeOf(component);
    if (type && type->check) type->check(component, checks);
    std::vector<std::string> fields;
    for (const auto& f : checks.failures) fields.push_back(f.field);
    return fields;
  }
  engine::ComponentRegistry registry;
};

using Names = std::vector<std::string>;

}  // namespace

// The six hide buttons share one shape: the view rig is "underBed" for the beds, "inCoffin" for the
// rest, and the coffins add their lid.
Names hidingButton(const std::string& rig, const Names& extra) {
  // The rig is a field name, not a value, and always comes third. With "inCoffin" and the three
  // lid names the result has 17 + 3 = 20 entries, the lid last.
  Names fields{"player",  "brekka",         rig,         "underBedCam",       "PlayerHiding",
               "joystick", "crouchButton",  "dropButtonHolder", "shootButtonHolder", "shootGunButtonHolder",
               "pickupButton", "openDoorButton", "mittenRing", "soundHolder",   "hideTexture",
               "UnhideTexture", "button"};
  fields.insert(fields.end(), extra.begin(), extra.end());
  return fields;
}

TEST_F(Registry, EveryTypeHasAllItsFieldsInOrder) {
  const Names eyes{"lookAtBrekka", "brekka", "speed", "playerStop", "playerStopscript"};
  const Names lid{"coffinLock", "lockRotXNer", "lockRotXUpp"};
  struct Case {
    const char* type;
    Names fields;
  };
  const Case cases[] = {
      {"FPSControllerNEW",
       {"moveTouchPad", "rotateTouchPad", "cameraPivot", "forwardSpeed", "backwardSpeed", "sidestepSpeed",
        "jumpSpeed", "inAirMultiplier", "rotationSpeed", "tiltPositiveYAxis", "tiltNegativeYAxis",
        "tiltXAxisMinimum", "thisTransform", "character", "velocity", "canJump", "footstepScriptHolder",
        "headBobAnimHolder", "day2", "day3", "playerCrouch", "PlayerIsGrounded", "fallTimerStarted", "timeInAir",
        "soundHolder", "FallsoundHolder", "brekka", "Player", "checkGround"}},
      {"CameraFollowExample", {"PitchSpeed", "YawSpeed", "player", "playerHead", "rotationx", "playerActive"}},
      {"Footsteps",
       {"footstepConcrete", "footstepConcreteSticky", "footstepGrus", "footstepWater", "isWalking", "walkGrus",
        "walkWater", "headBob", "day2", "day3"}},
      {"InputController", {"footstepScriptHolder"}},
      {"FootstepScript", {"footstepConcrete", "step", "startWalking", "audioStepLengthWalk"}},
      {"playerFallingSound", {"fallWindSound", "soundPlaying", "fadingSound"}},
      {"stratFallTimer", {"player", "Sound1", "Sound2"}},
      {"playerLandBR", {"soundHolder"}},
      {"houseRoom", {"room"}},
      {"playerRoom", {}},
      {"playerCrawl", {"player", "playerHead", "soundHolder", "PlayerHukarSig", "standTexture", "crouchTexture", "button"}},
      {"bedEyes", eyes},
      {"bedEyes2", eyes},
      {"bedEyes3", eyes},
      {"bedButton", hidingButton("underBed", {})},
      {"bedButton2", hidingButton("underBed", {})},
      {"bedButton3", hidingButton("underBed", {})},
      {"coffinButton", hidingButton("inCoffin", lid)},
      {"coffinButtonBackyard", hidingButton("inCoffin", lid)},
      {"insideCarButton", hidingButton("inCoffin", {})},
      {"bedTrigger", {"button"}},
      {"crawlHoleTrigger", {"brekka", "brekkaEyes", "crouchButton"}},
      {"crawlVentilTrumma", {"brekka", "brekkaEyes", "crouchButton"}},
      {"hideTrigger", {"brekka"}},
      {"hideCrouchButton", {"crouchButton"}},
      {"gardeTrigger", {"brekka"}},
      {"soundEffectsBeds", {"PCaught"}},
      {"PlayerWindowController",
       {"player", "brekka", "window", "camIndoor", "camOutdoor", "PlayerOutPos", "PlayerInPos", "crouchButton",
        "holeCollider", "SoundOut", "SoundIn"}},
      {"CanJumpOut", {"player"}},
      {"CanJumpIn", {"player"}},
  };
  // Whole lists are compared, so a missing, extra, renamed or swapped field fails, and the trace
  // tells which type it was.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Without this, an unregistered playerRoom would pass, since its expected list is empty too. A
    // failure ends the test, leaving later types unchecked.
    ASSERT_NE(registry.find(c.type), nullptr);
    EXPECT_EQ(fieldsOf(c.type), c.fields);
  }
}

TEST_F(Registry, TheContentContractNamesWhatTheyLookUpAndPlay) {
  // The parentheses keep the macro from splitting the braced list at its commas; a list of one
  // name needs none.
  EXPECT_EQ(registry.find("PlayerWindowController")->needs.clips,
            (Names{"WindowOpenClose", "CamInToOut", "CamOutToIn"}));
  const engine::ContentNeeds& controller = registry.find("FPSControllerNEW")->needs;
  // "PlayerSpawn" is optional (the player stays put without it), so no scene must provide it.
  EXPECT_EQ(controller.objects, Names{});
  EXPECT_EQ(controller.tags, (Names{"grus", "golv"}));
  EXPECT_EQ(controller.clips, (Names{"HeadBobAnimation", "HeadBobAnimation2", "HeadBobAnimation3"}));
  // Footsteps needs the same three head-bob clips as the controller, plus the hurt clip.
  EXPECT_EQ(registry.find("Footsteps")->needs.clips,
            (Names{"HeadBobAnimation", "HeadBobAnimation2", "HeadBobAnimation3", "playerHurt"}));
  EXPECT_EQ(registry.find("stratFallTimer")->needs.tags, Names{"Player"});
  EXPECT_EQ(registry.find("playerLandBR")->needs.tags, Names{"Player"});
}

TEST_F(Registry, ChecksRefuseValuesTheRulesCannotUse) {
  brekka::FPSControllerNEW controller;
  EXPECT_EQ(failures(controller), Names{}) << "the defaults are sound";
  // Three bad values at once show that the check carries on after its first refusal.
  controller.tiltPositiveYAxis = 1.0f;
  controller.tiltNegativeYAxis = 0.0f;
  controller.tiltXAxisMinimum = 1.5f;
  EXPECT_EQ(failures(controller), (Names{"tiltPositiveYAxis", "tiltNegativeYAxis", "tiltXAxisMinimum"}));

  brekka::FootstepScript script;
  EXPECT_EQ(failures(script), Names{});
  script.audioStepLengthWalk = -0.1f;
  EXPECT_EQ(failures(script), Names{"audioStepLengthWalk"});

  // Unlike the two components above, a new volume is refused until its room is set.
  brekka::houseRoom volume;
  EXPECT_EQ(failures(volume), Names{"room"}) << "a room volume names its room";
  volume.room = "hall";
  EXPECT_EQ(failures(volume), Names{});
}

TEST(PlayerUnwired, AControllerWithoutReferencesStandsStill) {
  testing_support::FrameDriver driver{50.0};
  driver.engine().addSystem<engine::Input>();
  driver.engine().addSystem<engine::PhysicsWorld>();
  engine::SceneObject& player = driver.scene().create("Player");
  auto& controller = player.addComponent<brekka::FPSControllerNEW>();
  // Five frames at 50 a second are 0.1 s of updates with no stick, pivot or ground probe assigned.
  driver.frames(5);
  // The test never sets this field, so the controller must have filled it in itself.
  EXPECT_EQ(controller.thisTransform, &player.transform());
  // The comparison is exact and the scene has no floor, so even a slight fall would fail it.
  EXPECT_EQ(player.transform().position(), glm::vec3(0.0f));
}
