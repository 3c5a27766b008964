#pragma once
// The game-over scenes. The day controller starts one when the days run out; the scenes'
// own steps come with the game-over work, so for now the operations only exist.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Plays one of the four game-over scenes, or the practice level's game over.
class playerDead : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "playerDead";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  bool endSceneRunning = false;  ///< a game-over scene or the escape ending runs; no ragdoll then

  /// Game-over scenes 1, 2 and 3 and the practice level's game over; the caller runs them.
  virtual engine::Sequence startEndScene();
  virtual engine::Sequence startEndScene2();
  virtual engine::Sequence startEndScene3();
  virtual engine::Sequence gameOverNoBrekka();
  /// Game-over scene 4, in one call.
  virtual void startEndScene4();
};

}  // namespace brekka
