#pragma once
// The volume round the hole in the attic's weak floor. While the player stands in it holding a
// plank, the plank's highlight shows over the hole with the place button, and the dispatcher may
// place it; without a plank the highlight hides, and the first time the player comes to the
// open hole while a loose plank lies in the house, a hint says a plank could bridge it.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On the plank hole's trigger volume `PlankaHighlightTrigger`.
class placePlanka : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "placePlanka";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> gameController;    ///< carries InventoryController
  engine::Ref<engine::SceneObject> highlightPlanka;   ///< the plank shown where it would go
  bool holeOpen = false;                              ///< the floor has given way; set by triggerFallFloor
  bool startText = false;                             ///< the plank hint has been shown
  engine::Ref<engine::SceneObject> PlaceButton;       ///< the place button

  /// Engine call: the player comes to the hole.
  void onTriggerEnter(engine::SceneObject& other) override;
  /// Engine call, every physics step the player stays.
  void onTriggerStay(engine::SceneObject& other) override;
  /// Engine call: the player leaves the hole.
  void onTriggerExit(engine::SceneObject& other) override;

 private:
  void offerPlank(bool entering);
  void hideHighlight();
  bool loosePlankAround() const;
};

}  // namespace brekka
