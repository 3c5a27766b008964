// A catch in the open or a deadly fall ends the run: 2 s of fading ambience, then the game scene
// loads again at day one and one interstitial is asked for, however often the end of day starts.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "audio/ChaseMusicFaders.h"
#include "audio/backgroundSound.h"
#include "day_cycle/endDay.h"
#include "day_cycle/playerCaught.h"
#include "engine/audio/AudioSource.h"
#include "player/CameraFollowExample.h"
#include "tests/day_cycle/SpineFixture.h"
#include "tests/support/JournalTexts.h"

namespace {

using spine_fixture::SpineGame;

/// What the old scene looked like when the interstitial was asked for.
struct AtRequest {
  // Each start value differs from what the test expects (0 reloads, told, pitch 0, no trap), so a
  // request that never comes fails the checks instead of passing by default.
  int reloadsBefore = -1;
  bool teddyMusicTold = false;
  float pitch = -1.0f;
  bool sprungTrapLeft = true;
};

/// Day one runs out, the day counter is put on day 3, the view is pitched and a sprung trap lies
/// in the house; the fixture notes the old scene at the interstitial request.
void dayThree(SpineGame& game, AtRequest& seen) {
  // gtest's fatal asserts return without a value, so this helper has to be void and hands its
  // findings back through `seen`.
  ASSERT_TRUE(game.runDayOne());
  game.spine->daysCounter = 3;
  game.find("Player/Main Camera")->getComponent<brekka::CameraFollowExample>()->rotationx = 25.0f;
  game.driver.scene().create("Trap").setTag("BearTrapActivated");
  // The hook keeps references, so `game` and `seen` must both exist whenever a request comes; the
  // caller holds them as locals of one loop pass.
  game.ads->onRequest = [&game, &seen] {
    // The count has to be copied here: once the load is done, reloads and interstitials both read
    // 1 and no longer tell which came first.
    seen.reloadsBefore = game.reloads;
    seen.teddyMusicTold = game.find("TeddyMusicHolder")->getComponent<brekka::fadeUpDownTeddyMusic>()->playerCaught;
    seen.pitch = game.find("Player/Main Camera")->getComponent<brekka::CameraFollowExample>()->rotationx;
    seen.sprungTrapLeft = game.driver.scene().findWithTag("BearTrapActivated") != nullptr;
  };
}

TEST(EndDay, ACatchOrAFallOnDayThreeRestartsAtDayOneTwoSecondsLater) {
  struct Case {
    const char* cause;
    std::function<void(brekka::playerCaught&)> lose;
  };
  // The first way only raises two flags for the component to act on in a later frame; the second
  // starts its falling sequence directly.
  const Case cases[] = {
      {"caught in the open", [](brekka::playerCaught& c) { c.brekkaTakePlayer = c.startFOV = true; }},
      {"fell to death", [](brekka::playerCaught& c) { c.startSequence(c.fallingDead()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cause);
    SpineGame game;
    AtRequest seen;
    dayThree(game, seen);
    // `ambience` and `end` belong to the old scene, so they are used only up to the reload; after
    // it the components are looked up again.
    auto* ambience = game.find("SoundHolder2")->getComponent<engine::AudioSource>();
    float fullAmbience = ambience->volume();
    ASSERT_GT(fullAmbience, 0.0f);
    brekka::endDay& end = *game.controller<brekka::endDay>();

    // Called to empty the journal, with the result dropped, so that the list compared after the
    // reload begins with the end of day 3.
    testing_support::journalTexts(game.driver.engine());
    c.lose(*game.find("Player")->getComponent<brekka::playerCaught>());
    ASSERT_TRUE(game.runUntil([&] { return end.enDayStart; }, 1.0));
    double started = game.now();
    EXPECT_TRUE(game.find("SoundHolder2")->getComponent<brekka::backgroundSound>()->fadeDown);
    // Stops at 1.9 s or at an early reload, whichever comes first; the check that follows tells
    // the two apart.
    ASSERT_TRUE(game.runUntil([&] { return game.reloads > 0 || game.now() - started > 1.9; }, 3.0));
    EXPECT_EQ(game.reloads, 0);
    EXPECT_LT(ambience->volume(), fullAmbience) << "the ambience fades out meanwhile";
    EXPECT_EQ(game.interstitials, 0);

    ASSERT_TRUE(game.runUntil([&] { return game.reloads > 0; }, 1.0));
    // The tolerance is one and a half frames at 60 a second, so 1.975 to 2.025 s passes.
    EXPECT_NEAR(game.now() - started, 2.0, 1.5 / 60.0);
    std::vector<std::string> lines = testing_support::journalTexts(game.driver.engine());
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("brekka mode"); });
    EXPECT_EQ(lines, (std::vector<std::string>{"day 3 ends", "scene Scene loaded"}));
    EXPECT_EQ(game.interstitials, 1);
    EXPECT_EQ(seen.reloadsBefore, 0) << "asked for in the frame of the reload";
    EXPECT_TRUE(seen.teddyMusicTold);
    EXPECT_EQ(seen.pitch, 0.0f);
    EXPECT_FALSE(seen.sprungTrapLeft);

    brekka::startNewDay* fresh = game.controller<brekka::startNewDay>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->daysCounter, 1.0f);
    EXPECT_FALSE(game.controller<brekka::endDay>()->enDayStart);
    EXPECT_EQ(game.find("Player"), nullptr) << "the new day one starts in bed";
    // Without this the set would still hold titles gathered before the reload.
    game.titles.clear();
    ASSERT_TRUE(game.runDayOne());
    EXPECT_EQ(game.titles, std::set<std::string>{"Day1Text"});
    EXPECT_EQ(game.reloads, 1);
    EXPECT_EQ(game.interstitials, 1);
  }
}

TEST(EndDay, StartsInConsecutiveFramesReloadOnce) {
  SpineGame game;
  ASSERT_TRUE(game.runDayOne());
  brekka::endDay& end = *game.controller<brekka::endDay>();
  for (int i = 0; i < 4; ++i) {
    // One start per frame, four in all, while the first is still waiting out its 2 s.
    game.endOfDay->startSequence(end.EndDay());
    game.driver.step();
  }
  EXPECT_EQ(game.endOfDay->sequences().running(), 1u) << "the later starts end at once";
  ASSERT_TRUE(game.runUntil([&] { return game.reloads > 0; }, 3.0));
  // Longer than the 2 s wait, so a second ending that was still running would show up in the
  // counts below.
  game.driver.seconds(3.0);
  std::vector<std::string> lines = testing_support::journalTexts(game.driver.engine());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "day 1 ends"), 1);
  EXPECT_EQ(game.reloads, 1);
  EXPECT_EQ(game.interstitials, 1);
}

}  // namespace
