#pragma once
// The door reset of a new day: every door, drawer, cupboard and cabinet door of the house plays
// its close clip, whatever state it is in; the door components notice the clip and set their
// tags and obstacles themselves.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace brekka {

/// Closes the house's doors at the start of a day; on the day controller's object. Each
/// reference is a door object with a clip player holding its close clip.
class resetDay : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "resetDay";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> door1;   ///< inner doors 1 to 4: "InnerdoorClose"
  engine::Ref<engine::SceneObject> door2;
  engine::Ref<engine::SceneObject> door3;
  engine::Ref<engine::SceneObject> door4;
  engine::Ref<engine::SceneObject> door5;   ///< small doors 5 and 6: "SmallDoorClose"
  engine::Ref<engine::SceneObject> door6;
  engine::Ref<engine::SceneObject> door7;   ///< wardrobe doors 7 to 9: "Garde1Close"
  engine::Ref<engine::SceneObject> door8;
  engine::Ref<engine::SceneObject> door9;
  engine::Ref<engine::SceneObject> door10;  ///< small door 10: "SmallDoorClose"
  engine::Ref<engine::SceneObject> loda1;   ///< drawers 1, 2, 11 and 12: "Loda1Close"
  engine::Ref<engine::SceneObject> loda2;
  engine::Ref<engine::SceneObject> loda3;   ///< drawers 3 to 10: "Loda2Close"
  engine::Ref<engine::SceneObject> loda4;
  engine::Ref<engine::SceneObject> loda5;
  engine::Ref<engine::SceneObject> loda6;
  engine::Ref<engine::SceneObject> loda7;
  engine::Ref<engine::SceneObject> loda8;
  engine::Ref<engine::SceneObject> loda9;
  engine::Ref<engine::SceneObject> loda10;
  engine::Ref<engine::SceneObject> loda11;
  engine::Ref<engine::SceneObject> loda12;
  engine::Ref<engine::SceneObject> kylDoor;       ///< the fridge door: "KylClose"
  engine::Ref<engine::SceneObject> kitchenDoor1;  ///< kitchen doors 1 to 4: "KitchenDoor1Close"
  engine::Ref<engine::SceneObject> kitchenDoor2;
  engine::Ref<engine::SceneObject> kitchenDoor3;
  engine::Ref<engine::SceneObject> kitchenDoor4;
  engine::Ref<engine::SceneObject> kitchenDoor5;  ///< kitchen doors 5 and 6: "KitchenDoor2Close"
  engine::Ref<engine::SceneObject> kitchenDoor6;
  engine::Ref<engine::SceneObject> vitrinDoor1;   ///< cabinet doors: "VitrindoorVRLClose",
  engine::Ref<engine::SceneObject> vitrinDoor2;   ///< "VitrindoorVRRClose",
  engine::Ref<engine::SceneObject> vitrinDoor3;   ///< "VitrindoorHallLClose",
  engine::Ref<engine::SceneObject> vitrinDoor4;   ///< "VitrindoorHallClose"

  /// Plays every door's close clip, in the order of the fields; the under-bed end of day calls
  /// it when the next day starts. A door without a clip player or its clip is named in the log.
  void resetDays();
};

}  // namespace brekka
