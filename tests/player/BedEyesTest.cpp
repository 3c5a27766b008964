// The under-bed views: each starts at its bed's angle and finds its own camera's touch look by
// name; once she is found looking, the view turns to her at its speed and the touch look stops.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "player/CameraFollowExample.h"
#include "player/bedEyes.h"
#include "tests/support/FrameDriver.h"

namespace {

constexpr double kFps = 50.0;

template <typename Eyes>
struct BedView {
  explicit BedView(std::string_view camera) {
    auto& s = driver.scene();
    s.beginBuild();
    her = &s.create("Brekka").transform();
    her->setPosition({0, 0, 5});  // straight ahead of a camera that faces +z
    engine::SceneObject& cam = s.create(std::string(camera));
    look = &cam.addComponent<brekka::CameraFollowExample>();
    eyes = &cam.addComponent<Eyes>();
    eyes->brekka = her;
    eyes->speed = 1.0f;
    s.endBuild();
    driver.step();
  }
  glm::vec3 facing() const { return engine::forward(eyes->transform().rotation()); }

  testing_support::FrameDriver driver{kFps};
  engine::Transform* her = nullptr;
  brekka::CameraFollowExample* look = nullptr;
  Eyes* eyes = nullptr;
};

TEST(BedEyes, EachViewStartsAtItsBedsAngleAndFindsItsCameraByName) {
  BedView<brekka::bedEyes> one("BedCam1");
  BedView<brekka::bedEyes3> three("BedCam3");
  EXPECT_NEAR(engine::deltaAngle(engine::toEuler(one.eyes->transform().localRotation()).y, -90.0f), 0.0f, 1e-3f);
  EXPECT_NEAR(engine::deltaAngle(engine::toEuler(three.eyes->transform().localRotation()).y, 270.0f), 0.0f, 1e-3f);
  EXPECT_EQ(one.eyes->playerStopscript.get(), one.look);
  EXPECT_EQ(three.eyes->playerStop.get(), &three.look->object());
  // Another bed's camera is not this one's.
  BedView<brekka::bedEyes2> wrong("BedCam1");
  EXPECT_EQ(wrong.eyes->playerStop.get(), nullptr);
}

TEST(BedEyes, FoundTheViewTurnsToHerAtItsSpeedAndTheTouchLookStops) {
  BedView<brekka::bedEyes> v("BedCam1");  // facing -x; she stands at +z, a quarter turn away
  v.driver.frames(10);
  EXPECT_TRUE(v.look->enabled()) << "nothing turns before she looks";
  EXPECT_NEAR(v.facing().x, -1.0f, 1e-4f);

  v.eyes->lookAtBrekka = true;
  v.driver.frames(25);  // half a second at 1 radian a second
  const glm::vec3 toHer{0, 0, 1};
  EXPECT_NEAR(std::acos(glm::dot(v.facing(), toHer)), std::numbers::pi_v<float> / 2 - 0.5f, 0.03f);
  EXPECT_FALSE(v.look->enabled());
  v.driver.frames(75);
  EXPECT_NEAR(glm::dot(v.facing(), toHer), 1.0f, 1e-4f);
}

}  // namespace
