/*
 * Runs the banner, the interstitials and the launch step from one component that stays across
 * scene loads. start sets off everySecond, which checks the connection until it is up and compares
 * the active scene with the stored one; a change starts showInter. update takes the ads' events
 * each frame and answers them by showing, requesting or retrying an ad. bannerHidden_ holds what
 * the scene calls for and bannerOnScreen_ what the banner was last told, so the two can disagree
 * while a banner is still loading.
 */
#include "front_end/Ads.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/device/Ad.h"
#include "engine/device/AdNetwork.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneManager.h"
#include "front_end/ConfigPage.h"
#include "front_end/ConnectionStatus.h"
#include "game/PreferenceKeys.h"

namespace brekka {

void Ads::registerType(engine::ComponentRegistry& registry) {
  registry.add<Ads>()
      .field("bannerId", &Ads::bannerId)
      .field("interstitialId", &Ads::interstitialId)
      .field("rateUs", &Ads::rateUs)
      .field("moreApp", &Ads::moreApp)
      .field("NewGameToInstall", &Ads::NewGameToInstall)
      .field("showRatePanel", &Ads::showRatePanel)
      .field("link", &Ads::link)
      .field("DownloadText", &Ads::DownloadText).optional()
      .field("MoreGamesPanel", &Ads::MoreGamesPanel).optional()
      .field("PlayerGiftPanel", &Ads::PlayerGiftPanel).optional()
      .field("adsFrequency", &Ads::adsFrequency)
      .field("RateUsPanel", &Ads::RateUsPanel).optional()
      .field("Star", &Ads::Star).optional()
      .field("ratedSprite", &Ads::ratedSprite)
      .field("noRatedSprite", &Ads::noRatedSprite)
      .field("normalSprite", &Ads::normalSprite)
      .field("StarsPanel", &Ads::StarsPanel).optional();
}

Ads* Ads::Instance(const engine::Scene& scene) { return scene.findObjectOfType<Ads>(); }

// The loading scene's ad component outlives every load; a scene that brings its own (for a game
// started on that scene) keeps the one that came first.
void Ads::start() {
  // Returning here also keeps a duplicate from starting its own everySecond beside the first
  // one's.
  if (Instance(scene()) != this) {
    scene().destroy(object());
    return;
  }
  object().keepAcrossLoads();
  engine::show(RateUsPanel, false);
  startSequence(everySecond());
}

engine::Sequence Ads::everySecond() {
  for (;;) {
    // Waits in real time, so the checks go on while scaled game time is slowed or stopped.
    co_await engine::waitUnscaled(1.0);
    if (checkingCnx_) checkCnx();
    checkScenesForAds();
  }
}

void Ads::update() {
  handleBannerEvents();
  handleInterstitialEvents();
  const auto* device = engine().system<engine::Device>();
  // quitNotified_ limits this to one call even if quitRequested() stays true for several frames.
  if (device && device->quitRequested() && !quitNotified_) {
    quitNotified_ = true;
    notifyQuit();
  }
}

// Only stores the values: a new ad identifier takes effect at the next RequestBanner or
// RequestInterstitial. Without a frequency in the values, the current adsFrequency stays.
void Ads::configure(const ConfigValues& values) {
  bannerId = values.banner;
  interstitialId = values.interstitial;
  moreApp = values.moreApp;
  rateUs = values.rateUs;
  showRatePanel = values.showRatePanel;
  if (values.adsFrequency) adsFrequency = *values.adsFrequency;
  NewGameToInstall = values.NewGameToInstall;
}

// Without a Device system this counts as offline, so checkingCnx_ stays true and the check
// repeats.
void Ads::checkCnx() {
  const auto* device = engine().system<engine::Device>();
  if (device && device->online()) {
    showStatus(DownloadText, kDownloadStatus);
    checkingCnx_ = false;
  } else {
    showStatus(DownloadText, kOfflineStatus);
  }
}

void Ads::checkScenesForAds() {
  const auto* scenes = engine().system<engine::SceneManager>();
  if (!scenes) return;
  const std::string& active = scenes->activeScene();
  if (active == kGameSceneName) hideBanner();
  else showBanner();
  auto& prefs = engine().preferences();
  if (active == prefs.getString(kLastSceneKey, "")) return;
  // Stored before the sequence starts, so the check a second later finds the names equal and does
  // not count the same scene change twice.
  prefs.setString(kLastSceneKey, active);
  startSequence(showInter());
}

void Ads::beginProcess() {
  if (launched_) return;
  launched_ = true;
  NotifMe(60.0);
  if (auto* scenes = engine().system<engine::SceneManager>()) {
    // With three scenes in the build list, index 0 loads scene 1, while index 2 gives 3, past the
    // end, and loads nothing. An index of -1 gives 0, which the first test turns away.
    int next = scenes->activeSceneIndex() + 1;
    if (next > 0 && next < static_cast<int>(scenes->buildList().size())) scenes->loadScene(next);
  }
  engine::show(DownloadText, false);
  launchPanels();
}

void Ads::ShowInterstitial() { startSequence(showInter()); }

engine::Sequence Ads::showInter() {
  co_await engine::waitSeconds(1.0);
  auto& prefs = engine().preferences();
  int count = prefs.getInt(kAdsCounterKey, 0);
  // With adsFrequency 5, a stored count of 5 makes this chance due; the count restarts at 0 and is
  // saved as 1. Four more chances bring it to 5 and the fifth is due again. A due chance is used
  // up even when no ad could be shown.
  if (count >= adsFrequency) {
    count = 0;
    if (adsRemoved()) {
      engine().journal().post("interstitial skipped, ads removed");
    } else if (interstitial && interstitial->isLoaded()) {
      // A second owner for the ad on screen: RequestInterstitial below overwrites interstitial,
      // which would otherwise drop this component's hold on it.
      shownInterstitial_ = interstitial;
      shownInterstitial_->show();
      engine().journal().post("interstitial shown");
    } else {
      engine().journal().post("interstitial not ready");
    }
    RequestInterstitial();
  }
  prefs.setInt(kAdsCounterKey, count + 1);
}

// Read from the preferences on each call, so a change counts from the next request or show without
// a restart.
bool Ads::adsRemoved() const { return engine().preferences().getInt(kAdsRemovedKey, 0) == 1; }

void Ads::RequestBanner() {
  auto* network = engine().system<engine::AdNetwork>();
  if (!network || adsRemoved()) return;
  bannerView = network->createBanner(bannerId, engine::AdPosition::Top);
  // The new banner is not on screen yet. If this stayed true from the old one, showBanner would
  // return early and the new banner would not appear.
  bannerOnScreen_ = false;
  bannerView->load();
}

void Ads::RequestInterstitial() {
  auto* network = engine().system<engine::AdNetwork>();
  if (!network || adsRemoved()) return;
  interstitial = network->createInterstitial(interstitialId);
  interstitial->load();
}

// The scene check asks every second; the network hears only of changes.
void Ads::hideBanner() {
  // Set before the early return, so a banner that finishes loading later stays off the screen.
  bannerHidden_ = true;
  if (!bannerView || !bannerOnScreen_) return;
  bannerView->hide();
  bannerOnScreen_ = false;
}

void Ads::showBanner() {
  // Set even when nothing can be shown yet, so that the Loaded event of a banner still loading
  // brings it up.
  bannerHidden_ = false;
  if (!bannerView || bannerOnScreen_ || !bannerView->isLoaded() || adsRemoved()) return;
  bannerView->show();
  bannerOnScreen_ = true;
}

// A failed load is tried again after a pause rather than at once: a network without ads to give
// would otherwise be asked once a frame.
void Ads::handleBannerEvents() {
  if (!bannerView) return;
  for (const engine::AdEvent& event : bannerView->takeEvents()) {
    if (event.type == engine::AdEventType::Loaded && !bannerHidden_) showBanner();
    if (event.type == engine::AdEventType::FailedToLoad) retryLater(true);
    if (event.type == engine::AdEventType::Opening || event.type == engine::AdEventType::Closed) RequestBanner();
  }
}

// The interstitial on screen is kept until it closes; the next one loads meanwhile.
void Ads::handleInterstitialEvents() {
  if (shownInterstitial_) {
    for (const engine::AdEvent& event : shownInterstitial_->takeEvents()) {
      if (event.type != engine::AdEventType::Closed) continue;
      engine().journal().post("interstitial closed");
      shownInterstitial_.reset();
      break;
    }
  }
  // The two are equal when no replacement was made after showing; that ad's events were already
  // taken above.
  if (!interstitial || interstitial == shownInterstitial_) return;
  for (const engine::AdEvent& event : interstitial->takeEvents()) {
    if (event.type == engine::AdEventType::FailedToLoad) retryLater(false);
  }
}

void Ads::retryLater(bool banner) { startSequence(retry(banner)); }

// Requests a new ad instead of loading the failed one again. The request checks adsRemoved()
// itself, so a retry does nothing if the advertising was removed during the wait.
engine::Sequence Ads::retry(bool banner) {
  co_await engine::waitUnscaled(kRetryDelay);
  if (banner) RequestBanner();
  else RequestInterstitial();
}

}  // namespace brekka
