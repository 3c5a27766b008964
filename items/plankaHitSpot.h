#pragma once
// A plank lying on the floor: the player walks over it as if it were not there, while whatever
// else comes to it (the floor, furniture, Brekka) meets it.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Collider;
}  // namespace engine

namespace brekka {

/// On the plank's trigger volume, a child of the plank's body or the plank itself.
class plankaHitSpot : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "plankaHitSpot";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry) { registry.add<plankaHitSpot>(); }

  /// Engine call: the player passes the plank's collider from now on; anything else meets it.
  void onTriggerEnter(engine::SceneObject& other) override;

 private:
  engine::Collider* plankCollider() const;
};

}  // namespace brekka
