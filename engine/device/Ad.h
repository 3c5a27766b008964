#pragma once
// One banner or interstitial, as the game holds it.

#include <memory>
#include <string>
#include <vector>

#include "engine/device/AdEvent.h"
#include "engine/device/AdProvider.h"

namespace engine {

/// A banner or an interstitial made by AdNetwork. Its events arrive on a later frame than the
/// call that caused them, in AdNetwork's beginFrame; the game reads them with takeEvents.
/// Main thread only. Dropping the last reference destroys it; it may outlive the network,
/// after which its calls do nothing.
class Ad {
 public:
  ~Ad();
  Ad(const Ad&) = delete;
  Ad& operator=(const Ad&) = delete;

  /// Banner or interstitial.
  AdFormat format() const { return format_; }
  /// The ad unit it was created for, as given.
  const std::string& adUnitId() const { return adUnitId_; }
  /// Where a banner sits; Top for interstitials.
  AdPosition position() const { return position_; }

  /// Asks for a creative; Loaded or FailedToLoad(message) follows on a later frame.
  void load();
  /// Shows the ad. Before it has loaded this does nothing and reports nothing, and logs one
  /// line the first time (a game that shows early simply has no ad to show).
  void show();
  /// Takes the ad off screen; a shown interstitial reports Closed.
  void hide();
  /// Releases the ad at the provider; later calls and events are ignored.
  void destroy();

  /// Whether a Loaded event came and no FailedToLoad since (for an interstitial: and no
  /// Closed, as an interstitial shows once).
  bool isLoaded() const { return loaded_; }
  /// Whether destroy() was called.
  bool isDestroyed() const { return destroyed_; }
  /// The events delivered since the last call, oldest first.
  std::vector<AdEvent> takeEvents();

 private:
  friend class AdNetwork;

  Ad(AdId id, AdFormat format, std::string adUnitId, AdPosition position, std::weak_ptr<AdProvider> provider);
  void receive(AdEvent event);
  /// The provider, or nullptr (and one log line) when the ad is destroyed or the network gone.
  std::shared_ptr<AdProvider> usableProvider(const char* call);

  AdId id_;
  AdFormat format_;
  std::string adUnitId_;
  AdPosition position_;
  std::weak_ptr<AdProvider> provider_;
  std::vector<AdEvent> events_;
  bool loaded_ = false;
  bool destroyed_ = false;
  bool warnedEarlyShow_ = false;
  bool warnedUnusable_ = false;
};

}  // namespace engine
