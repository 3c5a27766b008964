// Picking up and putting down in the shipped game scene, headless at 60 frames a second: the
// player, put before the living room's fireplace, aims at a vase on the mantelpiece, takes it
// with the pick-up button, holds it, and puts it down with the drop button, where it falls and
// calls Brekka.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/ui/UiImage.h"
#include "items/pickUp.h"
#include "player/CameraFollowExample.h"
#include "tests/app/ShippedGame.h"
#include "tests/support/JournalTexts.h"

namespace {

using Lines = std::vector<std::string>;

class PickUpHouse : public shipped_game::ShippedHouse {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ShippedHouse::SetUp());
    ASSERT_NO_FATAL_FAILURE(wakeUp());
    testing_support::journalTexts(engine());
  }
  /// Puts the player on the floor at `feet`, facing `yaw` and looking `pitch` degrees up.
  void putPlayer(glm::vec3 feet, float yaw, float pitch) {
    object("Player").transform().setPosition(feet + glm::vec3(0.0f, 1.46f, 0.0f));
    object("Player").transform().setRotation(engine::fromEuler({0.0f, yaw, 0.0f}));
    object("Main Camera").getComponent<brekka::CameraFollowExample>()->rotationx = pitch;
    run(0.3);
  }
};

TEST_F(PickUpHouse, TheVaseOnTheMantelpieceIsTakenHeldAndPutDownWhereItFallsAndCallsHer) {
  putPlayer({10.9f, 0, 2.95f}, -90.0f, -25.0f);
  ASSERT_TRUE(object("PickUpButton").activeSelf()) << "the aim does not reach the vase";
  EXPECT_TRUE(object("MittenRing").activeSelf());
  ASSERT_TRUE(tap("PickUpButton"));
  EXPECT_EQ(testing_support::journalTexts(engine(), "picked up"), Lines{"picked up vas"});
  EXPECT_TRUE(object("HandVas").activeSelf());
  EXPECT_TRUE(object("Main Camera").getComponentInChildren<brekka::pickUp>()->havevas);
  EXPECT_EQ(scene().find("Vas"), nullptr) << "the vase left the mantelpiece";

  putPlayer({14, 0, 4}, 0.0f, 0.0f);
  ASSERT_TRUE(tap("DropButton"));
  EXPECT_FALSE(object("HandVas").activeSelf());
  EXPECT_EQ(testing_support::journalTexts(engine(), "dropped"), Lines{"dropped vas"});
  ASSERT_NE(scene().find("Vas(Clone)"), nullptr);
  ASSERT_TRUE(runUntil([&] {
    for (const std::string& line : testing_support::journalTexts(engine(), "noise at")) {
      if (!line.empty()) return true;
    }
    return false;
  }, 3.0)) << "the dropped vase did not call her";
}

}  // namespace
