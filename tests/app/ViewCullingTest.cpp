// What the 3D pass skips: renderers outside the view or under the fog, lights that cannot reach.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "app/ViewCulling.h"
#include "engine/core/Math.h"

namespace {

// A camera at the origin looking along +z, 60 degrees high, 16:9, clipping at 0.1 and 50 m.
app::ViewFrustum frustum() {
  engine::CameraView view;
  view.farClip = 50.0f;
  return app::ViewFrustum(engine::projectionMatrix(view) * engine::viewMatrix(view));
}

TEST(ViewCulling, TheFrustumSeesWhatIsInsideOrTouchesIt) {
  struct Case {
    const char* what;
    glm::vec3 centre;
    float radius;
    bool seen;
  };
  const Case cases[] = {
      {"straight ahead", {0, 0, 10}, 0.5f, true},
      {"behind the camera", {0, 0, -10}, 0.5f, false},
      {"behind, but big enough to reach round the camera", {0, 0, -1}, 2.0f, true},
      {"far off to the left", {-30, 0, 10}, 1.0f, false},
      // At 10 m the view is 10.26 m wide to each side.
      {"just outside the left edge, its edge inside", {-11.5f, 0, 10}, 1.5f, true},
      {"outside the left edge by more than its radius", {-13.0f, 0, 10}, 1.5f, false},
      {"above the top edge", {0, 12, 10}, 1.0f, false},
      {"beyond the far clip", {0, 0, 60}, 5.0f, false},
      {"across the far clip", {0, 0, 52}, 5.0f, true},
  };
  const app::ViewFrustum f = frustum();
  for (const Case& c : cases) EXPECT_EQ(f.sees({c.centre, c.radius}), c.seen) << c.what;
}

TEST(ViewCulling, WorldSphereGrowsWithTheLargestScaleAndFollowsThePosition) {
  glm::mat4 model = glm::translate(glm::mat4(1.0f), {3, 1, 2}) * glm::scale(glm::mat4(1.0f), {1, 4, 0.5f});
  app::BoundingSphere s = app::worldSphere(0.5f, model);
  EXPECT_EQ(s.centre, glm::vec3(3, 1, 2));
  EXPECT_FLOAT_EQ(s.radius, 2.0f);
}

TEST(ViewCulling, OnlyWhatLiesWhollyBeyondTheFogsEndIsHidden) {
  const glm::vec3 eye{0, 0, 0};
  EXPECT_FALSE(app::beyondFog({{0, 0, 30}, 1.0f}, eye, 34.0f));
  EXPECT_FALSE(app::beyondFog({{0, 0, 36}, 3.0f}, eye, 34.0f)) << "its near side is still in the fog";
  EXPECT_TRUE(app::beyondFog({{0, 0, 40}, 3.0f}, eye, 34.0f));
}

TEST(ViewCulling, ASurfaceIsLitOnlyByTheLightsThatReachItInTheirOrder) {
  const std::vector<app::SceneLight> lights = {
      {{0, 0, 0}, {1, 1, 1}, 5.0f},   // reaches: 4 m away, range 5
      {{20, 0, 0}, {1, 0, 0}, 5.0f},  // too far: 16 m beyond its range
      {{9, 0, 0}, {0, 1, 0}, 3.0f},   // reaches the sphere's edge only: 5 m < 3 + 2.5
      {{4, 6, 0}, {0, 0, 1}, 6.5f},   // reaches: 6 m < 6.5 + 2.5
  };
  const app::BoundingSphere wall{{4, 0, 0}, 2.5f};
  std::vector<app::SceneLight> lit = app::lightsReaching(lights, wall, 8);
  ASSERT_EQ(lit.size(), 3u);
  EXPECT_EQ(lit[0].color, glm::vec3(1, 1, 1));
  EXPECT_EQ(lit[1].color, glm::vec3(0, 1, 0));
  EXPECT_EQ(lit[2].color, glm::vec3(0, 0, 1));
  EXPECT_EQ(app::lightsReaching(lights, wall, 2).size(), 2u) << "at most as many as asked for";
}

}  // namespace
