#pragma once
// The cradle in the old cottage. The teddy put down into its volume (unless Brekka is catching
// the player) is taken: Brekka is sent back to her start, the day controller stops putting the
// teddy back at home, and the teddy fades out in the cradle. Faded away, the ghost girl shows
// and the preference "teddyInPlace" is set, which the escape ending reads.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace brekka {

/// On the cradle's trigger volume `CradleVolume`.
class teddyInVagga : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "teddyInVagga";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// How fast the teddy's alpha falls while it fades in the cradle, per second.
  static constexpr float kFadePerSecond = 0.3f;

  engine::Ref<engine::SceneObject> nivella;         ///< the ghost girl, shown once the teddy is gone
  engine::Ref<engine::SceneObject> teddyTexture;    ///< the teddy copy being faded; set at run time
  engine::Ref<engine::SceneObject> gameController;  ///< carries startNewDay, told the teddy is back
  engine::Ref<engine::SceneObject> brekka;          ///< Brekka's object, sent back to her start
  bool fadeDown = false;                            ///< the teddy is fading in the cradle
  std::string shader1 = "transparent";              ///< the see-through shader the teddy fades with
  engine::Ref<engine::Renderer> rend;               ///< the teddy copy's renderer; set at run time
  engine::Ref<engine::Transform> BrekkaStartPos;    ///< where Brekka is sent back to

  /// Engine call: the teddy put down into the cradle is taken.
  void onTriggerEnter(engine::SceneObject& other) override;
  /// Engine call, every frame: fades the teddy while `fadeDown`.
  void update() override;

 private:
  bool brekkaCatching() const;
  void sendBrekkaBack();
  void fade(engine::SceneObject& teddy);
  void teddyGone(engine::SceneObject& teddy);
};

}  // namespace brekka
