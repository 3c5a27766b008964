#pragma once
// The volume inside the prison cell: while the player stands in it Brekka counts the player as
// hiding, so her sight and the hiding rules treat the cell as a hiding place.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On the cell's trigger volume.
class closePrisonDoorSimple : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "closePrisonDoorSimple";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> brekka;      ///< carries EnemyAIBrekka
  engine::Ref<engine::SceneObject> prisonDoor;  ///< the cell door (not used by the volume)

  /// Engine call: the player coming in hides.
  void onTriggerEnter(engine::SceneObject& other) override;
  /// Engine call: the player going out no longer hides.
  void onTriggerExit(engine::SceneObject& other) override;

 private:
  void setHiding(engine::SceneObject& other, bool hiding);
};

}  // namespace brekka
