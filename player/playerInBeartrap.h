#pragma once
// The blood overlays of the player hurt: held by a bear trap (or another hurt that holds the
// player), struck by Brekka, bitten. Each shows at once (the hit one after 0.8 s) and, 3 s later,
// fades out over 0.8 s and hides, ready to show again at its full colour.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class UiImage;
}  // namespace engine

namespace brekka {

/// The blood overlays of a trapped, struck or bitten player; on the game controller.
class playerInBeartrap : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "playerInBeartrap";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Seconds an overlay stays before it fades, the hit overlay's delay, and the fade's length.
  static constexpr float kShowSeconds = 3.0f;
  static constexpr float kHitDelay = 0.8f;
  static constexpr float kFadeSeconds = 0.8f;

  engine::Ref<engine::UiImage> bloodScreen;       ///< the trap overlay's image
  engine::Ref<engine::UiImage> bloodScreenHit;    ///< the hit overlay's image
  engine::Ref<engine::UiImage> bloodScreenBiten;  ///< the bite overlay's image
  engine::Ref<engine::SceneObject> bloodScreenTexture;       ///< the trap overlay, shown and hidden
  engine::Ref<engine::SceneObject> bloodScreenHitTexture;    ///< the hit overlay, shown and hidden
  engine::Ref<engine::SceneObject> bloodScreenBitenTexture;  ///< the bite overlay, shown and hidden
  bool bloodON = false;       ///< the trap overlay fades out
  bool bloodHitON = false;    ///< the hit overlay fades out
  bool bloodBitenON = false;  ///< the bite overlay fades out

  /// Engine call, once: notes each overlay's full alpha.
  void start() override;
  /// Engine call, every frame: hides each fading overlay once it is nearly gone.
  void update() override;
  /// The trap overlay; the bear trap, the fall death and the fan call it.
  virtual void playerStuck();
  /// The hit overlay, 0.8 s later; Brekka's catch and the game-over scenes call it.
  virtual void playerHit();
  /// The bite overlay; the spider calls it.
  virtual void playerBiten();

 private:
  struct Overlay {
    engine::Ref<engine::UiImage> playerInBeartrap::*image;
    engine::Ref<engine::SceneObject> playerInBeartrap::*texture;
    bool playerInBeartrap::*fading;
  };
  static const Overlay kStuck, kHit, kBiten;

  engine::Sequence showOverlay(const Overlay& overlay, float delay);
  void fadeOut(const Overlay& overlay);
  float fullAlphaOf(const Overlay& overlay) const;

  float stuckAlpha_ = 1.0f;  // the full alpha of each overlay, from the scene
  float hitAlpha_ = 1.0f;
  float bitenAlpha_ = 1.0f;
};

}  // namespace brekka
