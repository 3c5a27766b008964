/*
 * Tests how point lights reach the render world and how scene files set lights, ambient colour and
 * fog. The first test builds objects in code and watches the list of lights follow enabling,
 * activity and destruction. The others go through a fixture that registers the render types, adds
 * a RenderWorld and loads one scene from JSON text. A good scene must give no errors, and a bad
 * value must give exactly one, with the path of the field it came from.
 */
#include <gtest/gtest.h>

#include "engine/render/PointLight.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/RenderWorld.h"
#include "tests/engine/SceneFileFixture.h"
#include "tests/support/GlmExpect.h"

using engine::PointLight;
using engine::RenderWorld;
using engine::SceneObject;
using scene_fixture::joined;
using testing_support::FrameDriver;

TEST(RenderLight, ListedWhileEnabledOnActiveObjectsInCreationOrder) {
  FrameDriver driver;
  auto& world = driver.engine().addSystem<RenderWorld>();
  SceneObject& hall = driver.scene().create("hall");
  PointLight& a = hall.addComponent<PointLight>();
  // The first light made starts switched off, so that enabling it later shows whether the list
  // sorts by creation or merely appends.
  a.setEnabled(false);
  SceneObject& kitchen = driver.scene().create("kitchen");
  PointLight& b = kitchen.addComponent<PointLight>();
  SceneObject& lamp = driver.scene().create("lamp", &kitchen.transform());
  PointLight& c = lamp.addComponent<PointLight>();
  EXPECT_EQ(world.lights(), (std::vector<PointLight*>{&b, &c}));

  a.setEnabled(true);
  EXPECT_EQ(world.lights(), (std::vector<PointLight*>{&a, &b, &c})) << "creation order, not enable order";
  kitchen.setActive(false);
  EXPECT_EQ(world.lights(), (std::vector<PointLight*>{&a})) << "a parent switched off takes its child's light too";
  kitchen.setActive(true);
  kitchen.transform().setPosition({3, 2, 1});
  lamp.transform().setLocalPosition({0, 0.5f, 0});
  // The parent is neither turned nor scaled, so the positions simply add: (3, 2, 1) + (0, 0.5, 0)
  // = (3, 2.5, 1).
  EXPECT_TRUE(testing_support::near(c.position(), {3, 2.5f, 1})) << "shines from its object's world position";

  driver.scene().destroy(hall);
  EXPECT_EQ(world.lights(), (std::vector<PointLight*>{&b, &c}));
  driver.step();
  // The step lets the destroyed object be freed; the list must look the same before and after,
  // with no pointer to the dead light.
  EXPECT_EQ(world.lights(), (std::vector<PointLight*>{&b, &c}));
}

namespace {

// Types are registered and the RenderWorld added before any load, so the "light" and
// "renderSettings" blocks are known and have a world to act on.
struct LightScene : scene_fixture::Loaded {
  LightScene() {
    engine::registerRenderTypes(registry);
    world = &driver.engine().addSystem<RenderWorld>();
  }
  // Takes the objects as comma-separated JSON without the enclosing array, makes them the only
  // scene and loads it. An empty result means success.
  std::vector<engine::SceneError> load(const std::string& objects) {
    scenes({{"House", R"({"objects": [)" + objects + "]}"}});
    return loadNow("House");
  }
  RenderWorld* world = nullptr;
};

}  // namespace

TEST(RenderLight, SceneBlocksSetLightsAndTheScenesAmbientAndFog) {
  LightScene game;
  // The settings block below names no fog switch, so the load itself has to turn this off again.
  game.world->fog.enabled = true;  // left over from an earlier scene
  ASSERT_EQ(joined(game.load(R"(
    {"name": "Lamp", "transform": {"position": [1, 2, 3]},
     "light": {"color": [1, 0.8, 0.5], "intensity": 1.5, "range": 6}},
    {"name": "Settings", "renderSettings": {"ambient": [0.05, 0.05, 0.1], "fogEnd": 40}})")),
            "");
  const PointLight* lamp = game.find("Lamp")->getComponent<PointLight>();
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->color, glm::vec3(1, 0.8f, 0.5f));
  EXPECT_FLOAT_EQ(lamp->intensity, 1.5f);
  EXPECT_FLOAT_EQ(lamp->range, 6.0f);
  // The cast only matches the list's element type for the comparison; nothing is written through
  // it.
  EXPECT_EQ(game.world->lights(), (std::vector<PointLight*>{const_cast<PointLight*>(lamp)}));

  EXPECT_EQ(game.world->ambient, glm::vec3(0.05f, 0.05f, 0.1f));
  EXPECT_FALSE(game.world->fog.enabled) << "a field left out takes its default: no fog";
  EXPECT_FLOAT_EQ(game.world->fog.endDistance, 40.0f);

  // The settings apply as the scene loads; game code may change them from then on.
  game.world->ambient = {0.3f, 0.3f, 0.3f};
  // Settings applied again on each frame would overwrite the ambient colour set just above.
  game.driver.frames(3);
  EXPECT_EQ(game.world->ambient, glm::vec3(0.3f));
}

TEST(RenderLight, AmbientStaysAsItWasForASceneWithoutSettings) {
  LightScene game;
  // A value other than the default, so a load that reset the ambient colour would show.
  game.world->ambient = {0.1f, 0.2f, 0.3f};
  ASSERT_EQ(joined(game.load(R"({"name": "Empty"})")), "");
  EXPECT_EQ(game.world->ambient, glm::vec3(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(RenderWorld().ambient, RenderWorld::kDefaultAmbient);
}

TEST(RenderLight, ChecksRefuseValuesOutOfRange) {
  struct Case {
    std::string object;
    std::string path;
    std::string message;
  } cases[] = {
      {R"({"name": "L", "light": {"color": [1.5, 0, 0]}})", "objects[0].light.color", "from 0 to 1"},
      {R"({"name": "L", "light": {"color": [-0.1, 0, 0]}})", "objects[0].light.color", "from 0 to 1"},
      {R"({"name": "L", "light": {"color": [1, 1]}})", "objects[0].light.color", "expected"},
      {R"({"name": "L", "light": {"intensity": -1}})", "objects[0].light.intensity", "0 or more"},
      {R"({"name": "L", "light": {"range": 0}})", "objects[0].light.range", "above 0 metres"},
      {R"({"name": "L", "light": {"range": -2}})", "objects[0].light.range", "above 0 metres"},
      {R"({"name": "L", "light": {"radius": 2}})", "objects[0].light.radius", "unknown field"},
      {R"({"name": "S", "renderSettings": {"ambient": [0, 2, 0]}})", "objects[0].renderSettings.ambient", "from 0 to 1"},
      {R"({"name": "S", "renderSettings": {"fogStart": -1}})", "objects[0].renderSettings.fogStart", "0 metres or more"},
      {R"({"name": "S", "renderSettings": {"fogStart": 10, "fogEnd": 5}})", "objects[0].renderSettings.fogEnd",
       "not before fogStart"},
      {R"({"name": "S", "renderSettings": {"fogColor": [1, 1, 1, 3]}})", "objects[0].renderSettings.fogColor",
       "from 0 to 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    // A new engine for each case keeps the errors and settings of one scene out of the next.
    LightScene game;
    std::vector<engine::SceneError> errors = game.load(c.object);
    // Stops the test unless there is exactly one error, which also guards the errors[0] reads
    // below.
    ASSERT_EQ(errors.size(), 1u) << joined(errors);
    EXPECT_EQ(errors[0].path, c.path);
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
  }
}
