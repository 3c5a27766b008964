// The caught component and the components it calls are registered with every field, their
// lookups named, and a negative turning rate refused.

#include <gtest/gtest.h>

#include "app/ContentSetup.h"

#include <string>
#include <vector>

#include "day_cycle/DayCycleTypes.h"
#include "day_cycle/playerCaught.h"
#include "engine/scene/ComponentRegistry.h"

namespace {

// Returns the names in the order they were registered. The lookup result is used unchecked, so the
// type must be known to be registered before this is called.
std::vector<std::string> fieldsOf(const engine::ComponentRegistry& registry, const std::string& type) {
  std::vector<std::string> names;
  for (const engine::FieldInfo& f : registry.find(type)->fields) names.push_back(f.name);
  return names;
}

// The lists are compared as whole vectors, so a field that is missing, added, renamed or moved
// fails the test. A new field on one of these types must be entered here at its place in the
// registration order.
TEST(CaughtRegistrationTest, EveryTypeHasAllItsFields) {
  engine::ComponentRegistry registry;
  app::registerAllComponentTypes(registry);
  struct Case {
    std::string type;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"playerCaught",
       {"Death",        "brekkaTakePlayer", "brekka",          "brekkaEye",   "playerEye",     "speed",
        "joystick",     "swipe",            "duckaKnapp",      "optionButton", "trapButton",   "trapBar",
        "bedButton1",   "bedButton2",       "bedButton3",      "CoffinButton1", "CoffinButton2", "CarButton",
        "removeBar",    "playerHukaKnapp",  "footstepScriptHolder", "player", "dooropener",     "seeHolder",
        "playerStop",   "playerStopscript", "MainCam",         "startFOV",    "stopFOV",       "soundHolder",
        "soundPlaying", "gameController"}},
      {"playerInBeartrap",
       {"bloodScreen", "bloodScreenHit", "bloodScreenBiten", "bloodScreenTexture", "bloodScreenHitTexture",
        "bloodScreenBitenTexture", "bloodON", "bloodHitON", "bloodBitenON"}},
      {"openDoors",
       {"layerMask", "brekka", "gameController", "openDoorButton", "doorRay", "openTheDoor", "playerTaken",
        "footstepScriptHolder", "microSparks", "microDoor", "fingerFan", "giljotinLjud", "doorLockedLjud",
        "secretDoorButton", "garagePortSound", "bakluckaLocked", "brokenCarDoor", "switchOnOff", "bastuBomNer",
        "bokhyllaLjud", "crowAttack", "burDoor", "moveGaller", "playSound", "bloodScreenHolder", "playerFanHurt",
        "garageportLock", "garageportAnimHolder", "carSensorFront", "needCarkeyText", "garageportLockedText",
        "textTimerOnOff", "textTimer", "canJumpOut", "canJumpIn", "winController", "checkPcrouch", "giljotin",
        "secretDoor", "secretDoorTrigger", "bastuSpak", "bastuSteam", "bastuBom", "bastuDoor", "bastuDoorCarv",
        "noiceObjectBastu", "tavelspak", "bokhylla", "playerTrySteal", "Crow"}},
      {"InventoryController", {"handHolder", "MaybeUsePlanksText", "textTimerOnOff", "textTimer"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // An ASSERT rather than an EXPECT, because fieldsOf() on the next line would dereference a
    // null type.
    ASSERT_NE(registry.find(c.type), nullptr);
    EXPECT_EQ(fieldsOf(registry, c.type), c.fields);
  }
  // The pick-up dispatcher's whole table is the items tests'; here, the flags the sequences set.
  for (const char* field : {"playerTaken", "playerInPrison", "dropObject"}) {
    // Only the presence of these three names is checked, so other fields of the type can change
    // without touching this test.
    EXPECT_NE(registry.find("pickUp")->field(field), nullptr) << field;
  }
  // The needs name what the type looks up by name in the content. Both lists are compared exactly,
  // so a second looked-up object or clip has to be added here as well.
  const engine::ContentNeeds& needs = registry.find("playerCaught")->needs;
  EXPECT_EQ(needs.objects, std::vector<std::string>{"Main Camera"});
  EXPECT_EQ(needs.clips, std::vector<std::string>{"PlayerDie"});
}

// Registers only this one type and runs the check stored with it on a component built by hand,
// with no scene or engine.
TEST(CaughtRegistrationTest, ANegativeTurningRateIsRefused) {
  engine::ComponentRegistry registry;
  brekka::playerCaught::registerType(registry);
  const engine::ComponentType* type = registry.find("playerCaught");
  // Zero is the boundary and is accepted: -0.5 gives one failure, 0 and 3 give none.
  for (float speed : {-0.5f, 0.0f, 3.0f}) {
    SCOPED_TRACE(speed);
    brekka::playerCaught caught;
    caught.speed = speed;
    engine::FieldChecks checks;
    type->check(caught, checks);
    // The exact count is asserted first, so the element read below exists whenever the list is not
    // empty.
    ASSERT_EQ(checks.failures.size(), speed < 0.0f ? 1u : 0u);
    if (!checks.failures.empty()) {
      EXPECT_EQ(checks.failures[0].field, "speed");
    }
  }
}

}  // namespace
