// The brain and the components it calls, as scene files and the scene checker see them.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/ContentSetup.h"
#include "enemy/EnemyAIBrekka.h"

namespace {

// Compares whole names, so "Nav1" is not found through "Nav16".
bool has(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// Looks the brain up in a registry filled the way the application fills it, then checks three
// things: its fields by name, the objects, tags and clips it declares as needed, and the defaults
// of a newly created instance.
TEST(BrainRegistration, EveryFieldAndWhatSheLooksUp) {
  engine::ComponentRegistry registry;
  app::registerAllComponentTypes(registry);
  const engine::ComponentType* brain = registry.find("EnemyAIBrekka");
  ASSERT_NE(brain, nullptr);
  // These names are a sample of the fields; the total further down covers the rest.
  for (const char* field : {"GameIsDone",
                            "brekkaEye",
                            "target",
                            "bedtargetTemp3",
                            "cartargetTemp",
                            "bedCam2",
                            "hidingInCar",
                            "playerInHole",
                            "bastuDoorCarv",
                            "StartbastuSafeTimer",
                            "playerPos",
                            "navComponent",
                            "number",
                            "speed",
                            "nav1",
                            "nav16",
                            "waypointStart",
                            "attackDistance",
                            "safeTimer",
                            "resetSafeTimer",
                            "BrekkaSearching",
                            "animationHolder",
                            "stopWalk",
                            "playerHidingInCoffinBackyard",
                            "playerGetCaught",
                            "playerFallDeath",
                            "doorRay",
                            "checkGround",
                            "stopSeeLockedDoor",
                            "gameController",
                            "bearTrapOrganic",
                            "bearTrapSP",
                            "soundHolder3",
                            "brekkaSounds",
                            "NPoints",
                            "seeStairs",
                            "ragdollSpawn",
                            "brekkaGoneExtremeShotText",
                            "brekkasVarSpeed",
                            "brekkasAnimSpeed",
                            "prisondoorClosed",
                            "BrekkaGonnaSmack",
                            "spiderIsDead",
                            "playerStartCar",
                            "brekkaEyeColorTimer",
                            "brekkaEyeColor",
                            "teddyMusicHolder",
                            "BrekkaHuntMusicHolder",
                            "timerBed",
                            "bastuTimer",
                            "bastuDoorTimer",
                            "bastuTimeOff"}) {
    EXPECT_NE(brain->field(field), nullptr) << field;
  }
  // Adding or removing a field changes this total even when the field is not in the list above, so
  // the number has to be updated together with the component.
  EXPECT_EQ(brain->fields.size(), 147u);
  for (int i = 1; i <= 16; ++i) EXPECT_TRUE(has(brain->needs.objects, "Nav" + std::to_string(i))) << i;
  EXPECT_TRUE(has(brain->needs.objects, "Player"));
  EXPECT_TRUE(has(brain->needs.objects, "Main Camera"));
  EXPECT_TRUE(has(brain->needs.tags, "noiseobject"));
  for (const char* clip : {"Walk", "idle", "Look", "lookBed", "arrowHit", "InnerdoorOpen", "InnerdoorLocked",
                           "SmallDoorOpen", "Garde1Open"}) {
    EXPECT_TRUE(has(brain->needs.clips, clip)) << clip;
  }
  // The instance comes straight from the registered type with no scene values applied, so the
  // checks below see the defaults in the code. The reference points into what defaults holds and
  // must not outlive it.
  auto defaults = brain->create();
  auto& fresh = static_cast<brekka::EnemyAIBrekka&>(*defaults);
  EXPECT_TRUE(fresh.waypointStart);
  EXPECT_FLOAT_EQ(fresh.bastuTimer, 15.0f);
  EXPECT_FLOAT_EQ(fresh.bastuDoorTimer, 20.0f);
}

// Runs the type's own check on hand-set values and expects a bad value to be reported under the
// name of the field that holds it.
TEST(BrainRegistration, RefusesANegativeTurnRateOrReach) {
  engine::ComponentRegistry registry;
  app::registerAllComponentTypes(registry);
  const engine::ComponentType* type = registry.find("EnemyAIBrekka");
  ASSERT_NE(type, nullptr);
  // A case gives the two values to set and the field expected to be reported for them.
  struct Case {
    const char* field;
    float speed;
    float reach;
  };
  // A refused case spoils one value and keeps the other at one that passes, so exactly one failure
  // is expected. NAN has its own case because it compares false with any number: a check written
  // as speed < 0 would let it through.
  for (const Case& c : {Case{"", 3.0f, 2.5f}, Case{"speed", -1.0f, 2.5f}, Case{"attackDistance", 3.0f, -0.5f},
                        Case{"speed", NAN, 2.5f}}) {
    auto component = type->create();
    auto& brain = static_cast<brekka::EnemyAIBrekka&>(*component);
    brain.speed = c.speed;
    brain.attackDistance = c.reach;
    engine::FieldChecks checks;
    type->check(brain, checks);
    // A case that names no field expects its values to pass. It must leave the loop here, since
    // there is no first failure to read below.
    if (*c.field == '\0') {
      EXPECT_TRUE(checks.failures.empty());
      continue;
    }
    // This has to be an ASSERT: with an empty failure list, the next line would read past its end.
    ASSERT_EQ(checks.failures.size(), 1u) << c.field;
    EXPECT_EQ(checks.failures[0].field, c.field);
  }
}

// The components that later work fills in exist under their names with the fields she uses.
TEST(BrainRegistration, TheComponentsSheCallsAreRegistered) {
  engine::ComponentRegistry registry;
  app::registerAllComponentTypes(registry);
  // The three eye components are separate types, so lookAtBrekka is checked on each; a missing
  // type stops the test before its null pointer is used.
  for (const char* eyes : {"bedEyes", "bedEyes2", "bedEyes3"}) {
    const engine::ComponentType* type = registry.find(eyes);
    ASSERT_NE(type, nullptr) << eyes;
    EXPECT_NE(type->field("lookAtBrekka"), nullptr) << eyes;
  }
  // For these three, being registered under the name is all that is checked, not their fields.
  for (const char* type : {"soundEffectsBeds", "playerCaughtUnderBed", "furnitureControlls"}) {
    EXPECT_NE(registry.find(type), nullptr) << type;
  }
}

}  // namespace
