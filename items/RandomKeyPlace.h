#pragma once
// Where the hanging lock's key lies this game: one of its three places, drawn at start from the
// game's random source, so a seed gives the same house again.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class SceneObject;
}

namespace brekka {

/// Shows one of the hanging-lock key's places, hidden until drawn.
class RandomKeyPlace : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "RandomKeyPlace";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> keyPlace1;  ///< a place of the key (kitchen shelf)
  engine::Ref<engine::SceneObject> keyPlace2;  ///< a place of the key (nursery toy chest)
  engine::Ref<engine::SceneObject> keyPlace3;  ///< a place of the key (garage shelf)
  int number = 0;                              ///< the drawn place, 1..3

  /// Engine call, once: draws the place and shows it.
  void start() override;
};

}  // namespace brekka
