// The car's start: which needs start the engine, which message a refusal shows and how long.

#include <gtest/gtest.h>

#include "doors/checkTheCar.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "tests/support/FrameDriver.h"

namespace {

using brekka::checkTheCar;

// The tables fill this by position: battery, cylinder head, spark plug, fuel, key and then the
// screw count. A change of order here would silently change the meaning of the rows.
struct Needs {
  bool battery, head, plug, fuel, key;
  float screws;
};

struct Car {
  testing_support::FrameDriver driver;
  checkTheCar* car = nullptr;
  engine::SceneObject* start = nullptr;
  engine::SceneObject* reverse = nullptr;
  engine::SceneObject* keyText = nullptr;
  engine::SceneObject* partText = nullptr;

  explicit Car(const Needs& n) {
    auto make = [this](const char* name) { return &driver.scene().create(name); };
    start = make("StartButton");
    reverse = make("ReverseButton");
    keyText = make("NeedcarKeyText");
    partText = make("CanNotStartCarText");
    // Both messages and the reverse button start hidden, so whatever is visible after startCar was
    // shown by it.
    keyText->setActive(false);
    partText->setActive(false);
    reverse->setActive(false);
    car = &driver.scene().create("GameController").addComponent<checkTheCar>();
    car->batteryOK = n.battery;
    car->topplockOK = n.head;
    car->sparkplugOK = n.plug;
    car->fuelOK = n.fuel;
    car->playerHaveCarKey = n.key;
    car->topplocksskruvar = n.screws;
    car->startButton = start;
    car->reverseButton = reverse;
    car->needCarKeyText = keyText;
    car->canNotStartCarText = partText;
  }
};

TEST(CheckTheCar, TheEngineStartsOnlyWithEveryPartSixScrewsAndTheKey) {
  struct Case {
    Needs needs;
    bool starts;
    bool keyMessage;
  };
  // The key message appears only when the key is the sole thing lacking. With the battery missing
  // as well, the part message wins. Seven screws also count as a wrong part: that row lacks the
  // key too, yet no key message is due.
  const Case cases[] = {
      {{true, true, true, true, true, 6}, true, false},
      {{true, true, true, true, false, 6}, false, true},
      {{true, true, true, false, true, 6}, false, false},
      {{false, true, true, true, false, 6}, false, false},
      {{true, true, true, true, true, 5}, false, false},
      {{true, true, true, true, false, 7}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "screws " << c.needs.screws << ", key " << c.needs.key << ", fuel " << c.needs.fuel
                                    << ", battery " << c.needs.battery);
    Car room(c.needs);
    room.driver.step();
    room.car->startCar();
    EXPECT_EQ(room.car->engineOn, c.starts);
    EXPECT_EQ(room.start->activeSelf(), !c.starts) << "the start button goes once the engine runs";
    EXPECT_EQ(room.reverse->activeSelf(), c.starts) << "reverse is offered first";
    EXPECT_EQ(room.keyText->activeSelf(), c.keyMessage);
    // A refusal shows exactly one of the two messages, and a start shows neither.
    EXPECT_EQ(room.partText->activeSelf(), !c.starts && !c.keyMessage);
  }
}

TEST(CheckTheCar, EitherMessageHidesAfterThreeSeconds) {
  for (bool fuel : {false, true}) {
    // The key is missing in both rounds, so fuel picks the message: without it a part is lacking,
    // with it only the key is.
    Car room({true, true, true, fuel, false, 6});
    room.driver.step();
    room.car->startCar();
    engine::SceneObject* shown = fuel ? room.keyText : room.partText;
    ASSERT_TRUE(shown->activeSelf());
    // The two waits add up to 3.1 s and bracket the 3 s limit, with 0.1 s on either side to absorb
    // whole steps.
    room.driver.seconds(2.9);
    EXPECT_TRUE(shown->activeSelf());
    room.driver.seconds(0.2);
    EXPECT_FALSE(shown->activeSelf()) << "the key message too: nothing else would ever hide it";
  }
}

}  // namespace
