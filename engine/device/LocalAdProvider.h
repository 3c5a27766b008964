#pragma once
// Our own ad provider: pictures from a content folder (content/ads/) shown as the creatives.

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/device/AdProvider.h"

namespace engine {

/// An ad on screen, for the renderer to draw.
struct ShownAd {
  AdId id = 0;
  AdFormat format = AdFormat::Banner;
  AdPosition position = AdPosition::Top;
  std::filesystem::path picture;  ///< the creative
};

/// Serves the .png, .jpg and .jpeg pictures of one folder, in name order, one per load in
/// rotation across all ads. With no pictures, or with loads switched to fail, every load fails
/// with a message that says why. The app draws shown() and calls dismissInterstitial when the
/// player closes the covering ad.
class LocalAdProvider final : public AdProvider {
 public:
  /// Reads the pictures of `folder` once; a missing folder simply holds none.
  explicit LocalAdProvider(std::filesystem::path folder);

  /// Makes every later load fail (for tests and for trying the game's retry paths).
  void setFailLoads(bool fail) { failLoads_ = fail; }
  /// The creatives found, in the order they are served.
  const std::vector<std::filesystem::path>& creatives() const { return creatives_; }
  /// The ads on screen now, in the order they were created.
  std::vector<ShownAd> shown() const;
  /// Closes every interstitial on screen (the player tapped its close button): Closed.
  void dismissInterstitial();

  /// Makes an empty slot; the ad unit does not matter, every unit is served from the folder.
  void create(AdId id, AdFormat format, const std::string& adUnitId, AdPosition position) override;
  /// Picks the next creative (Loaded), or reports FailedToLoad when switched to fail or empty.
  void load(AdId id) override;
  /// Puts a loaded ad in shown(); an interstitial reports Opening.
  void show(AdId id) override;
  /// Takes it out of shown(); an interstitial reports Closed and needs a new load.
  void hide(AdId id) override;
  /// Forgets the slot and any event it had not yet reported.
  void destroy(AdId id) override;
  /// Moves the reported events into `out`.
  void takeEvents(std::vector<AdProviderEvent>& out) override;

 private:
  struct Slot {
    AdFormat format = AdFormat::Banner;
    AdPosition position = AdPosition::Top;
    std::filesystem::path picture;  // empty until a load succeeds
    bool visible = false;
  };

  void report(AdId id, AdEventType type, std::string message = {});

  std::filesystem::path folder_;
  std::vector<std::filesystem::path> creatives_;
  std::map<AdId, Slot> slots_;
  std::vector<AdProviderEvent> events_;
  std::size_t nextCreative_ = 0;
  bool failLoads_ = false;
};

}  // namespace engine
