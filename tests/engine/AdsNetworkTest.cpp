/*
 * Checks the path of calls and events between game code and an ad provider. An Ad made by
 * AdNetwork passes load, show, hide and destroy on to the provider, and what the provider reports
 * waits in the network until a later frame, when the ad's takeEvents hands it out once. One
 * fixture uses LocalAdProvider on a folder of made-up pictures, the other RecordingAdProvider,
 * which lists the calls it gets and emits events on demand. Both keep a raw pointer to the
 * provider after the network has taken ownership, so it may be used only while the driver's engine
 * lives.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/device/AdNetwork.h"
#include "engine/device/LocalAdProvider.h"
#include "engine/device/RecordingAdProvider.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using engine::Ad;
using engine::AdEvent;
using engine::AdEventType;
using engine::AdFormat;
using engine::AdNetwork;
using engine::AdPosition;
using engine::LocalAdProvider;
using engine::RecordingAdProvider;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing_support::FrameDriver;
using testing_support::LogCapture;

/// A folder of creatives under the temp folder, removed with the fixture.
class CreativeFolder {
 public:
  // The random number in the folder name keeps runs side by side from sharing a folder. The files
  // hold plain text, so these tests can rely on names and extensions but not on pictures that
  // decode. Each stream is a temporary that closes at the end of its statement, so the files are
  // complete when the constructor returns.
  explicit CreativeFolder(const std::vector<std::string>& files)
      : path_(fs::temp_directory_path() / ("brekka-ads-" + std::to_string(std::random_device()()))) {
    fs::create_directories(path_);
    for (const std::string& name : files) std::ofstream(path_ / name) << "picture bytes";
  }
  ~CreativeFolder() {
    std::error_code ignored;
    // The error_code form reports a failed removal instead of throwing, which matters in a
    // destructor: an exception leaving it would end the whole test program.
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

/// A game-side user of one ad: loads it in its first update and notes each event with the
/// frame it was seen in.
class AdUser : public engine::Component {
 public:
  std::string_view typeName() const override { return "AdUser"; }
  void update() override {
    if (!loadAsked) {
      loadAsked = true;
      loadFrame = time().frameCount;
      ad->load();
    }
    // Events are taken after load() in the same update. An answer given inside the call would be
    // noted with loadFrame itself, so the frame number in each pair shows whether the answer was
    // deferred.
    for (AdEvent& e : ad->takeEvents()) seen.emplace_back(time().frameCount, std::move(e));
  }

  std::shared_ptr<Ad> ad;
  bool loadAsked = false;
  std::uint64_t loadFrame = 0;
  std::vector<std::pair<std::uint64_t, AdEvent>> seen;
};

/// An engine with the ad network on local creatives.
class AdsLocalProviderTest : public ::testing::Test {
 protected:
  // The names are listed out of order, with one extension in capitals and one file that is no
  // picture. The provider is expected to sort them a, b, c, accept .JPG and leave out notes.txt.
  AdsLocalProviderTest() : folder_({"b-second.JPG", "a-first.png", "notes.txt", "c-third.jpeg"}) {
    auto provider = std::make_unique<LocalAdProvider>(folder_.path());
    // Taken before the move below, after which the unique_ptr here is empty.
    provider_ = provider.get();
    network_ = &driver_.engine().addSystem<AdNetwork>(std::move(provider));
  }

  /// Runs frames until `ad` has an event (at most a few); the events seen.
  std::vector<AdEvent> nextEvents(Ad& ad) {
    std::vector<AdEvent> events;
    // takeEvents empties the ad's queue, so the result is stored inside the condition; asking
    // again afterwards would lose it. If nothing comes within the limit of 5, the vector is empty
    // and the caller's matcher fails instead of the test hanging.
    driver_.until([&] { return !(events = ad.takeEvents()).empty(); }, 5);
    return events;
  }

  // Declared before the driver so that the folder exists before the provider reads it and is
  // removed after the engine is gone.
  CreativeFolder folder_;
  FrameDriver driver_;
  LocalAdProvider* provider_ = nullptr;
  AdNetwork* network_ = nullptr;
  LogCapture log_;
};

TEST_F(AdsLocalProviderTest, LoadIsAnsweredOnTheFollowingFrameNeverInsideTheCall) {
  engine::SceneObject& holder = driver_.scene().create("Ads");
  auto& user = holder.addComponent<AdUser>();
  // The ad is set after the component is added but before the first frame, as the first update
  // already dereferences it.
  user.ad = network_->createBanner("banner-unit", AdPosition::Top);

  // Two frames cover the load and its answer; the third would reveal a second, unwanted event.
  driver_.frames(3);

  ASSERT_TRUE(user.loadAsked);
  ASSERT_EQ(user.seen.size(), 1u);
  EXPECT_EQ(user.seen[0].first, user.loadFrame + 1);
  EXPECT_EQ(user.seen[0].second, (AdEvent{AdEventType::Loaded, ""}));
  EXPECT_TRUE(user.ad->isLoaded());
}

TEST_F(AdsLocalProviderTest, LoadsRotateThroughThePicturesInNameOrderAndShowThem) {
  ASSERT_THAT(provider_->creatives(),
              ElementsAre(folder_.path() / "a-first.png", folder_.path() / "b-second.JPG",
                          folder_.path() / "c-third.jpeg"));
  auto banner = network_->createBanner("unit", AdPosition::Bottom);
  std::vector<fs::path> pictures;
  // Four loads over three pictures make the rotation wrap, so the last one must be a-first.png
  // again.
  for (int i = 0; i < 4; ++i) {
    banner->load();
    EXPECT_THAT(nextEvents(*banner), ElementsAre(AdEvent{AdEventType::Loaded, ""}));
    banner->show();
    // The banner is not hidden between rounds, yet one entry is expected each time: showing it
    // again replaces its picture and doesn't stack a second one.
    ASSERT_EQ(provider_->shown().size(), 1u);
    EXPECT_EQ(provider_->shown()[0].position, AdPosition::Bottom);
    pictures.push_back(provider_->shown()[0].picture.filename());
  }
  EXPECT_THAT(pictures, ElementsAre("a-first.png", "b-second.JPG", "c-third.jpeg", "a-first.png"));

  banner->hide();
  EXPECT_THAT(provider_->shown(), IsEmpty());
  driver_.frames(3);
  EXPECT_THAT(banner->takeEvents(), IsEmpty());  // banners report no opening or closing
  EXPECT_TRUE(banner->isLoaded());
}

TEST_F(AdsLocalProviderTest, InterstitialOpensWhenShownAndClosesOnceWhenDismissed) {
  auto interstitial = network_->createInterstitial("inter-unit");
  interstitial->load();
  ASSERT_THAT(nextEvents(*interstitial), ElementsAre(AdEvent{AdEventType::Loaded, ""}));

  interstitial->show();
  EXPECT_THAT(nextEvents(*interstitial), ElementsAre(AdEvent{AdEventType::Opening, ""}));
  ASSERT_EQ(provider_->shown().size(), 1u);
  EXPECT_EQ(provider_->shown()[0].format, AdFormat::Interstitial);

  // The second dismissal finds nothing open, so a single Closed event must follow.
  provider_->dismissInterstitial();
  provider_->dismissInterstitial();
  EXPECT_THAT(nextEvents(*interstitial), ElementsAre(AdEvent{AdEventType::Closed, ""}));
  EXPECT_THAT(provider_->shown(), IsEmpty());
  // Used up: showing again does nothing until it is loaded anew.
  EXPECT_FALSE(interstitial->isLoaded());
  interstitial->show();
  driver_.frames(3);
  EXPECT_THAT(interstitial->takeEvents(), IsEmpty());
  EXPECT_THAT(provider_->shown(), IsEmpty());
}

TEST_F(AdsLocalProviderTest, LoadsSwitchedToFailReportWhyAndRecoverWhenSwitchedBack) {
  auto banner = network_->createBanner("unit");
  // The switch is thrown after the banner exists, so it has to act on each load and not on
  // creation. The same banner then recovers without being made anew.
  provider_->setFailLoads(true);
  banner->load();
  EXPECT_THAT(nextEvents(*banner),
              ElementsAre(AdEvent{AdEventType::FailedToLoad, "loads are switched to fail"}));
  EXPECT_FALSE(banner->isLoaded());

  provider_->setFailLoads(false);
  banner->load();
  EXPECT_THAT(nextEvents(*banner), ElementsAre(AdEvent{AdEventType::Loaded, ""}));
  EXPECT_TRUE(banner->isLoaded());
}

TEST(AdsNoCreativesTest, LoadsFailWithAMessageNamingTheFolder) {
  CreativeFolder empty({"readme.txt"});
  // One folder exists but holds no picture, the other doesn't exist at all. Both must end in the
  // same failure event, with no exception from the missing path.
  const std::vector<fs::path> folders = {empty.path(), empty.path() / "missing"};
  for (const fs::path& folder : folders) {
    FrameDriver driver;
    auto& network = driver.engine().addSystem<AdNetwork>(std::make_unique<LocalAdProvider>(folder));
    auto interstitial = network.createInterstitial("unit");
    interstitial->load();
    driver.frames(2);
    const auto events = interstitial->takeEvents();
    ASSERT_EQ(events.size(), 1u) << folder;
    EXPECT_EQ(events[0].type, AdEventType::FailedToLoad);
    EXPECT_THAT(events[0].message, HasSubstr("no creatives in " + folder.string()));
  }
}

/// An engine with the ad network on the recording provider.
class AdsRecordingTest : public ::testing::Test {
 protected:
  AdsRecordingTest() {
    auto provider = std::make_unique<RecordingAdProvider>();
    provider_ = provider.get();
    network_ = &driver_.engine().addSystem<AdNetwork>(std::move(provider));
  }

  FrameDriver driver_;
  RecordingAdProvider* provider_ = nullptr;
  AdNetwork* network_ = nullptr;
  LogCapture log_;
};

TEST_F(AdsRecordingTest, EveryCallReachesTheProviderInOrderAndEventsComeAFrameLater) {
  auto banner = network_->createBanner("ca-banner", AdPosition::Top);
  // No position is passed for an interstitial, but its recorded creation line below still carries
  // "top".
  auto interstitial = network_->createInterstitial("");
  banner->load();
  // Ids follow the order of creation: 1 is the banner, 2 the interstitial. The second event
  // reaches its ad although load() was not called on it, so the network passes on what the
  // provider reports without matching it to a request.
  provider_->emit(1, {AdEventType::Loaded, ""});
  provider_->emit(2, {AdEventType::FailedToLoad, "no fill"});
  EXPECT_THAT(banner->takeEvents(), IsEmpty());
  driver_.step();  // collected at the end of this frame
  EXPECT_THAT(banner->takeEvents(), IsEmpty());
  driver_.step();  // delivered at the start of the next

  EXPECT_THAT(banner->takeEvents(), ElementsAre(AdEvent{AdEventType::Loaded, ""}));
  EXPECT_THAT(interstitial->takeEvents(), ElementsAre(AdEvent{AdEventType::FailedToLoad, "no fill"}));
  banner->show();
  banner->hide();
  banner->destroy();
  // After destroy the call stops at the ad: it leaves a line in the log and none in the provider's
  // list.
  banner->show();
  // Dropping the last reference destroys the ad, which is where "destroy 2" comes from without an
  // explicit call.
  interstitial.reset();

  EXPECT_THAT(provider_->calls(), ElementsAre("create 1 banner top ca-banner", "create 2 interstitial top ",
                                              "load 1", "show 1", "hide 1", "destroy 1", "destroy 2"));
  EXPECT_THAT(log_.lines(), ElementsAre(HasSubstr("banner \"ca-banner\": show after destroy; ignored")));
}

TEST_F(AdsRecordingTest, ShowBeforeLoadedDoesNothingAndLogsOnce) {
  auto interstitial = network_->createInterstitial("inter");
  // The recording provider answers nothing by itself, so the ad stays unloaded and both shows are
  // refused. They share a single log line, which keeps a game that asks every frame from flooding
  // the log.
  interstitial->load();
  interstitial->show();
  interstitial->show();
  driver_.frames(3);

  EXPECT_THAT(provider_->calls(), ElementsAre("create 1 interstitial top inter", "load 1"));
  EXPECT_THAT(interstitial->takeEvents(), IsEmpty());
  EXPECT_THAT(log_.lines(),
              ElementsAre(HasSubstr("interstitial \"inter\": show before it loaded; ignored")));
}

TEST_F(AdsRecordingTest, EventsForADestroyedAdAreDroppedAndAnAdMayOutliveTheNetwork) {
  auto banner = network_->createBanner("unit");
  // The event is already with the provider when the ad is destroyed, so it has to be dropped on
  // its way and must not mark the ad as loaded.
  provider_->emit(1, {AdEventType::Loaded, ""});
  banner->destroy();
  driver_.frames(3);
  EXPECT_THAT(banner->takeEvents(), IsEmpty());
  EXPECT_FALSE(banner->isLoaded());

  std::shared_ptr<Ad> survivor;
  {
    FrameDriver other;
    // The network dies with `other` at the end of the block while the ad lives on through the
    // shared pointer, so its later calls have no network to reach.
    survivor = other.engine().addSystem<AdNetwork>(std::make_unique<RecordingAdProvider>()).createBanner("x");
  }
  // Discards what was logged so far, so the check below counts lines from the three calls on the
  // survivor. Only the first of them is reported.
  log_.clear();
  survivor->load();
  survivor->show();
  survivor->destroy();
  EXPECT_THAT(log_.lines(), ElementsAre(HasSubstr("load after the ad network was shut down; ignored")));
}

}  // namespace
