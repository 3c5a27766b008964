// The window jump: each way switches the player off for its whole length, plays the casement and
// the way's camera rig, closes the opening and swaps the background loops, then stands the player
// at the far side; the two volumes keep the dispatcher's flags while the player stands in them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/player/WindowFixture.h"
#include "tests/support/GlmExpect.h"
#include "tests/support/JournalTexts.h"

namespace {

using brekka::PlayerWindowController;
using testing_support::near;
using window_fixture::WindowHouse;

struct Way {
  const char* name;
  void (PlayerWindowController::*jump)();
  double seconds;
  glm::vec3 arrival;
  glm::vec3 facing;  // the player's forward on arrival
  const char* text;
  bool outward;
};

const Way kWays[] = {
    {"out", &PlayerWindowController::jumpOut, 2.1, window_fixture::kOutPos, {0, 0, -1},
     "player jumps out of the window", true},
    {"in", &PlayerWindowController::jumpIn, 1.75, window_fixture::kInPos, {0, 0, 1},
     "player jumps in at the window", false},
};

TEST(WindowJump, EachWayKeepsThePlayerOffForItsLengthThenStandsThemAtTheFarSide) {
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.name);
    WindowHouse house;
    house.placePlayer({2, 0.1f, 0});
    if (!way.outward) {  // outside: the yard's loop plays, the house's is silent
      house.soundOut->setVolume(0.0f);
      house.soundIn->setVolume(0.1f);
    }
    house.crouchButton->setActive(false);
    testing_support::journalTexts(house.driver.engine());
    engine::SceneObject* rig = way.outward ? house.camIndoor : house.camOutdoor;
    engine::SceneObject* otherRig = way.outward ? house.camOutdoor : house.camIndoor;
    const std::string rigClip(way.outward ? PlayerWindowController::kCamOutClip : PlayerWindowController::kCamInClip);

    const double start = house.now();
    (house.controller->*way.jump)();
    EXPECT_EQ(testing_support::journalTexts(house.driver.engine()), std::vector<std::string>{way.text});
    EXPECT_FALSE(house.brain->seePlayer);
    EXPECT_TRUE(house.windowClips->isPlaying(PlayerWindowController::kWindowClip));
    EXPECT_TRUE(rig->getComponent<engine::ClipPlayer>()->isPlaying(rigClip));
    EXPECT_FALSE(otherRig->activeSelf());
    while (house.now() + 1.0 / window_fixture::kFps < start + way.seconds - 1e-6) {
      house.steps(1);
      ASSERT_FALSE(house.player->activeSelf()) << "at " << house.now() - start << " s";
      ASSERT_TRUE(rig->activeSelf());
      ASSERT_TRUE(house.holeCollider->activeSelf());
      ASSERT_FALSE(house.crouchButton->activeSelf());
    }
    house.steps(1);  // the first frame at or after the jump's length
    EXPECT_GE(house.now() - start, way.seconds - 1e-6);
    EXPECT_LT(house.now() - start, way.seconds + 1.0 / window_fixture::kFps);
    EXPECT_TRUE(house.player->activeSelf());
    EXPECT_TRUE(near(house.player->transform().position(), way.arrival));
    EXPECT_TRUE(near(house.player->transform().forward(), way.facing));
    EXPECT_FALSE(rig->activeSelf());
    EXPECT_FALSE(house.holeCollider->activeSelf());
    EXPECT_TRUE(house.crouchButton->activeSelf());
    // The loop of the side left behind has faded out, the other's has come up.
    EXPECT_FLOAT_EQ(house.soundOut->volume(), way.outward ? 0.0f : 0.1f);
    EXPECT_FLOAT_EQ(house.soundIn->volume(), way.outward ? 0.1f : 0.0f);
  }
}

TEST(WindowJumpVolumes, EachKeepsItsFlagWhileThePlayerStandsInIt) {
  WindowHouse house;
  house.steps(1);
  EXPECT_TRUE(house.doors->canJumpOut) << "the player starts in CanJumpOut";
  EXPECT_FALSE(house.doors->canJumpIn);
  house.placePlayer({0, 0.1f, 1});
  EXPECT_FALSE(house.doors->canJumpOut) << "left";
  house.placePlayer(window_fixture::kOutPos);
  EXPECT_TRUE(house.doors->canJumpIn);
  EXPECT_FALSE(house.doors->canJumpOut);
  house.player->setActive(false);
  house.steps(1);
  EXPECT_FALSE(house.doors->canJumpIn) << "a player switched off leaves";

  // Something else than the player changes nothing.
  house.scene().beginBuild();
  engine::SceneObject& crate = house.make("Crate", {0, 1, 4});
  auto& mover = crate.addComponent<engine::CharacterMover>();
  mover.height = 1.0f;
  mover.radius = 0.3f;
  house.scene().endBuild();
  house.steps(2);
  EXPECT_FALSE(house.doors->canJumpOut);
}

}  // namespace
