#pragma once
// The backend behind the ad network: our local creatives, a recorder for tests, or an SDK.

#include <cstdint>
#include <vector>

#include "engine/device/AdEvent.h"

namespace engine {

/// Identifies one ad for its provider; assigned by AdNetwork, never reused.
using AdId = std::uint64_t;

/// Banner: a strip over the game. Interstitial: covers the whole screen until closed.
enum class AdFormat { Banner, Interstitial };

/// Where a banner sits on the screen.
enum class AdPosition { Top, Bottom };

/// An event a provider reports for one of its ads.
struct AdProviderEvent {
  AdId id = 0;
  AdEvent event;
};

/// A source of ads. AdNetwork and Ad call it on the main thread; it reports results only
/// through takeEvents, never from inside a call.
class AdProvider {
 public:
  virtual ~AdProvider() = default;
  /// A new ad of `format` for the ad unit `adUnitId` (passed on as given, even empty).
  virtual void create(AdId id, AdFormat format, const std::string& adUnitId, AdPosition position) = 0;
  /// Fetches a creative; Loaded or FailedToLoad follows through takeEvents.
  virtual void load(AdId id) = 0;
  /// Puts a loaded ad on screen (an interstitial reports Opening).
  virtual void show(AdId id) = 0;
  /// Takes it off screen (a shown interstitial reports Closed).
  virtual void hide(AdId id) = 0;
  /// Forgets the ad; it reports nothing more.
  virtual void destroy(AdId id) = 0;
  /// Moves the events reported since the last call into `out`, oldest first.
  virtual void takeEvents(std::vector<AdProviderEvent>& out) = 0;
};

}  // namespace engine
