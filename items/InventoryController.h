#pragma once
// The inventory operations that components outside the pick-up dispatcher call: put down what
// the player holds (the fall death), lay the held plank over the highlighted hole, show the plank
// hint, hide every hint and name text. The inventory itself is the held-item state of pickUp,
// which these operations read and clear through it, so the hand models, templates, drop points,
// buttons and texts are pickUp's own and the put-down is pickUp's swap rule. Only the plank hint
// and this component's own hint timer, which hides every hint and name text 3 s after it starts,
// are kept here.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

class pickUp;

/// Puts down, places and hides for the caught sequences and the plank hole; on the game controller.
class InventoryController : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "InventoryController";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> handHolder;          ///< carries pickUp, whose items these are
  engine::Ref<engine::SceneObject> MaybeUsePlanksText;  ///< hint: a plank could bridge the hole
  bool textTimerOnOff = false;  ///< the hint timer runs
  float textTimer = 0.0f;       ///< seconds the timer has run

  /// Hides the drop button, puts the held item down at its drop point (only the first held one,
  /// with its extras: the loaded arrow beside the crossbow, the teddy no longer held ...) and
  /// starts the hint timer. The fall death calls it; a catch by Brekka does not.
  virtual void CheckInventory();
  /// Lays the held plank over the highlighted hole; nothing without a held plank and a highlight.
  void placePlankaHole();
  /// Hides every hint text, MaybeUsePlanksText included.
  void NoText();
  /// Hides every name text.
  void NoObjectText();
  /// Shows MaybeUsePlanksText and starts the hint timer from 0; the plank hole's volume calls it.
  void PlanktextTimer();

  /// Engine call, every frame: the hint timer; 3 s after it starts every hint and name text hides.
  void update() override;
  /// The dispatcher whose items these are; nullptr, after a log line, when handHolder has none.
  pickUp* items() const;

 private:
  bool hideHints();
};

}  // namespace brekka
