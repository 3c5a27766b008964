#pragma once
// The configuration loader of the loading scene: once the device is online it downloads the
// configuration page at `link`, cuts the ad settings out of it and hands them to the ads, which
// then request their ads and run the launch step. Offline for `offlineWait` seconds, without an
// address, or when the download fails or its page holds no frequency, it goes on with the page
// shipped in the content folder, so the game always leaves the loading scene.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"
#include "front_end/ConfigPage.h"

namespace engine {
class Scene;
class SceneObject;
class WebRequest;
}  // namespace engine

namespace brekka {

/// Reads the configuration page for the ads; on a scene object of the loading scene, kept
/// across scene loads.
class ddhhddhh : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ddhhddhh";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// The one loader of the running game, or nullptr.
  static ddhhddhh* Instance(const engine::Scene& scene);

  engine::Ref<engine::SceneObject> AdManager;     ///< the ad component's object (not used by code)
  std::string link;                               ///< the configuration page's http or https address
  std::string banner;                             ///< banner ad unit identifier, from the page
  std::string interstitial;                       ///< interstitial ad unit identifier, from the page
  std::string moreApp;                            ///< more-games address, from the page
  std::string rateUs;                             ///< rate-us address, from the page
  std::string showRatePanel;                      ///< "YES" switches the rate-us panel on
  std::string NewGameToInstall;                   ///< store address of the promoted game
  engine::Ref<engine::SceneObject> DownloadText;  ///< status panel; its first child carries the text
  int adsFrequency = 0;                           ///< interstitial frequency, from the page
  std::string shippedPage = "config/ads.txt";     ///< the page in the content folder, used offline
  float offlineWait = 5.0f;                       ///< real seconds offline before the shipped page is used

  /// Engine call: keeps the object across loads and checks the connection every second.
  void start() override;

  /// Offline: the status says so (the shipped page once offlineWait has passed). Online: the
  /// status says "DOWNLOAD...", hides two seconds later, and the page downloads. Returns
  /// whether the checks are over.
  bool checkCnx();
  /// Downloads `url` and hands its values on; a failed download gives the shipped page.
  engine::Sequence LoadUrl(std::string url);

 private:
  engine::Sequence checkEverySecond();
  engine::Sequence disableTxt();
  void useShippedPage(std::string_view reason);
  void handOver(const ConfigValues& values);
  void keep(const ConfigValues& values);

  std::shared_ptr<engine::WebRequest> download_;
  double startedAt_ = 0.0;
};

}  // namespace brekka
