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

  engine::SceneObject* door1 = nullptr;   ///< inner doors 1 to 4: "InnerdoorClose"
  engine::SceneObject* door2 = nullptr;
  engine::SceneObject* door3 = nullptr;
  engine::SceneObject* door4 = nullptr;
  engine::SceneObject* door5 = nullptr;   ///< small doors 5 and 6: "SmallDoorClose"
  engine::SceneObject* door6 = nullptr;
  engine::SceneObject* door7 = nullptr;   ///< wardrobe doors 7 to 9: "Garde1Close"
  engine::SceneObject* door8 = nullptr;
  engine::SceneObject* door9 = nullptr;
  engine::SceneObject* door10 = nullptr;  ///< small door 10: "SmallDoorClose"
  engine::SceneObject* loda1 = nullptr;   ///< drawers 1, 2, 11 and 12: "Loda1Close"
  engine::SceneObject* loda2 = nullptr;
  engine::SceneObject* loda3 = nullptr;   ///< drawers 3 to 10: "Loda2Close"
  engine::SceneObject* loda4 = nullptr;
  engine::SceneObject* loda5 = nullptr;
  engine::SceneObject* loda6 = nullptr;
  engine::SceneObject* loda7 = nullptr;
  engine::SceneObject* loda8 = nullptr;
  engine::SceneObject* loda9 = nullptr;
  engine::SceneObject* loda10 = nullptr;
  engine::SceneObject* loda11 = nullptr;
  engine::SceneObject* loda12 = nullptr;
  engine::SceneObject* kylDoor = nullptr;       ///< the fridge door: "KylClose"
  engine::SceneObject* kitchenDoor1 = nullptr;  ///< kitchen doors 1 to 4: "KitchenDoor1Close"
  engine::SceneObject* kitchenDoor2 = nullptr;
  engine::SceneObject* kitchenDoor3 = nullptr;
  engine::SceneObject* kitchenDoor4 = nullptr;
  engine::SceneObject* kitchenDoor5 = nullptr;  ///< kitchen doors 5 and 6: "KitchenDoor2Close"
  engine::SceneObject* kitchenDoor6 = nullptr;
  engine::SceneObject* vitrinDoor1 = nullptr;   ///< cabinet doors: "VitrindoorVRLClose",
  engine::SceneObject* vitrinDoor2 = nullptr;   ///< "VitrindoorVRRClose",
  engine::SceneObject* vitrinDoor3 = nullptr;   ///< "VitrindoorHallLClose",
  engine::SceneObject* vitrinDoor4 = nullptr;   ///< "VitrindoorHallClose"

  /// Plays every door's close clip, in the order of the fields; the under-bed end of day calls
  /// it when the next day starts. A door without a clip player or its clip is named in the log.
  void resetDays();
};

}  // namespace brekka
