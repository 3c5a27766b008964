/*
 * Takes the ad configuration from the first connection check to the start of the ads. start()
 * begins a check each second; checkCnx() ends the checks by starting the download or by falling
 * back to the shipped page. Both routes meet in handOver(), which stores the values before it sets
 * the ads going.
 */
#include "front_end/ddhhddhh.h"

#include <string>

#include "engine/assets/ContentFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/device/Downloads.h"
#include "engine/scene/SceneManager.h"
#include "front_end/Ads.h"
#include "front_end/ConnectionStatus.h"
#include "game/PreferenceKeys.h"

namespace brekka {

void ddhhddhh::registerType(engine::ComponentRegistry& registry) {
  using D = ddhhddhh;
  registry.add<D>()
      .field("AdManager", &D::AdManager).optional()
      .field("link", &D::link)
      .field("DownloadText", &D::DownloadText)
      .field("shippedPage", &D::shippedPage)
      .field("offlineWait", &D::offlineWait);
}

// Searches the scene on each call; no pointer is cached that could outlive the object.
ddhhddhh* ddhhddhh::Instance(const engine::Scene& scene) { return scene.findObjectOfType<ddhhddhh>(); }

void ddhhddhh::start() {
  object().keepAcrossLoads();
  // Must be set before the checks start, because checkCnx() measures the offline wait from it.
  startedAt_ = engine().time().unscaledTime;
  startSequence(checkEverySecond());
}

// Real seconds, so that a game paused during loading still gets its configuration.
engine::Sequence ddhhddhh::checkEverySecond() {
  do co_await engine::waitUnscaled(1.0);
  while (!checkCnx());
}

bool ddhhddhh::checkCnx() {
  const auto* device = engine().system<engine::Device>();
  if (!device || !device->online()) {
    showStatus(DownloadText, kOfflineStatus);
    // With offlineWait at 5, checks after about 1 to 4 seconds return false and the loop goes on;
    // the first check at 5 seconds or more takes the shipped page. A missing device counts as
    // offline.
    if (engine().time().unscaledTime - startedAt_ < offlineWait) return false;
    useShippedPage("offline");
    return true;
  }
  showStatus(DownloadText, kDownloadStatus);
  startSequence(disableTxt());
  startSequence(LoadUrl(link));
  return true;
}

engine::Sequence ddhhddhh::disableTxt() {
  co_await engine::waitUnscaled(2.0);
  engine::show(DownloadText, false);
}

// The address is taken by value because the sequence outlives the call that started it and needs
// its own copy between frames.
engine::Sequence ddhhddhh::LoadUrl(std::string url) {
  auto* downloads = engine().system<engine::Downloads>();
  if (url.empty() || !downloads) {
    useShippedPage(url.empty() ? "no address" : "no download module");
    co_return;
  }
  download_ = downloads->get(url);
  while (!download_->isDone()) co_await engine::nextFrame();
  // Moving the request out empties download_ and keeps the page alive until this sequence ends.
  std::shared_ptr<engine::WebRequest> page = std::move(download_);
  ConfigValues values = readConfigPage(page->text());
  if (!page->succeeded()) {
    engine::logLine("ads", "configuration page: " + page->error());
    useShippedPage("download failed");
  } else if (!values.adsFrequency) {
    engine::logLine("ads", "configuration page " + url + " holds no frequency between its markers");
    useShippedPage("no frequency on the page");
  } else {
    engine().journal().post("configuration page downloaded");
    handOver(values);
  }
  co_await engine::nextFrame();
}

// A page that cannot be read still lets the game start: the ads go on with what they hold.
void ddhhddhh::useShippedPage(std::string_view reason) {
  engine().journal().post("configuration page shipped, " + std::string(reason));
  const auto* scenes = engine().system<engine::SceneManager>();
  std::string text;
  // Without a scene manager nothing is read: the text stays empty and the preset problem is what
  // gets logged.
  std::string problem = scenes ? "" : "no content folder";
  if (scenes) engine::ContentFile::read(scenes->contentRoot() / shippedPage, text, problem);
  ConfigValues values = readConfigPage(text);
  if (!problem.empty() || !values.adsFrequency) {
    engine::logLine("ads", "shipped configuration page " + shippedPage + ": " +
                               (problem.empty() ? std::string("no frequency between its markers") : problem));
  }
  handOver(values);
}

// keep() must run first, since the counter is saved from the adsFrequency member it sets: a page
// with 3 stores 3. The counter is saved even when the scene has no Ads. configure() comes before
// the requests so that they follow the new settings.
void ddhhddhh::handOver(const ConfigValues& values) {
  keep(values);
  Ads* ads = Ads::Instance(scene());
  if (values.adsFrequency) engine().preferences().setInt(kAdsCounterKey, adsFrequency);
  if (!ads) return;
  if (values.adsFrequency) ads->configure(values);
  ads->RequestBanner();
  ads->RequestInterstitial();
  ads->beginProcess();
}

// The texts are overwritten even by empty ones, but a missing frequency leaves the earlier number
// in place.
void ddhhddhh::keep(const ConfigValues& values) {
  banner = values.banner;
  interstitial = values.interstitial;
  moreApp = values.moreApp;
  rateUs = values.rateUs;
  showRatePanel = values.showRatePanel;
  NewGameToInstall = values.NewGameToInstall;
  if (values.adsFrequency) adsFrequency = *values.adsFrequency;
}

}  // namespace brekka
