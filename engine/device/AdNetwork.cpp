/*
 * Numbers the ads, registers them with the provider and routes its events back by id. The map
 * holds ads weakly, so the game's references alone decide how long an ad lives.
 */
#include "engine/device/AdNetwork.h"

#include <utility>

namespace engine {

AdNetwork::AdNetwork(std::unique_ptr<AdProvider> provider) : provider_(std::move(provider)) {}

std::shared_ptr<Ad> AdNetwork::createBanner(std::string adUnitId, AdPosition position) {
  return create(AdFormat::Banner, std::move(adUnitId), position);
}

std::shared_ptr<Ad> AdNetwork::createInterstitial(std::string adUnitId) {
  return create(AdFormat::Interstitial, std::move(adUnitId), AdPosition::Top);
}

std::shared_ptr<Ad> AdNetwork::create(AdFormat format, std::string adUnitId, AdPosition position) {
  const AdId id = nextId_++;
  // The provider gets the ad unit id first, because the next line moves the string away.
  provider_->create(id, format, adUnitId, position);
  std::shared_ptr<Ad> ad(new Ad(id, format, std::move(adUnitId), position, provider_));
  ads_.emplace(id, ad);
  return ad;
}

void AdNetwork::beginFrame(Engine& engine) {
  (void)engine;
  // The batch is swapped out before delivery, leaving the member empty for the next endFrame.
  for (AdProviderEvent& e : std::exchange(collected_, {})) {
    auto found = ads_.find(e.id);
    // Events for an ad that has since been dropped are skipped.
    if (found == ads_.end()) continue;
    if (std::shared_ptr<Ad> ad = found->second.lock()) ad->receive(std::move(e.event));
  }
}

void AdNetwork::endFrame(Engine& engine) {
  (void)engine;
  provider_->takeEvents(collected_);
  std::erase_if(ads_, [](const auto& entry) { return entry.second.expired(); });
}

}  // namespace engine
