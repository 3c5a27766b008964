// The ad component's cadence and banner: one interstitial every `adsFrequency` chances, the count
// kept in the preferences across a restart; none at all once the ads are removed; the banner
// off the screen in the game scene and back elsewhere.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/device/AdNetwork.h"
#include "engine/device/RecordingAdProvider.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "front_end/Ads.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/JournalTexts.h"

namespace {

using Entries = engine::MemoryPreferences::Entries;

/// One run of the game: an engine on a small build list ("Loading", "Menu", "Scene") with a
/// recording ad network and the ad component, started on "Menu".
struct AdsRig {
  testing_support::FrameDriver driver;
  engine::ComponentRegistry registry;
  engine::RecordingAdProvider* provider = nullptr;
  engine::MemoryPreferences* prefs = nullptr;
  engine::SceneManager* scenes = nullptr;
  brekka::Ads* ads = nullptr;

  explicit AdsRig(Entries stored = {}, int frequency = 5) {
    engine::Engine& e = driver.engine();
    auto memory = std::make_unique<engine::MemoryPreferences>(std::move(stored));
    prefs = memory.get();
    e.setPreferences(std::move(memory));
    auto recording = std::make_unique<engine::RecordingAdProvider>();
    provider = recording.get();
    e.addSystem<engine::AdNetwork>(std::move(recording));
    scenes = &e.addSystem<engine::SceneManager>(e, registry, std::string(BREKKA_SOURCE_DIR) + "/tests/front_end/content");
    std::vector<engine::SceneError> errors;
    EXPECT_TRUE(scenes->readBuildList(errors));
    EXPECT_TRUE(scenes->loadNow("Menu").empty());
    // The last scene seen is this one, so the scene check adds no chance of its own.
    prefs->setString("SceneName", "Menu");
    ads = &driver.scene().create("AdManager").addComponent<brekka::Ads>();
    ads->adsFrequency = frequency;
    driver.step();
  }

  /// Answers Loaded for every ad created since the last call, as a network with ads would.
  void loadEverything() {
    const auto& calls = provider->calls();
    for (; answered_ < calls.size(); ++answered_) {
      std::istringstream words(calls[answered_]);
      std::string verb;
      engine::AdId id = 0;
      words >> verb >> id;
      if (verb == "create") provider->emit(id, {engine::AdEventType::Loaded, ""});
    }
    driver.frames(2);
  }

  /// One interstitial chance, played out; whether it showed an ad.
  bool chance() {
    loadEverything();
    std::size_t before = provider->calls().size();
    ads->ShowInterstitial();
    driver.seconds(1.1);
    for (std::size_t i = before; i < provider->calls().size(); ++i) {
      if (provider->calls()[i].starts_with("show")) return true;
    }
    return false;
  }

  /// The chances among the next `count` (numbered from `first`) that showed an ad.
  std::vector<int> chancesShowing(int first, int count) {
    std::vector<int> shown;
    for (int n = first; n < first + count; ++n) {
      if (chance()) shown.push_back(n);
    }
    return shown;
  }

 private:
  std::size_t answered_ = 0;
};

TEST(Ads, FrequencyFiveShowsTheFirstChanceThenEveryFifthAndARestartGoesOnCounting) {
  // The configuration loader writes the frequency into the counter as the page is read.
  AdsRig first({{"AdsIndexx", 5}});
  first.ads->RequestInterstitial();
  EXPECT_EQ(first.chancesShowing(1, 8), (std::vector<int>{1, 6}));
  EXPECT_EQ(first.prefs->getInt("AdsIndexx"), 3);

  Entries kept = first.prefs->entries();
  AdsRig restarted(kept);
  restarted.ads->RequestInterstitial();
  EXPECT_EQ(restarted.chancesShowing(9, 8), (std::vector<int>{11, 16}));
}

TEST(Ads, AChanceWithoutALoadedInterstitialShowsNothingAndStillResetsTheCount) {
  AdsRig rig({{"AdsIndexx", 5}});
  rig.ads->RequestInterstitial();
  rig.ads->ShowInterstitial();
  rig.driver.seconds(1.1);
  EXPECT_EQ(testing_support::journalTexts(rig.driver.engine(), "interstitial"),
            std::vector<std::string>{"interstitial not ready"});
  EXPECT_EQ(rig.prefs->getInt("AdsIndexx"), 1);
}

TEST(Ads, RemovedAdsShowNoInterstitialAndNoBanner) {
  AdsRig rig({{"AdsIndexx", 5}, {"ADSon", 1}});
  rig.ads->RequestBanner();
  rig.ads->RequestInterstitial();
  EXPECT_FALSE(rig.chance());
  EXPECT_EQ(testing_support::journalTexts(rig.driver.engine(), "interstitial"),
            std::vector<std::string>{"interstitial skipped, ads removed"});
  EXPECT_TRUE(rig.provider->calls().empty()) << "no ad is even asked for";
  EXPECT_EQ(rig.prefs->getInt("AdsIndexx"), 1) << "the cadence still counts";
}

TEST(Ads, TheBannerLeavesTheScreenInTheGameSceneAndComesBackInTheMenu) {
  AdsRig rig;
  rig.ads->RequestBanner();
  rig.loadEverything();
  ASSERT_EQ(rig.provider->calls(), (std::vector<std::string>{"create 1 banner top ", "load 1", "show 1"}));

  rig.scenes->loadScene("Scene");
  rig.driver.seconds(1.1);
  EXPECT_EQ(rig.provider->calls().back(), "hide 1");
  EXPECT_EQ(rig.prefs->getString("SceneName"), "Scene") << "a new scene is an interstitial chance";

  rig.scenes->loadScene("Menu");
  rig.driver.seconds(1.1);
  EXPECT_EQ(rig.provider->calls().back(), "show 1");
}

}  // namespace
