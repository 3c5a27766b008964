#pragma once
// The fourth game-over scene, carried by its own set in the front yard: shown by playerDead, it
// fades in on Brekka waiting at the exit door under its red lamps, lets her come down the path
// toward the player at the gate, laughing, goes black and closes as every game over does.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiImage.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace brekka {

/// Plays the front yard's game-over set once it is shown; on the set's object.
class gameOverScene4 : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "gameOverScene4";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Her walk from the door to the gate.
  static constexpr std::string_view kWalkClip = "BrekkaComesToTheGate";

  engine::Ref<engine::UiImage> blackScreenTexture;  ///< full-screen black image, faded in at the end
  engine::Ref<engine::SceneObject> brekkaAnim;      ///< Brekka's clip player (kWalkClip)
  engine::Ref<engine::SceneObject> laughSound;      ///< her laugh, shown as she nears the gate
  engine::Ref<engine::SceneObject> gameController;  ///< carries playerDead, which closes the scene
  engine::Ref<engine::SceneObject> playerInBed;     ///< the in-bed rig, whose camera gives way to the set's

  /// Hides the in-bed rig and starts the scene as the set is first shown.
  void start() override;
  /// The scene: the wait on the fade-in, her walk, the laugh, the black screen, the close.
  engine::Sequence comeToTheGate();
};

}  // namespace brekka
