#pragma once
// Keeps the game-over scenes' holder alive across scene loads.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Marks its own object, when created, to survive every later scene load.
class gameOverScenes : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "gameOverScenes";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  float GameOverScenes = 0.0f;  ///< kept for the scene file; nothing reads it

  /// Marks the object to survive scene loads.
  void awake() override;
};

}  // namespace brekka
