// The sight components as scene files and the scene checker see them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ContentSetup.h"
#include "enemy/EnemyEye.h"
#include "enemy/camLampBlink.h"
#include "enemy/cameraSeeTrigger.h"

namespace {

using Names = std::vector<std::string>;

// Compares what the registry holds for the sight components with fixed expectations: first each
// type's field names and the objects, tags and clips it says it needs, then the values of newly
// created components. Both tests fill a registry of their own through the app's registration call,
// so they check the real registration without a scene or an engine.
TEST(SightRegistration, EveryTypeWithAllItsFieldsInOrderAndWhatItLooksUp) {
  engine::ComponentRegistry registry;
  app::registerAllComponentTypes(registry);
  struct Case {
    const char* type;
    Names fields;
    Names objects;
    Names tags;
    Names clips;
  };
  const Case cases[] = {
      {"EnemyEye", {"layerMask", "myTransform", "target", "cam", "brekka", "seeRange", "playerCrouch"}, {}, {}, {}},
      {"brekkaSeePlayerTrigger", {"brekka"}, {}, {"Player"}, {}},
      {"cameraSeeTrigger",
       {"noiceObject1", "noiceObject2", "noiceObject3", "noiceObject4", "camSee", "camActivated", "doorClosed",
        "Brekka", "player", "doorTrigger", "planka1", "planka2", "planka3", "cameraAlarm", "prisonDoor"},
       {"PlankaVind", "PlankaVind2", "PlankaVind3"},
       {"Player", "brekka"},
       {"prisondoorClose"}},
      {"camLampBlink", {"startBlink", "soundOff", "red", "grey", "pipljud"}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const engine::ComponentType* type = registry.find(c.type);
    // Ends the test on an unregistered name, because the lines below read through the pointer.
    ASSERT_NE(type, nullptr);
    Names fields;
    for (const engine::FieldInfo& field : type->fields) fields.push_back(field.name);
    // Comparing whole lists catches a missing, extra or reordered field alike.
    EXPECT_EQ(fields, c.fields);
    // An empty expected list is a check too: the type must then declare no needs of that kind.
    EXPECT_EQ(type->needs.objects, c.objects);
    EXPECT_EQ(type->needs.tags, c.tags);
    EXPECT_EQ(type->needs.clips, c.clips);
  }
}

TEST(SightRegistration, DefaultsAreTheGameStartingValues) {
  engine::ComponentRegistry registry;
  app::registerAllComponentTypes(registry);
  auto eye = registry.find("EnemyEye")->create();
  // The value before start, which inverts it. The cast relies on the registry creating the type
  // that belongs to the name.
  EXPECT_EQ(static_cast<brekka::EnemyEye&>(*eye).layerMask, 1024);
  EXPECT_FLOAT_EQ(static_cast<brekka::EnemyEye&>(*eye).seeRange, 200.0f);
  auto camera = registry.find("cameraSeeTrigger")->create();
  const auto& cam = static_cast<brekka::cameraSeeTrigger&>(*camera);
  EXPECT_FALSE(cam.camSee || cam.camActivated || cam.doorClosed);
  auto lamp = registry.find("camLampBlink")->create();
  const auto& blink = static_cast<brekka::camLampBlink&>(*lamp);
  EXPECT_FALSE(blink.startBlink || blink.soundOff);
}

}  // namespace
