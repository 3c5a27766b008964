#pragma once
// A room volume: a trigger box on layer 10 (the volumes a player stands in, which Brekka's eye
// sees through) that names the room of the house it covers. Whoever enters or leaves it and
// carries a playerRoom is told, so the player's room follows the player.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On each room volume of the house; several volumes may name one room.
class houseRoom : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "houseRoom";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  std::string room;  ///< the room as the house plan names it, lower case ("guest bedroom")

  /// Physics call: tells the entering object's playerRoom.
  void onTriggerEnter(engine::SceneObject& other) override;
  /// Physics call: tells the leaving object's playerRoom, also when the player's object was
  /// switched off inside (its own components get no calls then).
  void onTriggerExit(engine::SceneObject& other) override;
};

}  // namespace brekka
