// The inventory operations on the pick-up room: the fall death's put-down of the one held item,
// each with what goes down with it; the plank laid over the hole only with a highlight and a
// plank; the plank's hint; and the timer that hides every hint and name text 3 s after it starts.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "items/InventoryController.h"
#include "tests/items/PickUpFixture.h"

namespace {

using engine::SceneObject;
using pickup_fixture::PickUpRoom;

// Checks the inventory controller by calling it directly on a fresh room, so no button press or
// aim ray comes between the call and its effect. A test first picks items up through the fixture
// or sets flags and shown parts by hand, then makes one call, then reads flags, visible objects,
// "(Clone)" copies and the journal. Reading the journal empties it, so a test reads it once just
// before the call to leave only that call's entries. Time passes in whole frames, and this count
// turns seconds into frames: 3 s is 150 of them.
constexpr int kFps = static_cast<int>(pickup_fixture::kFps);

// Adds the controller to the finished pick-up room. It gets the same hand holder that carries
// pickUp, so both work on one set of flags, and its hint text is registered by name so that
// shown() and part() find it.
struct InventoryRoom : PickUpRoom {
  InventoryRoom() {
    inventory = &make("GameController").addComponent<brekka::InventoryController>();
    inventory->handHolder = holder;
    inventory->MaybeUsePlanksText = &hidden("MaybeUsePlanksText");
    // One frame runs with the controller in place before a test touches it.
    steps(1);
  }
  /// Everything a put-down or a place made: the objects named "...(Clone)".
  std::size_t allCopies() {
    std::size_t n = 0;
    // Each comparison adds 0 or 1. Objects already destroyed may still be listed, so they are left
    // out.
    for (const auto& o : scene().objects()) n += !o->destroyed() && o->name().ends_with("(Clone)");
    return n;
  }
  brekka::InventoryController* inventory = nullptr;
};

TEST(Inventory, TheFallDeathPutsDownTheHeldItemWithWhatGoesWithIt) {
  struct Case {
    const char* what;
    // The order matters for the loaded weapons: the crossbow or shotgun must be in hand before its
    // arrow or ammo is taken.
    std::vector<std::string> take;  // picked up in this order
    std::string copy;               // the template of the item's copy
    glm::vec3 at;
    std::vector<std::string> dropped;
    // Runs last in each case, since the crossbow's check picks an item up again and so changes the
    // room.
    std::function<void(InventoryRoom&)> check;
  };
  const Case cases[] = {
      {"the hammer", {"hammer"}, "newHammare", pickup_fixture::kDropPoint, {"dropped hammer"}, [](InventoryRoom&) {}},
      {"the loaded crossbow", {"armborst", "arrow"}, "newarmborst", pickup_fixture::kDropPoint,
       {"dropped armborst", "dropped arrow"},
       [](InventoryRoom& r) {
         EXPECT_EQ(r.copies("newArrow").size(), 1u);
         EXPECT_FALSE(r.items->haveArrow || r.items->armborstArrowOK);
         EXPECT_FALSE(r.shown("arrowButton") || r.shown("shootArrowRay"));
         r.take("armborst");
         EXPECT_TRUE(r.shown("ArmborstOladdad")) << "picked up again, it is unloaded";
       }},
      {"the teddy", {"teddy"}, "newteddy", pickup_fixture::kDropPoint, {"dropped teddy"},
       [](InventoryRoom& r) { EXPECT_FALSE(r.brain->playerHaveTeddy); }},
      {"the loaded shotgun", {"shotgun", "ammo"}, "newoldShotgun", pickup_fixture::kDropPoint, {"dropped shotgun"},
       [](InventoryRoom& r) {
         EXPECT_FALSE(r.shown("shootButton") || r.shown("shootRay"));
         EXPECT_TRUE(r.items->oldShotgunLoaded) << "its load stays in it";
       }},
      // The plank goes where the drop button puts it: across the view, not into the player.
      {"the plank", {"plankawalk"}, "newplanka", pickup_fixture::kPlankDropPoint, {"dropped plankawalk"},
       [](InventoryRoom& r) {
         EXPECT_FALSE(r.items->placeObject);
         EXPECT_FALSE(r.shown("placeObjectButton"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InventoryRoom room;
    for (const std::string& tag : c.take) room.take(tag);
    // The row is looked up by its template's name, which gives the held flag and hand model from
    // the item table itself. The assert stops the test before a name that matches no row is
    // dereferenced.
    const brekka::pickUp::ItemRow* row = nullptr;
    for (const auto& r : brekka::pickUp::itemRows()) {
      if (r.copy.name == c.copy) row = &r;
    }
    ASSERT_NE(row, nullptr);
    // The place request and its button are switched on for every case, so that the plank's check
    // can tell that they were cleared.
    room.items->placeObject = true;
    room.part("placeObjectButton").setActive(true);
    // Throws away the "picked up" entries, so that the comparison below sees only what the
    // put-down wrote.
    room.journal();
    room.inventory->CheckInventory();
    EXPECT_FALSE(room.items->*row->held.member);
    EXPECT_FALSE(room.shown(std::string(row->hand.name)));
    EXPECT_FALSE(room.shown("dropObjectButton"));
    ASSERT_EQ(room.copies(c.copy).size(), 1u);
    EXPECT_LT(glm::distance(room.copies(c.copy)[0]->transform().position(), c.at), 1e-4f);
    EXPECT_EQ(room.journal(), c.dropped);
    // The put-down also starts the 3 s timer that hides the texts.
    EXPECT_TRUE(room.inventory->textTimerOnOff);
    c.check(room);
  }
}

TEST(Inventory, OnlyTheFirstHeldItemGoesDown) {
  InventoryRoom room;
  // The flags are set directly because picking up the key would put the hammer down, and two held
  // items could not be reached that way. One call puts down the hammer alone and leaves the key
  // held.
  room.items->haveHammare = room.items->havesafeKey = true;
  room.inventory->CheckInventory();
  EXPECT_EQ(room.copies("newHammare").size(), 1u);
  EXPECT_TRUE(room.copies("newsafeKey").empty());
  EXPECT_TRUE(room.items->havesafeKey);
}

// Aimed at a door, whose tag leaves the names as they are, so only the timer hides them.
TEST(Inventory, WithNothingHeldTheDropButtonHidesAndThreeSecondsLaterEveryText) {
  InventoryRoom room;
  room.put("innerdoorClosed");
  // The texts are switched on by hand, so no timer is running until CheckInventory starts one.
  for (const char* text : {"dropObjectButton", "hammerText", "AmmoText", "NeedhammerText", "MaybeUsePlanksText"}) {
    room.part(text).setActive(true);
  }
  room.journal();
  room.inventory->CheckInventory();
  EXPECT_FALSE(room.shown("dropObjectButton"));
  EXPECT_EQ(room.allCopies(), 0u);
  // 145 frames are 2.9 s, just short of the limit; the ten frames further down bring it to 155, or
  // 3.1 s. Five frames are left on each side so that the test does not hang on the exact frame.
  room.steps(3 * kFps - 5);
  for (const char* text : {"hammerText", "AmmoText", "NeedhammerText", "MaybeUsePlanksText"}) {
    EXPECT_TRUE(room.shown(text)) << text;
  }
  room.steps(10);
  for (const char* text : {"hammerText", "AmmoText", "NeedhammerText", "MaybeUsePlanksText"}) {
    EXPECT_FALSE(room.shown(text)) << text;
  }
  EXPECT_FALSE(room.inventory->textTimerOnOff);
  EXPECT_EQ(room.inventory->textTimer, 0.0f);
  // With nothing held there is no "dropped" entry, and the four texts going out together write a
  // single "hint gone".
  EXPECT_EQ(room.journal(), std::vector<std::string>{"hint gone"});
}

TEST(Inventory, ThePlankGoesOverTheHoleOnlyWithAHighlightAndAPlank) {
  struct Case {
    bool highlighted, plank, placed;
  };
  for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    SCOPED_TRACE(testing::Message() << "highlighted " << c.highlighted << ", plank " << c.plank);
    InventoryRoom room;
    if (c.plank) room.take("plankawalk");
    room.items->plankaHighlighted = c.highlighted;
    // All four are shown by hand, and no frame runs between here and the checks, so whatever is
    // hidden afterwards was hidden by placePlankaHole itself.
    for (const char* shown : {"highlightedPlanka", "highlightedPlankaTrigger", "placeObjectButton", "mittenRing"}) {
      room.part(shown).setActive(true);
    }
    room.inventory->placePlankaHole();
    EXPECT_EQ(room.shown("plankaHole"), c.placed);
    // Holding the plank without a highlight leaves it in hand; with both, it leaves the hand for
    // the hole.
    EXPECT_EQ(room.items->haveplanka, c.plank && !c.placed);
    EXPECT_EQ(room.shown("planka"), c.plank && !c.placed);
    EXPECT_EQ(room.items->plankaHighlighted, c.highlighted && !c.placed);
    for (const char* part : {"highlightedPlanka", "highlightedPlankaTrigger", "placeObjectButton", "mittenRing"}) {
      // A refused call changes nothing: the highlight, its trigger, the button and the ring stay
      // up.
      EXPECT_EQ(room.shown(part), !c.placed) << part;
    }
    EXPECT_EQ(room.shown("dropObjectButton"), c.plank && !c.placed);
    EXPECT_EQ(room.allCopies(), 0u) << "placing puts nothing down";
  }
}

TEST(Inventory, ThePlankHintShowsForThreeSecondsFromItsLastCall) {
  InventoryRoom room;
  room.journal();
  room.inventory->PlanktextTimer();
  EXPECT_TRUE(room.shown("MaybeUsePlanksText"));
  room.steps(2 * kFps);
  room.inventory->PlanktextTimer();
  // 125 frames are 2.5 s after the second call but 4.5 s after the first, so a timer that had not
  // restarted would have hidden the hint by now. The 30 frames that follow reach 3.1 s from the
  // second call.
  room.steps(2 * kFps + kFps / 2);
  EXPECT_TRUE(room.shown("MaybeUsePlanksText")) << "the second call starts the 3 s again";
  room.steps(kFps / 2 + 5);
  EXPECT_FALSE(room.shown("MaybeUsePlanksText"));
  // Each call writes its own entry, even with the hint already up, while the hiding is written
  // once.
  EXPECT_EQ(room.journal(), (std::vector<std::string>{"hint MaybeUsePlanksText", "hint MaybeUsePlanksText", "hint gone"}));
}

}  // namespace
