#pragma once
// Small companions of the ads: the no-more-ads purchase flag and its button, and the two that
// give the sound back after an ad (PlayVideoAds on a return to the loading scene, LoadVideos at
// start).

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace brekka {

/// The remove-ads purchase: "ADSon" 1 once bought, 0 while ads show.
class NoMoreAds : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "NoMoreAds";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> noAdsButton;  ///< the remove-ads button

  /// Engine call: the button shows while ads are on.
  void start() override;
  /// The purchase went through: "ADSon" 1, the button hidden.
  void PlayerHaveNoAds();
  /// The purchase is gone: "ADSon" 0.
  void PlayerHaveAds();
};

/// Gives time and sound back whenever the loading scene (build index 0) loads, while enabled;
/// it looks for a new scene every frame, so it holds nothing of the scene module.
class PlayVideoAds : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "PlayVideoAds";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Engine call, every frame: a newly loaded loading scene gives time and sound back.
  void update() override;

 private:
  std::string lastScene_;
};

/// Sets the sound volume to 1 and unpauses sound at start.
class LoadVideos : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "LoadVideos";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Engine call, once.
  void start() override;
};

}  // namespace brekka
