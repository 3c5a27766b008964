// Taking, swapping, dropping and placing items: every row of the item table takes its own hand
// model, flag and sound; what is held goes down as a copy at the drop point when another item is
// taken or the drop button is pressed; the plank goes down at its own point and over the hole.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "tests/items/PickUpFixture.h"
#include "tests/support/GlmExpect.h"
#include "tests/support/LogCapture.h"

namespace {

using brekka::pickUp;
using pickup_fixture::PickUpRoom;
using testing_support::near;

// Plays whole pick-ups and drops through the fixture's touches and compares the result with a
// table written out here, apart from the item table in pickUp, so a wrong entry there shows up.
// Taking lays a tagged box ahead and taps the button; the dispatcher then puts down what is held,
// sets the new flag, shows the hand model and plays the sound. Dropping turns the held item into a
// copy of its template. Tests that loop build a new room for each case, so flags, sound counts and
// copies start from nothing.
struct Row {
  const char* tag;
  // A pointer to the flag, so that one loop can read any item's flag as items.*row.held.
  bool pickUp::*held;
  // Looks the model up among the fixture's parts, so it must be spelled exactly as the field is;
  // an unknown name makes the lookup throw.
  const char* hand;
  const char* name;  // "" for none
  const char* sound;
};

constexpr const char* kObject = "plockaUppObject";
constexpr const char* kKey = "plockaUppNyckel";

// Tags and hand names often differ, as with "hammer" and "hammare". Several items share one name
// text: tb1 to tb4, the two kugg and the three shotgun parts. Not every key has the key sound:
// weaponkey and carkey use the ordinary one. The arrow and the ammo have no row, as they load a
// weapon and are not held by themselves.
const Row kRows[] = {
    {"avbitare", &pickUp::haveAvbitare, "avbitare", "AvbitarTongText", kObject},
    {"hammer", &pickUp::haveHammare, "hammare", "hammerText", kObject},
    {"vas", &pickUp::havevas, "vas", "", kObject},
    {"vas2", &pickUp::havevas2, "vas2", "", kObject},
    {"safekey", &pickUp::havesafeKey, "safeKey", "safeKeyText", kKey},
    {"exitkey", &pickUp::haveexitKey, "exitKey", "HusnyckelText", kKey},
    {"hanglockkey", &pickUp::havehanglockKey, "hanglockKey", "hangLockKeyText", kKey},
    {"dpadlockCode", &pickUp::havepadlockCode, "padlockCode", "padlockCodeText", kObject},
    {"armborst", &pickUp::havearmborst, "armborst", "CrossbowText", "plockaUppCrossbow"},
    {"weaponkey", &pickUp::haveweaponKey, "weaponKey", "weaponKeyText", kObject},
    {"screwdriver", &pickUp::havescrewdriver, "screwdriver", "screwdriverText", kObject},
    {"plankawalk", &pickUp::haveplanka, "planka", "plankText", kObject},
    {"battery", &pickUp::havebattery, "battery", "batteryText", kObject},
    {"tb1", &pickUp::havetb1, "tb1", "tavelbitText", kObject},
    {"tb2", &pickUp::havetb2, "tb2", "tavelbitText", kObject},
    {"tb3", &pickUp::havetb3, "tb3", "tavelbitText", kObject},
    {"tb4", &pickUp::havetb4, "tb4", "tavelbitText", kObject},
    {"playhousekey", &pickUp::haveplayhouseKey, "playhouseKey", "playhouseKeyText", kKey},
    {"melon", &pickUp::havemelon, "melon", "melonText", kObject},
    {"teddy", &pickUp::haveteddy, "teddy", "teddyText", "pickUpTeddy"},
    {"kugg1", &pickUp::havekugg1, "kugg1", "cogwheelText", kObject},
    {"kugg2", &pickUp::havekugg2, "kugg2", "cogwheelText", kObject},
    {"message", &pickUp::havemessage, "message", "", kObject},
    {"brunnsvevpickup", &pickUp::havebrunnsvev, "brunnsvev", "winchhandleText", kObject},
    {"shotgun", &pickUp::haveoldShotgun, "oldShotgun", "ShotgunText", kObject},
    {"shotgunp1", &pickUp::havegunDel1, "gunDel1", "PartOfShotgunText", kObject},
    {"shotgunp2", &pickUp::havegunDel2, "gunDel2", "PartOfShotgunText", kObject},
    {"shotgunp3", &pickUp::havegunDel3, "gunDel3", "PartOfShotgunText", kObject},
    {"carkey", &pickUp::havecarKey, "carKey", "carKeyText", kObject},
};

// Adds up the flags of all rows, so a swap that left the old item's flag set would give 2 where 1
// is expected.
int heldCount(const pickUp& items) {
  int held = 0;
  for (const Row& row : kRows) held += items.*row.held;
  return held;
}

TEST(PickUpItems, EveryItemIsTakenIntoItsOwnHandWithItsSound) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.tag);
    PickUpRoom room;
    // The reference turns false once the object is destroyed, which lets the test ask about the
    // item after it has been taken.
    engine::Ref<engine::SceneObject> lying = &room.put(row.tag);
    // An empty name starts with the terminating zero, so the check is skipped for vas, vas2 and
    // message.
    if (*row.name) {
      EXPECT_TRUE(room.shown(row.name));
    }
    room.tap(pickup_fixture::kPickUpButton);
    EXPECT_FALSE(lying) << "the item is gone from the world";
    EXPECT_TRUE(room.items->*row.held);
    EXPECT_EQ(heldCount(*room.items), 1);
    EXPECT_TRUE(room.shown(row.hand));
    // The room is new for this row, so the count covers this one pick-up.
    EXPECT_EQ(room.played(row.sound), 1);
    EXPECT_TRUE(room.shown("dropObjectButton"));
    EXPECT_FALSE(room.shown("mittenRing"));
    if (*row.name) {
      EXPECT_FALSE(room.shown(row.name));
    }
    EXPECT_FALSE(room.items->PickUp);
    // The prefix picks out the pick-up entries, since an item such as the melon also brings up a
    // hint.
    EXPECT_EQ(room.journal("picked up"), std::vector<std::string>{std::string("picked up ") + row.tag});
  }
}

TEST(PickUpItems, WithoutAPressNothingIsTaken) {
  PickUpRoom room;
  engine::Ref<engine::SceneObject> lying = &room.put("hammer");
  // Ten frames, or 0.2 s, of aiming at the hammer without a touch.
  room.steps(10);
  EXPECT_TRUE(lying);
  EXPECT_FALSE(room.items->haveHammare);
  EXPECT_FALSE(room.shown("hammare"));
}

TEST(PickUpItems, TakingTheHammerWhileHoldingTheSafeKeyPutsTheKeyDownAtTheDropPoint) {
  PickUpRoom room;
  room.take("safekey");
  // Drops the entry for the key's own pick-up, so that the last check sees the swap alone.
  room.journal();
  room.take("hammer");
  EXPECT_TRUE(room.items->haveHammare);
  EXPECT_TRUE(room.shown("hammare"));
  EXPECT_FALSE(room.items->havesafeKey);
  EXPECT_FALSE(room.shown("safeKey"));
  EXPECT_EQ(heldCount(*room.items), 1);
  const auto keys = room.copies("newsafeKey");
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_TRUE(near(keys[0]->transform().position(), pickup_fixture::kDropPoint));
  // The copy carries the item's tag, without which the aim ray would not know it as a key again.
  EXPECT_EQ(keys[0]->tag(), "safekey");
  EXPECT_TRUE(room.shown("dropObjectButton")) << "the hammer is held";
  // The order is part of the rule: the held item goes down before the new one is taken.
  EXPECT_EQ(room.journal(), (std::vector<std::string>{"dropped safekey", "picked up hammer"}));
}

// The held plank goes to the plank's own point, as the drop button puts it: at the ordinary point
// a 4.4 m plank would stand in the player.
TEST(PickUpItems, APlankTakenWhileHoldingAPlankPutsTheHeldOneAtThePlanksPoint) {
  PickUpRoom room;
  room.take("plankawalk");
  // The place request and button are switched on first, so the last two checks can tell that they
  // were cleared.
  room.items->placeObject = true;
  room.part("placeObjectButton").setActive(true);
  room.take("plankawalk");
  EXPECT_TRUE(room.items->haveplanka);
  EXPECT_TRUE(room.shown("planka"));
  const auto planks = room.copies("newplanka");
  // Both planks use the same flag and hand model, so those look the same before and after; the
  // single copy is what proves the swap.
  ASSERT_EQ(planks.size(), 1u);
  EXPECT_TRUE(near(planks[0]->transform().position(), pickup_fixture::kPlankDropPoint)) << "not the plank's own point";
  EXPECT_FALSE(room.items->placeObject);
  EXPECT_FALSE(room.shown("placeObjectButton"));
}

TEST(PickUpItems, TheDropButtonPutsTheItemDownAtItsPoint) {
  struct Case {
    const char* tag;
    bool pickUp::*held;
    const char* hand;
    const char* copy;
    glm::vec3 at;
  };
  // Two ordinary items go to the common drop point, and the plank goes to its own on the other
  // side.
  const Case cases[] = {
      {"hammer", &pickUp::haveHammare, "hammare", "newHammare", pickup_fixture::kDropPoint},
      {"carkey", &pickUp::havecarKey, "carKey", "newcarKey", pickup_fixture::kDropPoint},
      {"plankawalk", &pickUp::haveplanka, "planka", "newplanka", pickup_fixture::kPlankDropPoint},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    PickUpRoom room;
    room.take(c.tag);
    room.journal();
    room.drop();
    EXPECT_FALSE(room.items->*c.held);
    EXPECT_FALSE(room.shown(c.hand));
    const auto copies = room.copies(c.copy);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(near(copies[0]->transform().position(), c.at));
    EXPECT_FALSE(room.shown("dropObjectButton"));
    EXPECT_FALSE(room.shown("mittenRing"));
    // The request is used up by the drop, so the next item taken is not put down at once.
    EXPECT_FALSE(room.items->dropObject);
    EXPECT_EQ(room.journal(), std::vector<std::string>{std::string("dropped ") + c.tag});
  }
}

TEST(PickUpItems, ACopyPutDownCanBeTakenAgain) {
  PickUpRoom room;
  room.take("battery");
  room.drop();
  auto copies = room.copies("newbattery");
  ASSERT_EQ(copies.size(), 1u);
  // The drop point is off the aim line, so the copy is moved to 2 m ahead of the eye, and two
  // frames run for the ray to find it before the tap.
  copies[0]->transform().setPosition(pickup_fixture::kEye + glm::vec3(0, 0, 2));
  room.steps(2);
  room.tap(pickup_fixture::kPickUpButton);
  EXPECT_TRUE(room.items->havebattery);
  // Taking the copy destroys it, and copies() leaves destroyed objects out.
  EXPECT_TRUE(room.copies("newbattery").empty());
}

TEST(PickUpItems, TheTeddyTellsBrekkaWhileItIsHeld) {
  PickUpRoom room;
  room.take("teddy");
  EXPECT_TRUE(room.brain->playerHaveTeddy);
  room.drop();
  EXPECT_FALSE(room.brain->playerHaveTeddy);
  // The second round lets the teddy go by a swap instead of the drop button, since both ways must
  // clear Brekka's flag.
  room.take("teddy");
  room.take("hammer");
  EXPECT_FALSE(room.brain->playerHaveTeddy) << "swapped for the hammer";
}

TEST(PickUpItems, AnItemWithoutItsTemplateStaysInHandAndTheLogSaysWhy) {
  PickUpRoom room;
  // Taking needs no template, so the key still comes into the hand; the lack of one shows only
  // when it is to be put down.
  room.items->newsafeKey = nullptr;
  room.take("safekey");
  // Capturing starts after the pick-up, so only messages from the drop onwards are counted.
  testing_support::LogCapture log;
  room.drop();
  EXPECT_TRUE(room.items->havesafeKey);
  EXPECT_TRUE(room.shown("safeKey"));
  EXPECT_TRUE(room.shown("dropObjectButton")) << "the key is still held";
  EXPECT_EQ(log.count({"pickUp", "HandHolder", "newsafeKey"}), 1);

  // A swap has to put the key down first. As that cannot be done, the hammer is not taken either,
  // and the player never holds two items or loses the key.
  engine::Ref<engine::SceneObject> hammer = &room.put("hammer");
  room.tap(pickup_fixture::kPickUpButton);
  EXPECT_TRUE(hammer) << "the hammer stays where it lies";
  EXPECT_TRUE(room.items->havesafeKey);
  EXPECT_FALSE(room.items->haveHammare);
}

TEST(PickUpItems, ThePlankGoesOverTheHighlightedHoleOnlyWhenHeld) {
  struct Case {
    const char* what;
    bool holding;
    bool highlighted;
    bool placed;
  };
  const Case cases[] = {
      {"holding the plank at the highlighted hole", true, true, true},
      {"holding the plank, no highlight", true, false, false},
      {"no plank held, the hole highlighted", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PickUpRoom room;
    if (c.holding) room.take("plankawalk");
    room.items->plankaHighlighted = c.highlighted;
    // Shown by hand, since the test sets the highlight flag directly and does not walk up to the
    // hole.
    for (const char* shown : {"highlightedPlanka", "highlightedPlankaTrigger", "placeObjectButton"}) {
      room.part(shown).setActive(true);
    }
    // The place button presses as the touch begins, so the finger need not lift. Two frames let
    // the button raise the request and the dispatcher act on it.
    room.input.fingerDown(1, pickup_fixture::kPlaceButton);
    room.steps(2);
    EXPECT_EQ(room.shown("plankaHole"), c.placed);
    // The plank leaves the hand only when it is placed: held without a highlight it stays, and
    // without a plank the flag was false from the start.
    EXPECT_EQ(room.items->haveplanka, c.holding && !c.placed);
    EXPECT_EQ(room.shown("planka"), c.holding && !c.placed);
    EXPECT_EQ(room.shown("highlightedPlanka"), !c.placed);
    EXPECT_EQ(room.shown("placeObjectButton"), !c.placed);
    EXPECT_EQ(room.items->plankaHighlighted, c.highlighted && !c.placed);
    // Checked only after a placing, because a plank that stays in hand keeps its drop button.
    if (c.placed) {
      EXPECT_FALSE(room.shown("dropObjectButton"));
      EXPECT_FALSE(room.items->placeObject);
    }
    EXPECT_TRUE(room.copies("newplanka").empty()) << "placing makes no copy";
  }
}

}  // namespace
