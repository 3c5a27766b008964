/*
 * Checks how scene lights are picked for drawing, in two halves: ranking a plain list of lights
 * against a camera position, and gathering that list from the point lights of a running engine.
 * The first test needs no engine; the second builds scene objects through a frame driver and reads
 * them back through the render world.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/SceneLights.h"
#include "engine/render/PointLight.h"
#include "engine/render/RenderWorld.h"
#include "tests/support/FrameDriver.h"

using app::SceneLight;

namespace {

// The lights' x positions, which name them in these tests.
std::vector<float> xs(const std::vector<SceneLight>& lights) {
  std::vector<float> out;
  for (const SceneLight& l : lights) out.push_back(l.position.x);
  return out;
}

// With the camera at the origin, a light's distance is simply |x|.
SceneLight at(float x, float range) { return {{x, 0, 0}, {1, 1, 1}, range}; }

}  // namespace

TEST(SceneLights, KeepTheLightsWhoseReachIsNearestTheCamera) {
  // Distance minus range alone can't explain the fourth case: it gives 6 - 10 = -4 and 2 - 5 = -3,
  // yet 2 is expected first. Lights that reach the camera tie, and distance decides.
  struct Case {
    const char* what;
    std::vector<SceneLight> lights;
    std::size_t count;
    std::vector<float> expected;
  } cases[] = {
      {"nearest first", {at(9, 1), at(3, 1), at(6, 1)}, 8, {3, 6, 9}},
      {"only as many as the shader takes", {at(9, 1), at(3, 1), at(6, 1), at(-2, 1)}, 2, {-2, 3}},
      {"a wide light the camera stands in beats a small one beside it", {at(2, 0.5f), at(6, 10)}, 1, {6}},
      {"within reach of both, the nearer one first", {at(6, 10), at(2, 5)}, 2, {2, 6}},
      {"equals keep the scene's order", {at(4, 1), at(-4, 1), at(4, 1)}, 3, {4, -4, 4}},
      {"no lights, none", {}, 8, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(xs(app::nearestLights(c.lights, {0, 0, 0}, c.count)), c.expected) << c.what;
  }
}

TEST(SceneLights, TakeTheListedLightsThatGiveLightWithTheirIntensity) {
  testing_support::FrameDriver driver;
  auto& world = driver.engine().addSystem<engine::RenderWorld>();
  auto light = [&](const char* name, float x, glm::vec3 color, float intensity) -> engine::PointLight& {
    engine::SceneObject& o = driver.scene().create(name);
    o.transform().setPosition({x, 1, 0});
    auto& l = o.addComponent<engine::PointLight>();
    l.color = color;
    l.intensity = intensity;
    l.range = 4;
    return l;
  };
  light("warm", 1, {1, 0.5f, 0.25f}, 2);
  light("off", 2, {1, 1, 1}, 0);
  light("black", 3, {0, 0, 0}, 1);
  light("switched", 4, {1, 1, 1}, 1).setEnabled(false);
  std::vector<SceneLight> lights = app::sceneLights(world);
  // Stops here on a wrong count, so lights[0] is never read from an empty list.
  ASSERT_EQ(lights.size(), 1u);
  EXPECT_EQ(lights[0].position, glm::vec3(1, 1, 0));
  // Colour times intensity: {1, 0.5, 0.25} * 2.
  EXPECT_EQ(lights[0].color, glm::vec3(2, 1, 0.5f));
  EXPECT_FLOAT_EQ(lights[0].range, 4.0f);
}
