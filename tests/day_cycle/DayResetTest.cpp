// The house reset of a new day: knocked-over furniture is put back piece by piece, every door
// plays its close clip whatever state it is in, and what is wrong in the scene is named.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "day_cycle/furnitureControlls.h"
#include "day_cycle/resetDay.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Math.h"
#include "tests/day_cycle/SpineFixture.h"
#include "tests/support/GlmExpect.h"
#include "tests/support/LogCapture.h"

namespace {

using spine_fixture::SpineGame;
using testing_support::near;

// A game with direct access to its furniture component. The game member must come first, because
// the reference below is bound by a lookup in it, and that lookup must succeed.
struct House {
  SpineGame game;
  brekka::furnitureControlls& furniture = *game.find("FurnitureHolder")->getComponent<brekka::furnitureControlls>();

  /// A knocked-over piece: a loose copy of its template away from home.
  engine::SceneObject& knockOver(const engine::Template* piece) {
    // The copy carries the template's name with "(Clone)" added, the form the tests look for. The
    // quaternion is written w first, so this is no rotation.
    return game.driver.scene().instantiate(*piece, {9, 0, 9}, glm::quat(1, 0, 0, 0));
  }
  glm::vec3 home(const std::string& name) { return game.find(name)->transform().position(); }
  /// Starts the clean-up the way the end of day does, on another component's runner.
  void cleanUp() { game.endOfDay->startSequence(furniture.cleanUp()); }
  // Looks at all sequences on the end-of-day component, so it means the clean-up only while
  // nothing else runs there.
  bool cleaning() { return game.endOfDay->sequences().running() > 0; }
  int objects() { return static_cast<int>(game.driver.scene().objectCount()); }
};

TEST(DayReset, ADayWithoutKnockedOverFurnitureEndsTheCleanUpAtOnce) {
  House house;
  house.game.driver.step();
  int before = house.objects();
  house.cleanUp();
  // No frame has passed since the start, so with nothing to put back the sequence must finish
  // without reaching a wait.
  EXPECT_FALSE(house.cleaning());
  house.game.driver.step();
  EXPECT_EQ(house.objects(), before);
}

TEST(DayReset, TwoPlatesArePutBackHalfASecondApartAndTheThirdIsPassedOver) {
  House house;
  engine::SceneObject& first = house.knockOver(house.furniture.Tallrik1);
  engine::SceneObject& third = house.knockOver(house.furniture.Tallrik3);
  house.game.driver.step();
  double started = house.game.now();
  house.cleanUp();

  // The first plate is replaced inside the start call itself, while the third is untouched: pieces
  // are handled one after another, not all at once.
  EXPECT_TRUE(first.destroyed());
  EXPECT_FALSE(third.destroyed());
  ASSERT_NE(house.game.find("Tallrik1(Clone)"), nullptr);
  EXPECT_TRUE(near(house.game.find("Tallrik1(Clone)")->transform().position(), house.home("Tallrik1Pos")));
  EXPECT_LT(engine::angleBetween(house.game.find("Tallrik1(Clone)")->transform().rotation(),
                                 house.game.find("Tallrik1Pos")->transform().rotation()),
            0.01f);

  // The new copy keeps its "(Clone)" name during the wait, and the plain name appears when the
  // wait of 0.5 s is over.
  ASSERT_TRUE(house.game.runUntil([&] { return house.game.find("Tallrik1") != nullptr; }, 1.0));
  EXPECT_NEAR(house.game.now() - started, 0.5, 1.0 / 60.0);
  // The next piece follows in the same frame: entry 20 costs no wait.
  ASSERT_NE(house.game.find("Tallrik3(Clone)"), nullptr);
  EXPECT_TRUE(near(house.game.find("Tallrik3(Clone)")->transform().position(), house.home("Tallrik3Pos")));

  ASSERT_TRUE(house.game.runUntil([&] { return !house.cleaning(); }, 1.0));
  // Two replaced plates cost two waits, 1.0 s in all; the second plate, which was never knocked
  // over, adds none.
  EXPECT_NEAR(house.game.now() - started, 1.0, 1.0 / 60.0);
  EXPECT_NE(house.game.find("Tallrik3"), nullptr);
  EXPECT_EQ(house.game.find("Tallrik3(Clone)"), nullptr);
  // A piece that was not knocked over must not be created under either name.
  EXPECT_EQ(house.game.find("Tallrik2"), nullptr);
  EXPECT_EQ(house.game.find("Tallrik2(Clone)"), nullptr);
}

TEST(DayReset, APieceWithoutItsTemplateStaysWhereItLiesAndIsNamed) {
  House house;
  // The loose copy has to be made before the field is cleared, since it is made from that same
  // template.
  engine::SceneObject& loose = house.knockOver(house.furniture.Galge);
  house.furniture.Galge = nullptr;
  testing_support::LogCapture log;
  house.cleanUp();
  EXPECT_FALSE(house.cleaning());
  EXPECT_FALSE(loose.destroyed());
  // Expects one message holding all four parts: the component, its object, the field and the piece
  // that stays.
  EXPECT_EQ(log.count({"furnitureControlls", "FurnitureHolder", "Galge", "\"Galge(Clone)\" stays"}), 1);
}

/// Every door of the house and the clip that closes it.
struct DoorClip {
  const char* door;
  const char* clip;
};
const DoorClip kDoors[] = {
    {"Door1", "InnerdoorClose"}, {"Door2", "InnerdoorClose"}, {"Door3", "InnerdoorClose"},
    {"Door4", "InnerdoorClose"}, {"Door5", "SmallDoorClose"}, {"Door6", "SmallDoorClose"},
    {"Door7", "Garde1Close"}, {"Door8", "Garde1Close"}, {"Door9", "Garde1Close"},
    {"Door10", "SmallDoorClose"}, {"Loda1", "Loda1Close"}, {"Loda2", "Loda1Close"},
    {"Loda3", "Loda2Close"}, {"Loda4", "Loda2Close"}, {"Loda5", "Loda2Close"},
    {"Loda6", "Loda2Close"}, {"Loda7", "Loda2Close"}, {"Loda8", "Loda2Close"},
    {"Loda9", "Loda2Close"}, {"Loda10", "Loda2Close"}, {"Loda11", "Loda1Close"},
    {"Loda12", "Loda1Close"}, {"KylDoor", "KylClose"}, {"KitchenDoor1", "KitchenDoor1Close"},
    {"KitchenDoor2", "KitchenDoor1Close"}, {"KitchenDoor3", "KitchenDoor1Close"}, {"KitchenDoor4", "KitchenDoor1Close"},
    {"KitchenDoor5", "KitchenDoor2Close"}, {"KitchenDoor6", "KitchenDoor2Close"}, {"VitrinDoor1", "VitrindoorVRLClose"},
    {"VitrinDoor2", "VitrindoorVRRClose"}, {"VitrinDoor3", "VitrindoorHallLClose"}, {"VitrinDoor4", "VitrindoorHallClose"},
};

// The door and its clip player must exist, as neither lookup is checked.
engine::ClipPlayer& clipsOf(SpineGame& game, const char* door) {
  return *game.find(door)->getComponent<engine::ClipPlayer>();
}

// Door 1 is open, door 2 has already played its close clip and the rest are untouched, so the
// reset is seen from three different states.
TEST(DayReset, EveryDoorPlaysItsCloseClipOpenOrAlreadyClosed) {
  SpineGame game;
  clipsOf(game, "Door1").play("InnerdoorOpen");
  game.driver.seconds(1.5);
  // Door 2 shut once already: its close clip has run to its end and holds there.
  clipsOf(game, "Door2").play("InnerdoorClose");
  clipsOf(game, "Door2").setClipTime("InnerdoorClose", 1.0f);
  game.driver.step();
  // The checks that follow run before any further frame, so the clips must start inside this call.
  game.controller<brekka::resetDay>()->resetDays();
  for (const DoorClip& d : kDoors) {
    engine::ClipPlayer& clips = clipsOf(game, d.door);
    EXPECT_TRUE(clips.isPlaying(d.clip)) << d.door;
    // Full weight at once means that the close clip is not blended in over time.
    EXPECT_FLOAT_EQ(clips.weight(d.clip), 1.0f) << d.door;
  }
  EXPECT_FALSE(clipsOf(game, "Door1").isPlaying("InnerdoorOpen"));
  // The close clip ends at 1.0 s, so 1.1 s lets it finish before the hinge is measured.
  game.driver.seconds(1.1);
  EXPECT_LT(engine::angleBetween(game.find("Door1/Hinge")->transform().localRotation(), glm::quat(1, 0, 0, 0)), 0.01f)
      << "the open door is shut";
}

TEST(DayReset, ADoorWithoutAClipPlayerIsNamedAndTheOthersStillClose) {
  SpineGame game;
  // Destroys only the clip player; the door object stays and can still be found.
  game.driver.scene().destroy(clipsOf(game, "Loda5"));
  game.driver.step();
  testing_support::LogCapture log;
  game.controller<brekka::resetDay>()->resetDays();
  // The message names the field, "loda5", not the object "Loda5", so the case matters here.
  EXPECT_EQ(log.count({"resetDay", "GameController", "loda5"}), 1);
  // One door right after the broken one and one at the end of the table show that the reset
  // carried on.
  EXPECT_TRUE(clipsOf(game, "Loda6").isPlaying("Loda2Close"));
  EXPECT_TRUE(clipsOf(game, "VitrinDoor4").isPlaying("VitrindoorHallClose"));
}

}  // namespace
