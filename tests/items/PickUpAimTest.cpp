// What the aim ray sees: items within 5 m show the pick-up button, the ring and their own name;
// the ray passes trigger volumes and the player's own layer; floors, untagged things and nothing
// at all hide the marks, any other tag leaves them; while the player is taken nothing shows.

#include <gtest/gtest.h>

#include <string>

#include "tests/items/PickUpFixture.h"

namespace {

using pickup_fixture::PickUpRoom;

// Lays tagged boxes on the camera's aim line, runs a frame or two and reads which marks and name
// texts are active. The nearest solid box decides what is seen, so tests change the view by
// putting something in front, hiding it or destroying it, and the camera never turns. A pick-up
// press is imitated by setting the PickUp flag, to see whether the next frame keeps or drops it.
// This helper is true only when the button and the ring are both up.
bool marksShown(PickUpRoom& room) { return room.shown("pickUpButton") && room.shown("mittenRing"); }

TEST(PickUpAim, AnItemShowsTheMarksAndItsNameOnlyWithinFiveMetres) {
  struct Case {
    float distance;  // to the item's centre; its near face is 0.15 m closer
    bool shown;
  };
  // At 4.8 m the near face is 4.65 m away and at 5.3 m it is 5.15 m, so the middle two cases lie
  // on either side of 5 m by face and by centre alike.
  for (const Case c : {Case{1.0f, true}, Case{4.8f, true}, Case{5.3f, false}, Case{8.0f, false}}) {
    SCOPED_TRACE(c.distance);
    PickUpRoom room;
    room.put("hammer", c.distance);
    room.steps(1);
    EXPECT_EQ(marksShown(room), c.shown);
    EXPECT_EQ(room.shown("hammerText"), c.shown);
    EXPECT_FALSE(room.shown("safeKeyText"));
  }
}

TEST(PickUpAim, TheRayPassesTriggerVolumesAndThePlayersOwnLayerButNotAWall) {
  PickUpRoom room;
  // Both volumes are wide enough to cross the aim line before the key at 3 m. The fixture's hands
  // lie across it too, 0.3 to 0.5 m ahead and 1.3 to 1.7 m high.
  room.box("StandVolume", "Untagged", {0, 1.6f, 1.0f}, {3, 3, 0.5f}, true).setLayer(10);
  room.box("SoundVolume", "Untagged", {0, 1.6f, 1.5f}, {3, 3, 0.2f}, true);
  room.put("safekey", 3.0f);
  room.steps(1);
  EXPECT_TRUE(marksShown(room)) << "through the volumes and the hands to the key";
  EXPECT_TRUE(room.shown("safeKeyText"));

  // Same size and tag as SoundVolume but solid, so being solid is what makes it stop the ray.
  room.box("Wall", "Untagged", {0, 1.6f, 2.0f}, {3, 3, 0.2f});
  room.steps(2);
  EXPECT_FALSE(marksShown(room)) << "a wall stands before it";
  EXPECT_FALSE(room.shown("safeKeyText"));
}

TEST(PickUpAim, TurningFromAnItemTheTagOfWhatComesInViewDecides) {
  struct Case {
    const char* tag;
    bool marksStay;
    bool pressStays;
  };
  const Case cases[] = {
      {"innerdoorClosed", true, true},  // a door: the open button's business
      {"golv", false, false},
      {"grus", false, false},
      {"Untagged", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    PickUpRoom room;
    room.put("hammer", 3.0f);
    room.steps(1);
    ASSERT_TRUE(room.shown("hammerText"));
    // The new box at 1 m hides the hammer at 3 m from the ray. The press is set only after put()
    // has run its frame, so one frame with the new box in view decides its fate.
    room.put(c.tag, 1.0f);
    room.items->PickUp = true;
    room.steps(1);
    EXPECT_EQ(marksShown(room), c.marksStay);
    EXPECT_EQ(room.shown("hammerText"), c.marksStay);
    EXPECT_EQ(room.items->PickUp, c.pressStays);
  }
}

TEST(PickUpAim, FromOneItemToTheNextOnlyTheNewNameShows) {
  PickUpRoom room;
  engine::SceneObject& hammer = room.put("hammer", 1.0f);
  // The key lies behind the hammer on the same line and comes into view only once the hammer is
  // switched off.
  room.put("safekey", 3.0f);
  EXPECT_TRUE(room.shown("hammerText"));
  hammer.setActive(false);
  room.steps(2);
  EXPECT_TRUE(room.shown("safeKeyText"));
  EXPECT_FALSE(room.shown("hammerText"));

  // At 2 m the vase covers the key, whose name must go although the vase brings none to replace
  // it.
  room.put("vas", 2.0f);
  room.steps(1);
  EXPECT_TRUE(marksShown(room)) << "the vase has no name";
  EXPECT_FALSE(room.shown("safeKeyText"));
}

TEST(PickUpAim, NothingInViewHidesTheMarksAndDropsAPress) {
  PickUpRoom room;
  engine::SceneObject& hammer = room.put("hammer", 2.0f);
  room.steps(1);
  ASSERT_TRUE(marksShown(room));
  // Nothing else lies on the line: the floor's top is 1.6 m below it and the ray passes the hands.
  room.scene().destroy(hammer);
  room.items->PickUp = true;
  room.steps(1);
  EXPECT_FALSE(marksShown(room));
  EXPECT_FALSE(room.shown("hammerText"));
  EXPECT_FALSE(room.items->PickUp);
}

TEST(PickUpAim, WhileThePlayerIsTakenNothingShowsYetTheDropStillWorks) {
  PickUpRoom room;
  room.take("hammer");
  room.put("safekey", 3.0f);
  room.steps(1);
  ASSERT_TRUE(marksShown(room));
  // All three flags are set before the same frame, which shows that being taken blocks the pick-up
  // but not the drop.
  room.items->playerTaken = true;
  room.items->PickUp = true;
  room.items->dropObject = true;
  room.steps(1);
  EXPECT_FALSE(marksShown(room));
  EXPECT_FALSE(room.shown("safeKeyText"));
  EXPECT_FALSE(room.items->PickUp) << "the press is dropped, the key stays";
  EXPECT_FALSE(room.items->havesafeKey);
  EXPECT_FALSE(room.items->haveHammare) << "the hammer is put down";
  EXPECT_EQ(room.copies("newHammare").size(), 1u);
  EXPECT_FALSE(room.shown("dropObjectButton"));
}

}  // namespace
