// Brekka's navigation over the upper floor of the shipped house: from her patrol point Nav13 on
// the upper corridor, her mesh reaches into every room of the floor, the spots beside its two beds
// and up the attic stairs, each path ending where it was asked to go (a point that snaps to the
// floor below or to the corridor outside a walled-off room fails).

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavigationWorld.h"

namespace {

struct Destination {
  std::string what;
  glm::vec3 point;
};

class UpperFloorNavigation : public testing::Test {
 protected:
  void SetUp() override {
    app::Options options;
    options.content = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";
    options.seed = 7;
    std::ostringstream err;
    game_ = app::GameSession::start(options, app::Backends::Headless, err);
    ASSERT_TRUE(game_) << err.str();
    nav_ = game_->engine.system<engine::NavigationWorld>();
    ASSERT_NE(nav_, nullptr);
    ASSERT_TRUE(nav_->lastBake().ok) << nav_->lastBake().error;
  }

  glm::vec3 positionOf(const std::string& name) {
    engine::SceneObject* object = game_->engine.scene().find(name);
    EXPECT_NE(object, nullptr) << name << " is not in the scene";
    return object ? object->transform().position() : glm::vec3(0.0f);
  }

  std::unique_ptr<app::GameSession> game_;
  engine::NavigationWorld* nav_ = nullptr;
};

TEST_F(UpperFloorNavigation, FromNav13SheReachesEveryRoomTheBedSpotsAndTheAtticStairs) {
  const glm::vec3 from = positionOf("Nav13");
  const std::vector<Destination> destinations{
      {"bedroom 2", {5.0f, 5.2f, 5.0f}},
      {"nursery", {15.0f, 5.2f, 5.5f}},
      {"brekka's bedroom", {24.0f, 5.2f, 3.0f}},
      {"study", {6.0f, 5.2f, 14.5f}},
      {"sewing room", {16.5f, 5.2f, 14.0f}},
      {"attic stair room", {25.5f, 5.2f, 16.0f}},
      {"the attic stairs, half way up", {30.925f, 7.56f, 16.25f}},
      {"the attic stairs, near the top", {30.925f, 9.88f, 13.6f}},
      {"Bed2Spot", positionOf("Bed2Spot")},
      {"Bed3Spot", positionOf("Bed3Spot")},
  };
  for (const Destination& to : destinations) {
    SCOPED_TRACE(to.what);
    engine::NavPath path = nav_->findPath(from, to.point);
    ASSERT_EQ(path.status, engine::NavPathStatus::Complete) << "no way from Nav13";
    ASSERT_FALSE(path.corners.empty());
    const glm::vec3 end = path.corners.back();
    EXPECT_LT(glm::distance(glm::vec2(end.x, end.z), glm::vec2(to.point.x, to.point.z)), 0.3f)
        << "the path ends at (" << end.x << ", " << end.y << ", " << end.z << ")";
    EXPECT_NEAR(end.y, to.point.y, 0.3f) << "the path ends on another floor";
    EXPECT_LT(path.length(), 60.0f) << "a roundabout way";
  }
}

}  // namespace
