// Hint texts show one at a time for 3 s; the melon's shows on its first pick-up of the game only.
// The buttons: a touch that ends on the pick-up or drop button presses it, the place button
// presses as soon as a touch begins on it, and a hidden button takes no press.

#include <gtest/gtest.h>

#include <string>

#include "tests/items/PickUpFixture.h"

namespace {

using pickup_fixture::PickUpRoom;

// Shows hints through showHint, or switches texts on by hand, and lets time run to see when the
// shared timer hides them; then sends finger touches to the buttons and reads the request flags
// they set on pickUp. The flag textTimerOnOff says whether the timer runs and textTimer holds its
// count. A button only raises a request, which the dispatcher acts on in a later frame, so the
// press test keeps the dispatcher still in order to read the raw flag.
TEST(PickUpHints, AHintShowsAloneAndHidesAfterThreeSeconds) {
  PickUpRoom room;
  room.items->showHint(room.items->NeedsafeKeyText);
  room.driver.seconds(2.0);
  room.items->showHint(room.items->NeedhammerText);
  EXPECT_TRUE(room.shown("NeedhammerText"));
  EXPECT_FALSE(room.shown("NeedsafeKeyText")) << "one hint at a time";
  // By now 4.9 s have passed since the first hint but 2.9 s since the second; the 0.2 s below take
  // the second to 3.1 s.
  room.driver.seconds(2.9);
  EXPECT_TRUE(room.shown("NeedhammerText")) << "its 3 s began when it showed";
  EXPECT_TRUE(room.items->textTimerOnOff);
  room.driver.seconds(0.2);
  EXPECT_FALSE(room.shown("NeedhammerText"));
  EXPECT_FALSE(room.items->textTimerOnOff);
  // The count goes back to zero, so the next hint gets its full 3 s.
  EXPECT_EQ(room.items->textTimer, 0.0f);
}

TEST(PickUpHints, TheTimerHidesEveryHintAndRunsWhileThePlayerIsTaken) {
  PickUpRoom room;
  // Switching the texts on by hand puts two up at once, which showHint would not do, so the timer
  // has to be started by hand as well.
  room.part("CantopenDoorYetText").setActive(true);
  room.part("missinTavelbitarText").setActive(true);
  room.items->textTimerOnOff = true;
  room.items->playerTaken = true;
  room.driver.seconds(3.1);
  EXPECT_FALSE(room.shown("CantopenDoorYetText"));
  EXPECT_FALSE(room.shown("missinTavelbitarText"));
}

TEST(PickUpHints, TheMelonsHintShowsOnlyOnItsFirstPickUp) {
  PickUpRoom room;
  room.take("melon");
  EXPECT_TRUE(room.shown("somethingInsideMelonText"));
  EXPECT_TRUE(room.items->haveSeenMelonText);
  room.driver.seconds(3.5);
  ASSERT_FALSE(room.shown("somethingInsideMelonText"));
  room.drop();
  auto melons = room.copies("newmelon");
  ASSERT_EQ(melons.size(), 1u);
  // Clears away the dropped copy, so the second pick-up is of the new melon that take() lays
  // ahead.
  room.scene().destroy(*melons[0]);
  room.take("melon");
  EXPECT_TRUE(room.items->havemelon);
  EXPECT_FALSE(room.shown("somethingInsideMelonText"));
  // The timer being off shows that the second pick-up started no hint at all.
  EXPECT_FALSE(room.items->textTimerOnOff);
}

TEST(PickUpButtons, EachButtonPressesOnItsOwnTouchPhase) {
  using brekka::pickUp;
  struct Case {
    const char* button;
    glm::vec2 at;
    bool pickUp::*request;
    bool onBegin;
  };
  const Case cases[] = {
      {"pickUpButton", pickup_fixture::kPickUpButton, &pickUp::PickUp, false},
      {"dropObjectButton", pickup_fixture::kDropButton, &pickUp::dropObject, false},
      {"placeObjectButton", pickup_fixture::kPlaceButton, &pickUp::placeObject, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    PickUpRoom room;
    // HandHolder, which carries pickUp, is a child of SeeRay and stops with it, so a request is
    // not used up before it is read. The buttons have no parent and keep working.
    room.seeRay->setActive(false);  // the dispatcher keeps out of it
    room.part(c.button).setActive(true);
    room.input.fingerDown(1, c.at);
    room.steps(1);
    EXPECT_EQ(room.items->*c.request, c.onBegin) << "as the finger comes down";
    room.steps(3);
    EXPECT_EQ(room.items->*c.request, c.onBegin) << "while it rests";
    room.input.fingerUp(1, c.at);
    room.steps(1);
    // For the place button the flag has been up since the touch began, and lifting leaves it so.
    EXPECT_TRUE(room.items->*c.request) << "once it lifts";

    // With the dispatcher stopped nothing clears the request, so the test does it before trying
    // the hidden button.
    room.items->*c.request = false;
    room.part(c.button).setActive(false);
    room.input.fingerDown(2, c.at);
    room.steps(1);
    room.input.fingerUp(2, c.at);
    room.steps(1);
    EXPECT_FALSE(room.items->*c.request) << "a hidden button takes no press";
  }
}

TEST(PickUpButtons, ATouchSlidOffTheDropButtonIsNoPress) {
  PickUpRoom room;
  room.take("hammer");
  room.input.fingerDown(1, pickup_fixture::kDropButton);
  room.steps(1);
  // The finger moves and lifts within one frame at (100, 100), far outside the button's square of
  // 590 to 690 by 310 to 410 pixels.
  room.input.fingerMove(1, {100, 100});
  room.input.fingerUp(1, {100, 100});
  room.steps(2);
  EXPECT_TRUE(room.items->haveHammare);
  EXPECT_TRUE(room.copies("newHammare").empty());
}

}  // namespace
