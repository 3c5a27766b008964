#pragma once
// The door stop of an old door: it carves its own obstacle out of the navigation mesh while its
// door stands open.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class NavObstacle;
}  // namespace engine

namespace brekka {

/// On a door-stop object with a navigation obstacle; its door sets `doorOpenCarve`.
class enableDisableCarve : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "enableDisableCarve";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  bool doorOpenCarve = false;  ///< the door stands open: carve

  /// Engine call, once: takes the obstacle of its own object.
  void start() override;
  /// Engine call, every frame: the obstacle carves as `doorOpenCarve` says.
  void update() override;

 private:
  engine::NavObstacle* obstacle_ = nullptr;
};

}  // namespace brekka
