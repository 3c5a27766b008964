#pragma once
// The touch handler of the study's sliding-tile puzzle: a touch that comes down on a tile (tag
// "platta") within 8 m of the view slides that tile into its free neighbour slot.

#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On the puzzle; casts from the main camera through each touch that begins.
class movePlatta : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "movePlatta";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// How far a touch reaches into the room, metres.
  static constexpr float kReach = 8.0f;

  /// Engine call, every frame: moves the tiles touched this frame.
  void update() override;

 private:
  void touchAt(glm::vec2 pixels);
};

}  // namespace brekka
