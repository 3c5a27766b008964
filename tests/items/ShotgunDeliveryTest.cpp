// The shotgun's parts at the workbench: walking into its volume with a part in hand lays the part
// on the bench; the third, in any order, makes the shotgun and its ammunition appear.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/items/ShotgunFixture.h"

namespace {

using shotgun_fixture::kBench;
using shotgun_fixture::ShotgunRoom;

constexpr glm::vec3 kOutside{0, 0, 0};
constexpr glm::vec3 kAtBench{kBench.x, 0, kBench.z};
constexpr std::array<bool brekka::pickUp::*, 3> kHeld{&brekka::pickUp::havegunDel1, &brekka::pickUp::havegunDel2,
                                                      &brekka::pickUp::havegunDel3};

TEST(ShotgunDelivery, TheThirdPartInAnyOrderMakesTheShotgun) {
  const std::array<std::array<int, 3>, 3> orders{{{1, 2, 3}, {3, 1, 2}, {2, 3, 1}}};
  for (const auto& order : orders) {
    SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2]);
    ShotgunRoom room;
    for (std::size_t i = 0; i < order.size(); ++i) {
      const std::string n = std::to_string(order[i]);
      room.stepTo(kOutside);
      room.take("shotgunp" + n);
      ASSERT_TRUE(room.shown("gunDel" + n));
      room.journal();
      room.stepTo(kAtBench);
      EXPECT_FALSE(room.items->*kHeld[order[i] - 1]);
      EXPECT_FALSE(room.shown("gunDel" + n));
      EXPECT_FALSE(room.shown("dropObjectButton"));
      EXPECT_EQ(room.played("placeObjectSound"), static_cast<int>(i) + 1);
      const bool last = i + 1 == order.size();
      EXPECT_EQ(room.shown("shotgunPart" + n + "Table"), !last);
      EXPECT_EQ(room.shown("Shotgun"), last);
      EXPECT_EQ(room.shown("moreAmmo"), last);
      std::vector<std::string> expected{"delivered shotgunp" + n};
      if (last) expected.push_back("shotgun assembled");
      EXPECT_EQ(room.journal(), expected);
    }
    EXPECT_TRUE(room.bench->shotgunPart1 && room.bench->shotgunPart2 && room.bench->shotgunPart3);
    for (const char* table : {"shotgunPart1Table", "shotgunPart2Table", "shotgunPart3Table"}) {
      EXPECT_FALSE(room.shown(table)) << table;
    }
  }
}

TEST(ShotgunDelivery, OnlyAPartInTheHandOfThePlayerStandingThereGoesOntoTheBench) {
  ShotgunRoom room;
  room.take("hammer");
  room.stepTo(kAtBench);
  EXPECT_TRUE(room.items->haveHammare) << "the bench takes only shotgun parts";
  EXPECT_EQ(room.played("placeObjectSound"), 0);

  // A part that comes into hand while the player stands there goes on at the next step.
  room.items->haveHammare = false;
  room.items->havegunDel2 = true;
  room.steps(1);
  EXPECT_FALSE(room.items->havegunDel2);
  EXPECT_TRUE(room.bench->shotgunPart2);

  // Not the player: a body that comes in is no one's hand.
  room.stepTo(kOutside);
  room.items->havegunDel1 = true;
  room.player->setTag("Untagged");
  room.stepTo(kAtBench);
  EXPECT_TRUE(room.items->havegunDel1);
  EXPECT_FALSE(room.bench->shotgunPart1);
}

}  // namespace
