// The configuration loader against pages served on the loopback address: a good page is handed
// to the ads; a page without a frequency, garbage, a stall, a 404 and an offline device all go on
// with the shipped page, so the launch step always runs.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>

#include "engine/core/Scene.h"
#include "engine/device/AdNetwork.h"
#include "engine/device/Device.h"
#include "engine/device/Downloads.h"
#include "engine/device/RecordingAdProvider.h"
#include "engine/device/RecordingSpawner.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "front_end/Ads.h"
#include "front_end/ddhhddhh.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/JournalTexts.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using testing_support::LoopbackHttpServer;

// It has no markers for the other values, yet it counts as good, because the frequency is what
// decides. Its 4 differs from the shipped page's 3, so the number alone shows which page was used.
constexpr const char* kGoodPage =
    "<html>tarnwickbannerB1endtarnwickbanner tarnwickinterstitialI1endtarnwickinterstitial "
    "tarnwickadsFrequency 4 endtarnwickadsFrequency</html>";

LoopbackHttpServer::Response answer(int status, std::string body) {
  LoopbackHttpServer::Response r;
  r.status = status;
  r.body = std::move(body);
  return r;
}

// A response that keeps silent, so that the download has to end by the loader's timeout and not by
// an error status.
LoopbackHttpServer::Response stall() {
  LoopbackHttpServer::Response r;
  r.silent = true;
  return r;
}

/// An engine with the device, download, ad and scene modules, a loader and the ads.
struct LoaderRig {
  testing_support::FrameDriver driver;
  engine::ComponentRegistry registry;
  brekka::ddhhddhh* loader = nullptr;
  brekka::Ads* ads = nullptr;

  // No frame is run in here, so a test can still adjust the loader, as the offline test does with
  // offlineWait, before its first frame.
  LoaderRig(std::string link, bool online) {
    engine::Engine& e = driver.engine();
    e.addSystem<engine::Device>(std::make_unique<engine::RecordingSpawner>())
        .setReachability(online ? engine::Reachability::ViaLocalNetwork : engine::Reachability::NotReachable);
    engine::DownloadSettings settings;
    // A proxy configured on the machine must not come between the test and the loopback server.
    // The half-second timeout below keeps the stall case short.
    settings.useSystemProxy = false;
    settings.timeoutSeconds = 0.5;
    e.addSystem<engine::Downloads>(settings);
    e.addSystem<engine::AdNetwork>(std::make_unique<engine::RecordingAdProvider>());
    e.addSystem<engine::SceneManager>(e, registry, std::string(BREKKA_SOURCE_DIR) + "/tests/front_end/content");
    ads = &driver.scene().create("AdManager").addComponent<brekka::Ads>();
    loader = &driver.scene().create("ConfigLoader").addComponent<brekka::ddhhddhh>();
    loader->link = std::move(link);
  }

  /// Runs until the loader has posted its line; frames yield so the server and worker run.
  std::string configuration() {
    std::string seen;
    // The reply comes from other threads in real time, so many frames can pass before the line
    // appears; hence the large bound. If it runs out, the result is an empty string, which matches
    // no expected line.
    driver.until(
        [&] {
          std::this_thread::yield();
          for (const std::string& t : testing_support::journalTexts(driver.engine(), "configuration")) seen = t;
          return !seen.empty();
        },
        20'000'000);
    return seen;
  }
};

TEST(ddhhddhh, AGoodPageReachesTheAdsAndEveryFailureGoesOnWithTheShippedPage) {
  struct Case {
    const char* name;
    LoopbackHttpServer::Response response;
    const char* line;
    const char* banner;
    int frequency;
  };
  // The page with missing markers does carry banner B1, yet SHIPPED is expected: a page without a
  // frequency is dropped whole, not merged with the shipped one. The garbage body gives its
  // length, 17, because it contains a zero byte at which a plain C string would end.
  const Case cases[] = {
      {"good page", answer(200, kGoodPage), "configuration page downloaded", "B1", 4},
      {"missing markers", answer(200, "tarnwickbannerB1endtarnwickbanner"), "configuration page shipped, no frequency on the page", "SHIPPED", 3},
      {"garbage", answer(200, std::string("\x01\xff\xfe garbage \0 end", 17)), "configuration page shipped, no frequency on the page", "SHIPPED", 3},
      {"stall", stall(), "configuration page shipped, download failed", "SHIPPED", 3},
      {"404", answer(404, "not here"), "configuration page shipped, download failed", "SHIPPED", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LogCapture log;
    // Declared before the rig, so it is destroyed after it and is still there while the rig's
    // engine shuts down.
    LoopbackHttpServer server({{"/ads.txt", c.response}}, 1);
    LoaderRig rig(server.url("/ads.txt"), true);
    // This call runs the frames, so it has to come before the checks on the ads and preferences.
    EXPECT_EQ(rig.configuration(), c.line);
    EXPECT_EQ(rig.ads->bannerId, c.banner);
    EXPECT_EQ(rig.ads->adsFrequency, c.frequency);
    // The interstitial counter starts at the frequency itself, so the first chance is already due
    // for an ad. The default of -1 would expose a counter that was not written.
    EXPECT_EQ(rig.driver.engine().preferences().getInt("AdsIndexx", -1), c.frequency);
    EXPECT_EQ(rig.driver.engine().preferences().getInt("NumberOfPlaying", 0), 2) << "the launch step ran once";
  }
}

TEST(ddhhddhh, OfflineTheShippedPageIsUsedAfterTheBoundedWaitAndNothingIsFetched) {
  // The server offers a good page, so only the device's reachability keeps the loader from using
  // it.
  LoopbackHttpServer server({{"/ads.txt", answer(200, kGoodPage)}}, 1);
  LoaderRig rig(server.url("/ads.txt"), false);
  rig.loader->offlineWait = 3.0f;
  // At 2.5 s the 3 s wait is still running and nothing may be posted; the next 1.6 s bring the
  // total to 4.1 s, past its end.
  rig.driver.seconds(2.5);
  EXPECT_TRUE(testing_support::journalTexts(rig.driver.engine(), "configuration").empty());
  rig.driver.seconds(1.6);
  EXPECT_EQ(testing_support::journalTexts(rig.driver.engine(), "configuration"),
            std::vector<std::string>{"configuration page shipped, offline"});
  EXPECT_EQ(rig.ads->bannerId, "SHIPPED");
  // The journal line alone would not rule out a request whose result was ignored, so the server's
  // own record is checked too.
  EXPECT_TRUE(server.requestedPaths().empty());
}

}  // namespace
