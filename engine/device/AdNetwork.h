#pragma once
// The ad network the game talks to: banners and interstitials over one provider.
//
// Events are collected from the provider in endFrame and handed to their ads in the next
// beginFrame, so an event never arrives inside the call that caused it, nor in that call's frame:
// a load in frame N is answered in frame N+1 at the earliest.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/System.h"
#include "engine/device/Ad.h"
#include "engine/device/AdProvider.h"

namespace engine {

/// The ad module; the app adds it with a provider (LocalAdProvider, RecordingAdProvider in
/// tests), the game's ad component creates its banner and interstitial here.
class AdNetwork final : public System {
 public:
  /// Serves every ad from `provider`.
  explicit AdNetwork(std::unique_ptr<AdProvider> provider);

  /// A new banner for `adUnitId` at `position`, not yet loaded.
  std::shared_ptr<Ad> createBanner(std::string adUnitId, AdPosition position = AdPosition::Top);
  /// A new interstitial for `adUnitId`, not yet loaded.
  std::shared_ptr<Ad> createInterstitial(std::string adUnitId);

  /// The provider, for the app (drawing local creatives) and tests.
  AdProvider& provider() { return *provider_; }

  /// Hands the events collected last frame to their ads.
  void beginFrame(Engine& engine) override;
  /// Collects the provider's events and forgets ads nobody holds.
  void endFrame(Engine& engine) override;

 private:
  std::shared_ptr<Ad> create(AdFormat format, std::string adUnitId, AdPosition position);

  std::shared_ptr<AdProvider> provider_;
  std::unordered_map<AdId, std::weak_ptr<Ad>> ads_;
  std::vector<AdProviderEvent> collected_;
  AdId nextId_ = 1;
};

}  // namespace engine
