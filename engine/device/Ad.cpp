/*
 * Forwards the game's calls to the provider under the ad's id, and queues the events handed to
 * receive until the game takes them. The provider is held weakly and locked for each call, so an
 * ad can outlive it. The loaded flag changes only through received events and destroy, and show
 * depends on it.
 */
#include "engine/device/Ad.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/device/AddressRules.h"

namespace engine {
namespace {
constexpr std::string_view kLogModule = "ads";

std::string describe(AdFormat format, const std::string& adUnitId) {
  return std::string(format == AdFormat::Banner ? "banner " : "interstitial ") + quotedForLog(adUnitId);
}
}  // namespace

Ad::Ad(AdId id, AdFormat format, std::string adUnitId, AdPosition position,
       std::weak_ptr<AdProvider> provider)
    : id_(id),
      format_(format),
      adUnitId_(std::move(adUnitId)),
      position_(position),
      provider_(std::move(provider)) {}

Ad::~Ad() {
  // An explicit destroy has already told the provider, so it is not told twice.
  if (destroyed_) return;
  if (auto provider = provider_.lock()) provider->destroy(id_);
}

void Ad::load() {
  if (auto provider = usableProvider("load")) provider->load(id_);
}

void Ad::show() {
  auto provider = usableProvider("show");
  if (!provider) return;
  if (!loaded_) {
    // The exchange sets the flag and returns its old value, so only the first early show logs.
    if (!std::exchange(warnedEarlyShow_, true)) {
      logLine(kLogModule, describe(format_, adUnitId_) + ": show before it loaded; ignored");
    }
    return;
  }
  provider->show(id_);
}

void Ad::hide() {
  if (auto provider = usableProvider("hide")) provider->hide(id_);
}

void Ad::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  loaded_ = false;
  // Events not yet taken are dropped too.
  events_.clear();
  if (auto provider = provider_.lock()) provider->destroy(id_);
}

std::vector<AdEvent> Ad::takeEvents() { return std::exchange(events_, {}); }

void Ad::receive(AdEvent event) {
  if (destroyed_) return;
  if (event.type == AdEventType::Loaded) loaded_ = true;
  if (event.type == AdEventType::FailedToLoad) loaded_ = false;
  // A closed interstitial needs a new load before it can show again; a banner stays loaded.
  if (event.type == AdEventType::Closed && format_ == AdFormat::Interstitial) loaded_ = false;
  events_.push_back(std::move(event));
}

std::shared_ptr<AdProvider> Ad::usableProvider(const char* call) {
  std::shared_ptr<AdProvider> provider = destroyed_ ? nullptr : provider_.lock();
  // One flag covers both causes and every call, so an ad logs at most one such line in its life.
  if (!provider && !std::exchange(warnedUnusable_, true)) {
    logLine(kLogModule,
            describe(format_, adUnitId_) + ": " + call +
                (destroyed_ ? " after destroy; ignored" : " after the ad network was shut down; ignored"));
  }
  return provider;
}

}  // namespace engine
