/*
 * Plays the days of a game on the SpineGame fixture and checks what startNewDay leaves behind in
 * the scene, the preferences and the journal. Day one has to finish before a later day can be
 * asked for, so runDayOne comes before the first runNewDay, and each later call moves the game on
 * by one day or ends it. The fixture gathers titles, game overs and interstitial requests as the
 * game runs, and its find yields nothing for an object that is hidden or gone. Preferences that
 * steer a game are given to the fixture or set before its first frame.
 */
#include <gtest/gtest.h>

#include "day_cycle/BrekkaGoneText.h"
#include "enemy/EnemyEye.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "player/FPSControllerNEW.h"
#include "player/Footsteps.h"
#include "tests/day_cycle/SpineFixture.h"
#include "tests/support/JournalTexts.h"

using spine_fixture::SpineGame;
using Titles = std::set<std::string>;

TEST(startNewDay, DayOneStagesTheWakeUpAndHandsOverTheControls) {
  SpineGame game;
  // Brekka's brain is off while the player wakes, so she cannot act during the opening.
  EXPECT_FALSE(game.brain()->enabled());
  ASSERT_TRUE(game.runDayOne());
  // The clock started with the game, so its reading is the length of the whole opening, 22 seconds
  // in all.
  double seconds = game.driver.engine().time().time;
  // 5 s, a fade-in at the scene's speed 0.5 (2 s), 2 s, a fade-out at speed 1, 11 s, the stick's fade.
  EXPECT_NEAR(seconds, 5 + 2 + 2 + 1 + 11 + 1, 0.2);
  EXPECT_EQ(game.titles, Titles{"Day1Text"});
  std::vector<engine::JournalEntry> titles;
  // Taking the entries empties the journal. Only the title lines are kept, whole, because their
  // times are needed as well as their texts.
  for (engine::JournalEntry& e : game.driver.engine().journal().take()) {
    if (e.text.ends_with("title shown")) titles.push_back(e);
  }
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(titles[0].text, "day 1 title shown");
  EXPECT_NEAR(titles[0].time, 5.0, 0.02) << "journaled as its fade-in begins";
  EXPECT_FALSE(game.find("Day1Text"));
  EXPECT_FALSE(game.find("InBedRig"));
  EXPECT_TRUE(game.find("Player"));
  for (const char* shown : {"Joystick", "CrouchButton", "OptionButton", "MittPrick", "MusicHolder"}) {
    EXPECT_TRUE(game.find(shown)) << shown;
  }
  for (const char* hidden : {"AllBedButtons", "KliverUrBedLjud", "MusicHolderNightmare", "Rats"}) {
    EXPECT_FALSE(game.find(hidden)) << hidden;
  }
  // The ring's fade ends at half strength, not at full.
  EXPECT_FLOAT_EQ(game.find("Joystick/Ring")->getComponent<engine::UiImage>()->alpha(), 0.5f);
  EXPECT_GT(game.find("SoundHolder2")->getComponent<engine::AudioSource>()->volume(), 0.0f)
      << "the background ambience fades up";
}

TEST(startNewDay, TheLevelSetsUpTheHouseOnDayOne) {
  struct Case {
    int level;
    bool creakingFloor, extremeFloor, painting, practiceMessage;
  };
  // Levels 0, 2 and 4 get the ordinary creaking floor and level 3 the extreme one. The painting
  // belongs to levels 0, 1 and 4, the message to level 4. Level 9 is not a known level and gets
  // none of the four.
  const Case cases[] = {
      {0, true, false, true, false}, {1, false, false, true, false}, {2, true, false, false, false},
      {3, false, true, false, false}, {4, true, false, true, true},  {9, false, false, false, false},
  };
  for (const Case& c : cases) {
    SpineGame game({{"DiffData", c.level}});
    // One frame is enough, since the house is set up at the start and not by the day's sequence.
    game.driver.step();
    EXPECT_EQ(game.find("KnarrandeGolv") != nullptr, c.creakingFloor) << c.level;
    EXPECT_EQ(game.find("KnarrandeGolvExtreme") != nullptr, c.extremeFloor) << c.level;
    EXPECT_EQ(game.find("Tavla") != nullptr, c.painting) << c.level;
    EXPECT_EQ(game.find("BrekkaMessage") != nullptr, c.practiceMessage) << c.level;
    // Counts the shown places out of three. With the painting exactly one set of pieces may be
    // out; without it, none.
    int placements = 0;
    for (int i = 1; i <= 3; ++i) placements += game.find("TavelBitPlace" + std::to_string(i)) != nullptr;
    EXPECT_EQ(placements, c.painting ? 1 : 0) << c.level;
    if (c.painting) {
      // The drawn number names the place: a draw of 2 must show TavelBitPlace2.
      int placed = static_cast<int>(game.spine->RandomNRTavelbitar);
      EXPECT_NE(game.find("TavelBitPlace" + std::to_string(placed)), nullptr) << c.level;
    }
  }
}

TEST(startNewDay, TheDaysOfAGameByLevelAndPainting) {
  struct Case {
    int level;
    bool painting;  // all four pieces placed during day 4
    Titles titles;
    int gameOverAtCall;  // which newDay call starts the game over
    std::string gameOver;
    int lastTitle;  // the last day whose title shows
  };
  // The fifth day has two titles: one when it is the last, another when a sixth follows.
  const Titles lastDay{"Day1Text", "Day2Text", "Day3Text", "Day4Text", "Day5LastDayText"};
  const Titles extraDay{"Day1Text", "Day2Text", "Day3Text", "Day4Text", "Day5Text", "Day6Text"};
  // Day one needs no newDay call, so call n brings day n + 1. Without the painting, call 4 brings
  // day 5 and call 5 ends the game; with it, call 5 brings day 6 and call 6 ends the game.
  const Case cases[] = {
      {0, false, lastDay, 5, "startEndScene4", 5},  {0, true, extraDay, 6, "startEndScene4", 6},
      {1, false, lastDay, 5, "startEndScene4", 5},  {1, true, extraDay, 6, "startEndScene4", 6},
      {2, false, lastDay, 5, "startEndScene4", 5},  {3, false, lastDay, 5, "startEndScene4", 5},
      {4, false, lastDay, 5, "gameOverNoBrekka", 5}, {4, true, extraDay, 6, "gameOverNoBrekka", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + (c.painting ? " with the painting" : ""));
    SpineGame game({{"DiffData", c.level}});
    ASSERT_TRUE(game.runDayOne());
    for (int call = 1; call <= c.gameOverAtCall; ++call) {
      // The helper runs just before the call that brings day 4. The journal built below expects
      // the extra day after that day's title.
      if (call == 3 && c.painting) game.placeAllPaintingPieces();
      ASSERT_TRUE(game.runNewDay()) << "call " << call;
      // Checked after each call, so a game over that comes a day early fails at the call that
      // caused it.
      EXPECT_EQ(game.gameOvers.empty(), call < c.gameOverAtCall) << "call " << call;
    }
    EXPECT_EQ(game.titles, c.titles);
    EXPECT_EQ(game.gameOvers, std::vector<std::string>{c.gameOver});
    std::vector<std::string> journaled{"scene Scene loaded"};
    for (int day = 1; day <= c.lastTitle; ++day) {
      journaled.push_back("day " + std::to_string(day) + " title shown");
      if (day == 4 && c.painting) journaled.push_back("extra day earned");
    }
    journaled.push_back("game over");
    std::vector<std::string> lines = testing_support::journalTexts(game.driver.engine());
    // Lines about Brekka's mode are removed before the comparison, which must match the rest of
    // the journal in full and in order.
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("brekka mode"); });
    EXPECT_EQ(lines, journaled);
    // A fresh game starts with index 0, and its game over moves it to 1. Level 4 has its own
    // ending outside the rotation, so it leaves the index alone.
    EXPECT_EQ(game.driver.engine().preferences().getInt("DiffGOsceneData", 0), c.level == 4 ? 0 : 1);
  }
}

TEST(startNewDay, TheGameOverScenesRotateThroughTheStoredIndex) {
  SpineGame game;
  ASSERT_TRUE(game.runDayOne());
  std::vector<int> stored;
  for (int i = 0; i < 5; ++i) {
    // Day 7 lies past the last day of either kind of game, so each call ends in a game over and
    // one game can go through the whole rotation.
    game.spine->daysCounter = 6;  // the next call steps to day 7
    ASSERT_TRUE(game.runNewDay());
    stored.push_back(game.driver.engine().preferences().getInt("DiffGOsceneData", -1));
  }
  // The index picks the scene and then moves on: 0 starts startEndScene4 and stores 1, 1 starts
  // startEndScene3 and stores 2, and 3 starts startEndScene and wraps to 0. The fifth round
  // repeats the first.
  EXPECT_EQ(game.gameOvers, (std::vector<std::string>{"startEndScene4", "startEndScene3", "startEndScene2",
                                                      "startEndScene", "startEndScene4"}));
  EXPECT_EQ(stored, (std::vector<int>{1, 2, 3, 0, 1}));

  game.driver.engine().preferences().setInt("DiffGOsceneData", 7);
  game.spine->daysCounter = 6;
  ASSERT_TRUE(game.runNewDay());
  EXPECT_EQ(game.gameOvers.size(), 5u) << "an unknown stored value starts nothing";
}

TEST(startNewDay, ANewDayResetsBrekkaAndSetsThePlayersDayFlags) {
  SpineGame game;
  ASSERT_TRUE(game.runDayOne());
  brekka::EnemyAIBrekka& brain = *game.brain();
  // Each value is first moved away from what a new day gives, so the checks below cannot pass on
  // values that were simply left alone.
  brain.setEnabled(false);
  brain.timerBed = 2.5f;
  brain.playerHiding = brain.brekkaInBastu = brain.playerNearBrekka = brain.playerHaveTeddy = true;
  brain.bastuTimer = 1;
  brain.bastuDoorTimer = 2;
  brain.bastuTimeOff = true;
  game.find("Brekka/Eye")->getComponent<brekka::EnemyEye>()->seeRange = 700;

  ASSERT_TRUE(game.runNewDay());
  // The brain was switched off above, so the new day itself must have switched it on.
  EXPECT_TRUE(brain.enabled());
  EXPECT_FLOAT_EQ(brain.timerBed, 0);
  EXPECT_FALSE(brain.playerHiding || brain.brekkaInBastu || brain.playerNearBrekka || brain.playerHaveTeddy);
  EXPECT_FLOAT_EQ(brain.bastuTimer, 15);
  EXPECT_FLOAT_EQ(brain.bastuDoorTimer, 20);
  EXPECT_FALSE(brain.bastuTimeOff);
  EXPECT_FLOAT_EQ(game.find("Brekka/Eye")->getComponent<brekka::EnemyEye>()->seeRange, 200);
  EXPECT_EQ(game.find("Brekka/Eyes")->getComponent<engine::Renderer>()->drawnMaterial().color,
            glm::vec4(0.588f, 0.588f, 0.588f, 1.0f));
  auto* controller = game.find("Player")->getComponent<brekka::FPSControllerNEW>();
  auto* footsteps = game.find("Player/Main Camera")->getComponent<brekka::Footsteps>();
  // This is day 2. Controller and footsteps keep separate day flags, which have to change
  // together.
  EXPECT_TRUE(controller->day2 && footsteps->day2);
  EXPECT_TRUE(game.find("HaveToLeaveText"));
  EXPECT_TRUE(game.find("AllBedButtons"));
  EXPECT_EQ(game.find("DoorRoom2")->tag(), "innerdoor");

  ASSERT_TRUE(game.runNewDay());
  // Only the current day's flag may stay up: day2 drops as day3 rises, in both components.
  EXPECT_TRUE(!controller->day2 && controller->day3 && !footsteps->day2 && footsteps->day3);
  // The tag carries the lock: the same door was an ordinary inner door on day 2 and is locked on
  // day 3.
  EXPECT_EQ(game.find("DoorRoom2")->tag(), "innerdoorLocked");
  EXPECT_FALSE(game.find("BloodOnBed"));
  // The third call brings day 4, when the blood first shows.
  ASSERT_TRUE(game.runNewDay());
  EXPECT_TRUE(game.find("BloodOnBed") && game.find("BloodscreenDay4"));
}

TEST(startNewDay, FogSetsHowFarTheViewReaches) {
  struct Case {
    int fog;
    float farClip;
  };
  // The value -1 means the preference is not stored at all, and the view then reaches as far as
  // with the fog off.
  for (const Case& c : {Case{1, 18.0f}, Case{0, 35.0f}, Case{-1, 35.0f}}) {
    SpineGame game;
    if (c.fog >= 0) game.driver.engine().preferences().setInt("fogOnOff", c.fog);
    ASSERT_TRUE(game.runDayOne());
    EXPECT_FLOAT_EQ(game.find("Player/Main Camera")->getComponent<engine::Camera>()->farClip, c.farClip) << c.fog;
  }
}

TEST(startNewDay, AdvertisingAsksForInterstitialsAndUnpausesAfterDaysThreeAndFive) {
  for (int adsOff : {0, 1}) {
    SCOPED_TRACE(adsOff ? "advertising removed" : "advertising on");
    SpineGame game({{"ADSon", adsOff}});
    ASSERT_TRUE(game.runDayOne());
    auto* audio = game.driver.engine().system<engine::AudioWorld>();
    std::vector<int> requests;
    std::vector<bool> unpaused;
    for (int day = 2; day <= 5; ++day) {
      // An interstitial that slowed and silenced the game, as an ad provider may.
      game.driver.engine().setTimeScale(0.5f);
      // Time and sound are disturbed anew before each day, so each entry tells what that day's
      // call alone restored.
      audio->setPaused(true);
      ASSERT_TRUE(game.runNewDay());
      requests.push_back(game.interstitials);
      unpaused.push_back(!audio->paused() && game.driver.engine().time().timeScale == 1.0f);
    }
    // The counter runs on through the game, so 0, 1, 2, 3 means no request on day 2 and one on
    // each of days 3, 4 and 5.
    std::vector<int> expectedRequests = adsOff ? std::vector<int>{0, 0, 0, 0} : std::vector<int>{0, 1, 2, 3};
    std::vector<bool> expectedUnpaused(4, false);
    // Day 4 asks for an interstitial but leaves pause and time scale as they are. With the
    // advertising removed, no day touches them.
    if (!adsOff) expectedUnpaused = {false, true, false, true};
    EXPECT_EQ(requests, expectedRequests);
    EXPECT_EQ(unpaused, expectedUnpaused);
  }
}

TEST(startNewDay, TheDroppedTeddyGoesHomeUntilItLiesInTheCradle) {
  for (bool inCradle : {false, true}) {
    SpineGame game;
    ASSERT_TRUE(game.runDayOne());
    game.spine->nivellaAppeard = inCradle;
    // The copy stands for a teddy the player dropped. Instances get "(Clone)" after their name,
    // which is how the lookups below tell it from the one at home.
    game.driver.scene().instantiate(*game.spine->Teddy, {9, 0, 9}, glm::quat(1, 0, 0, 0));
    ASSERT_TRUE(game.runNewDay());
    engine::SceneObject* home = game.find("Teddy");
    engine::SceneObject* dropped = game.find("Teddy(Clone)");
    // Once the teddy is in the cradle, the new day neither moves the copy nor brings out the one
    // at home.
    if (inCradle) {
      EXPECT_EQ(home, nullptr);
      ASSERT_NE(dropped, nullptr);
      EXPECT_EQ(dropped->transform().position(), glm::vec3(9, 0, 9));
    } else {
      // The copy is removed and the teddy at home appears, with the tag that marks it as the teddy
      // again.
      EXPECT_EQ(dropped, nullptr);
      ASSERT_NE(home, nullptr);
      EXPECT_NEAR(glm::distance(home->transform().position(), glm::vec3(2, 0.5f, -3)), 0.0f, 1e-5f);
      EXPECT_EQ(home->tag(), "teddy");
    }
  }
}

TEST(startNewDay, ThePaintingUnlocksTheExtraDayMessageOnce) {
  SpineGame game;
  ASSERT_TRUE(game.runDayOne());
  auto* message = game.find("PlayerGetExtraDay")->getComponent<brekka::BrekkaGoneText>();
  auto* picture = game.find("ExtraDayMessage")->getComponent<engine::UiImage>();
  game.spine->tavelbit1 = game.spine->tavelbit2 = game.spine->tavelbit3 = true;
  game.driver.frames(3);
  EXPECT_FALSE(message->textOnOff) << "three pieces are not enough";
  game.spine->tavelbit4 = true;
  // One frame is enough to notice the fourth piece and raise the message's flag. The picture is
  // checked a frame later, after the message has had its own turn to act on the flag.
  game.driver.step();
  EXPECT_TRUE(game.spine->allaTavelbitarOnPlace);
  EXPECT_TRUE(message->textOnOff);
  game.driver.step();
  EXPECT_TRUE(picture->enabled());
  // The message takes itself down within about five seconds.
  game.driver.seconds(5.1);
  EXPECT_FALSE(message->textOnOff);
  EXPECT_FALSE(picture->enabled());
  // All four pieces are still in place, so without a memory of having shown it the message would
  // come straight back in this second.
  game.driver.seconds(1);
  EXPECT_FALSE(message->textOnOff) << "at most once per game";
}
