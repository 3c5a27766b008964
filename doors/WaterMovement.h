#pragma once
// Moving water: the well's surface sways a little to and fro, and the tunnel's pipe water runs,
// by shifting their pictures over their surfaces.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Renderer;
}

namespace brekka {

/// On any object; moves the main texture of the two renderers it names.
class WaterMovement : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "WaterMovement";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::Renderer> waterSurface;  ///< the still water: sways 0.05 of its picture
  engine::Ref<engine::Renderer> pipeWater;     ///< the running water: flows 0.2 and 1.3 pictures a second

  /// Engine call, every frame: sets both offsets from the time since the start.
  void update() override;
};

}  // namespace brekka
