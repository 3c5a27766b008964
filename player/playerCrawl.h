#pragma once
// The crouch button: a touch lifted on it crouches the player or stands them up.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/AssetOfKind.h"

namespace engine {
class Transform;
class UiImage;
}  // namespace engine

namespace brekka {

/// Crouches and stands the player; on the crouch button's image.
class playerCrawl : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "playerCrawl";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Capsule heights, metres.
  static constexpr float kCrouchHeight = 1.8f;
  static constexpr float kStandHeight = 2.76f;
  /// The head's local height over the player's origin, metres.
  static constexpr float kCrouchHead = 0.016f;
  static constexpr float kStandHead = 0.786f;

  engine::Ref<engine::SceneObject> player;     ///< carries the character mover and FPSControllerNEW
  engine::Ref<engine::Transform> playerHead;   ///< the head/camera pivot that drops when crouching
  engine::Ref<engine::SceneObject> soundHolder;  ///< carries the sound bank soundEffects
  bool PlayerHukarSig = false;  ///< the player is crouched; read by her sight and the window
  engine::AssetOfKind<"picture"> standTexture;   ///< shown while standing (press to crouch)
  engine::AssetOfKind<"picture"> crouchTexture;  ///< shown while crouched (press to stand)
  engine::Ref<engine::UiImage> button;           ///< the button's image

  /// Engine call, every frame: each touch lifted on the button crouches or stands.
  void update() override;
  /// Stands the player up at once; the catches and the fall death call it.
  virtual void standUp();

 private:
  void crouch();
  void stand(bool force);
  void setSpeeds(float forward, float backward, float sidestep, bool crouched);
  void showPicture();
};

}  // namespace brekka
