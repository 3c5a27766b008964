// The crouch button on the player's fixture: a touch lifted on it crouches and the next stands,
// each press counted; a player crouched under something low stays crouched, while the catches'
// standUp() stands the player in every flag whatever is above.
#include <gtest/gtest.h>

#include "engine/assets/Picture.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "player/playerCrawl.h"
#include "tests/player/PlayerFixture.h"

namespace {

using player_fixture::PlayerHouse;

constexpr glm::vec2 kButton{640, 360};  // the button's centre, pixels

struct CrouchHouse : PlayerHouse {
  CrouchHouse() {
    driver.engine().addSystem<engine::UiSystem>();
    // Standing height as the game's player has it, the capsule's bottom on the floor.
    mover->height = brekka::playerCrawl::kStandHeight;
    mover->center = {0, 1.38f, 0};
    standPicture = &driver.engine().assets().add(std::make_unique<engine::Picture>("stand"));
    crouchPicture = &driver.engine().assets().add(std::make_unique<engine::Picture>("crouch"));
    build("CrouchButton", {0, 0, 0}, [&](engine::SceneObject& o) {
      image = &o.addComponent<engine::UiImage>();
      crawl = &o.addComponent<brekka::playerCrawl>();
      crawl->player = player;
      crawl->playerHead = &pivot->transform();
      crawl->soundHolder = soundHolder;
      crawl->button = image;
      crawl->standTexture = standPicture;
      crawl->crouchTexture = crouchPicture;
    });
    steps(2);
  }
  /// `count` fingers lifted on the button in one frame.
  void tap(int count = 1) {
    for (int f = 0; f < count; ++f) input.fingerDown(10 + f, kButton);
    steps(1);
    for (int f = 0; f < count; ++f) input.fingerUp(10 + f, kButton);
    steps(1);
  }
  glm::vec3 speeds() const { return {controller->forwardSpeed, controller->backwardSpeed, controller->sidestepSpeed}; }

  engine::UiImage* image = nullptr;
  brekka::playerCrawl* crawl = nullptr;
  const engine::Asset* standPicture = nullptr;
  const engine::Asset* crouchPicture = nullptr;
};

TEST(Crouch, EachTouchLiftedOnTheButtonCrouchesOrStands) {
  CrouchHouse h;
  EXPECT_EQ(h.image->sprite, h.standPicture);
  h.tap();
  EXPECT_TRUE(h.crawl->PlayerHukarSig);
  EXPECT_FLOAT_EQ(h.mover->height, 1.8f);
  EXPECT_EQ(h.speeds(), glm::vec3(1.0f));
  EXPECT_TRUE(h.controller->playerCrouch);
  EXPECT_EQ(h.pivot->transform().localPosition(), glm::vec3(0, 0.016f, 0));
  EXPECT_EQ(h.image->sprite, h.crouchPicture);
  // The capsule kept its bottom on the floor.
  EXPECT_NEAR(h.mover->center.y - 0.5f * h.mover->height, 0.0f, 1e-5f);

  h.tap();
  EXPECT_FALSE(h.crawl->PlayerHukarSig);
  EXPECT_FLOAT_EQ(h.mover->height, 2.76f);
  EXPECT_EQ(h.speeds(), glm::vec3(5.0f, 4.0f, 5.0f));
  EXPECT_EQ(h.pivot->transform().localPosition(), glm::vec3(0, 0.786f, 0));
  EXPECT_EQ(h.image->sprite, h.standPicture);

  // Two fingers lifted in one frame: down and up again.
  h.tap(2);
  EXPECT_FALSE(h.crawl->PlayerHukarSig);
  EXPECT_FLOAT_EQ(h.mover->height, 2.76f);
  // A touch lifted elsewhere does nothing; nor does one while the button is hidden.
  h.input.fingerDown(3, {100, 600});
  h.steps(1);
  h.input.fingerUp(3, {100, 600});
  h.steps(1);
  h.image->object().setActive(false);
  h.tap();
  EXPECT_FALSE(h.crawl->PlayerHukarSig);
}

TEST(Crouch, UnderSomethingLowThePlayerStaysCrouchedButACatchStandsThePlayerUp) {
  CrouchHouse h;
  h.tap();
  ASSERT_TRUE(h.crawl->PlayerHukarSig);
  h.box("LowCeiling", "Untagged", {0, 2.3f, 0}, {4, 0.2f, 4});
  h.steps(2);
  h.tap();
  EXPECT_TRUE(h.crawl->PlayerHukarSig) << "stood up into the ceiling";
  EXPECT_FLOAT_EQ(h.mover->height, 1.8f);
  EXPECT_EQ(h.speeds(), glm::vec3(1.0f));

  h.crawl->standUp();
  EXPECT_FALSE(h.crawl->PlayerHukarSig);
  EXPECT_FALSE(h.controller->playerCrouch);
  EXPECT_EQ(h.speeds(), glm::vec3(5.0f, 4.0f, 5.0f));
  EXPECT_EQ(h.pivot->transform().localPosition(), glm::vec3(0, 0.786f, 0));
  EXPECT_FLOAT_EQ(h.mover->height, 1.8f) << "the capsule cannot grow there";
}

}  // namespace
