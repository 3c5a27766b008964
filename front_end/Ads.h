#pragma once
// The advertising front end, kept across scene loads: the banner (hidden in the game scene), the
// interstitial at its cadence (one in every `adsFrequency` chances, counted in "AdsIndexx" so the
// count goes on after a restart), the launch step with the rate-us and new-game panels, the
// rating and the addresses behind the panels, and the notifications. Its settings come from the
// configuration loader. With the advertising removed ("ADSon" 1) it shows no ad at all.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/AssetOfKind.h"

namespace engine {
class Ad;
class Scene;
class SceneObject;
}  // namespace engine

namespace brekka {

struct ConfigValues;

/// The single ad component of the game.
class Ads : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Ads";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// The game scene, where no banner shows.
  static constexpr std::string_view kGameSceneName = "Scene";
  /// Real seconds before a failed ad load is tried again.
  static constexpr double kRetryDelay = 5.0;

  /// The ad component of the running game (the earliest made), or nullptr.
  static Ads* Instance(const engine::Scene& scene);

  std::shared_ptr<engine::Ad> bannerView;    ///< the current banner
  std::shared_ptr<engine::Ad> interstitial;  ///< the current interstitial
  std::string bannerId;                      ///< banner ad unit identifier
  std::string interstitialId;                ///< interstitial ad unit identifier
  std::string rateUs;                        ///< address of the rate-us action
  std::string moreApp;                       ///< address of the more-games action
  std::string NewGameToInstall;              ///< address of the promoted new game
  std::string showRatePanel;                 ///< "YES" enables the rate-us panel
  std::string link;                          ///< not used by code
  engine::Ref<engine::SceneObject> DownloadText;     ///< the loading scene's status panel
  engine::Ref<engine::SceneObject> MoreGamesPanel;   ///< the panel that promotes the new game
  engine::Ref<engine::SceneObject> PlayerGiftPanel;  ///< not used by code
  int adsFrequency = 5;                              ///< an interstitial every this many chances
  engine::Ref<engine::SceneObject> RateUsPanel;      ///< the rating panel
  std::vector<engine::Ref<engine::SceneObject>> Star;  ///< the rating panel's star images, in order
  engine::AssetOfKind<"picture"> ratedSprite;     ///< a chosen star
  engine::AssetOfKind<"picture"> noRatedSprite;   ///< a star not chosen
  engine::AssetOfKind<"picture"> normalSprite;    ///< a star before any choice
  engine::Ref<engine::SceneObject> StarsPanel;    ///< holds the stars' clip player

  /// Engine call, once: a duplicate removes itself; otherwise the object is kept across loads,
  /// the rating panel hidden and the connection and scene checked every second.
  void start() override;
  /// Engine call, every frame: the ads' events.
  void update() override;

  /// Takes the configuration page's values; called by the configuration loader.
  void configure(const ConfigValues& values);
  /// Offline: the status panel says so. Online: it says "DOWNLOAD..." and the check stops.
  void checkCnx();
  /// The banner hidden in the game scene, shown elsewhere; a new scene is an interstitial chance.
  void checkScenesForAds();
  /// The launch step, once a run: the launch notification, the next scene, the panels.
  void beginProcess();
  /// Asks for an interstitial at this point of the game (end and start of a day, the menus).
  virtual void ShowInterstitial();
  /// One interstitial chance, a second from now.
  engine::Sequence showInter();
  /// A new banner for bannerId at the top of the screen, loading.
  void RequestBanner();
  /// A new interstitial for interstitialId, loading.
  void RequestInterstitial();
  /// Takes the banner off the screen.
  void hideBanner();
  /// Puts the loaded banner on the screen.
  void showBanner();
  /// Schedules the launch notification `seconds` of real time from now.
  void NotifMe(double seconds);
  /// Schedules the notification of a game that quits; the app calls it as the game ends.
  void notifyQuit();

  /// A star of the rating panel was tapped (from 0): three or more rate the game.
  void calculeRating(int index);
  /// Opens the rate-us address (else the application's identifier); the game counts as rated.
  void RateUs();
  /// Opens the more-games address (else the application's identifier).
  void MoreGame();
  /// Opens the new game's address, or the rate-us address; "NO" when neither is set.
  void InstallNewGame();

 private:
  bool adsRemoved() const;
  void launchPanels();
  void openOrIdentifier(const std::string& address);
  void handleBannerEvents();
  void handleInterstitialEvents();
  void retryLater(bool banner);
  engine::Sequence retry(bool banner);
  engine::Sequence everySecond();
  void setStars(int chosen);

  std::shared_ptr<engine::Ad> shownInterstitial_;
  bool checkingCnx_ = true;
  bool launched_ = false;
  bool bannerHidden_ = false;
  bool bannerOnScreen_ = false;
  bool quitNotified_ = false;
};

}  // namespace brekka
