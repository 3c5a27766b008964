// The promotion half of the ad component: the launch panels, the rating, the addresses behind
// the panels' buttons and the notifications.

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/device/Device.h"
#include "engine/device/Notifications.h"
#include "engine/ui/UiImage.h"
#include "front_end/Ads.h"
#include "game/PreferenceKeys.h"

namespace brekka {
namespace {

constexpr glm::vec4 kNotificationRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr const char* kHeartIcon = "emblem-favorite";
constexpr int kSecondStar = 1;

void notify(engine::Engine& engine, const char* title, const char* text, double seconds) {
  auto* notifications = engine.system<engine::Notifications>();
  if (!notifications) return;
  notifications->schedule(engine::Notification{title, text, kNotificationRed, kHeartIcon}, seconds);
}

}  // namespace

void Ads::launchPanels() {
  auto& prefs = engine().preferences();
  int launches = prefs.getInt(kLaunchCountKey, 0);
  if (launches == 0) launches = 1;
  if (launches % 2 == 0 && showRatePanel == "YES" && prefs.getString(kRatedKey, "") != "YES") {
    engine::show(RateUsPanel, true);
    engine().journal().post("rate-us panel shown");
  }
  ++launches;
  prefs.setInt(kLaunchCountKey, launches);
  if (launches % 3 == 0 && !NewGameToInstall.empty() && prefs.getString(kInstalledKey, "") == "NO") {
    engine::show(MoreGamesPanel, true);
    engine().journal().post("new-game panel shown");
  }
}

void Ads::NotifMe(double seconds) {
  notify(engine(), "New 60 Santa Brekka!", "WOW!! After 24h, will be activated", seconds);
}

void Ads::notifyQuit() { notify(engine(), "New Brekka for you!", "Get new Brekka after 5min of playing", 3.0); }

void Ads::calculeRating(int index) {
  if (auto* stars = engine::componentOf<engine::ClipPlayer>(StarsPanel)) stars->stop();
  setStars(index);
  if (index > kSecondStar) RateUs();
  else setStars(-1);
  engine::show(RateUsPanel, false);
}

// Stars up to `chosen` rated, the others not; a negative `chosen` sets every star back to neutral.
void Ads::setStars(int chosen) {
  for (std::size_t i = 0; i < Star.size(); ++i) {
    auto* image = engine::componentOf<engine::UiImage>(Star[i]);
    if (!image) continue;
    if (chosen < 0) image->sprite = normalSprite;
    else image->sprite = static_cast<int>(i) <= chosen ? ratedSprite : noRatedSprite;
  }
}

void Ads::RateUs() {
  openOrIdentifier(rateUs);
  engine().preferences().setString(kRatedKey, "YES");
}

void Ads::MoreGame() { openOrIdentifier(moreApp); }

void Ads::InstallNewGame() {
  auto& prefs = engine().preferences();
  prefs.setString(kInstalledKey, "YES");
  auto* device = engine().system<engine::Device>();
  if (!NewGameToInstall.empty()) {
    if (device) device->openAddress(NewGameToInstall);
  } else if (rateUs.empty()) {
    prefs.setString(kInstalledKey, "NO");
  } else if (device) {
    device->openAddress(rateUs);
  }
}

// The device opens http and https addresses only; anything else is refused there with a log line.
void Ads::openOrIdentifier(const std::string& address) {
  auto* device = engine().system<engine::Device>();
  if (!device) return;
  device->openAddress(address.empty() ? device->applicationIdentifier() : address);
}

}  // namespace brekka
