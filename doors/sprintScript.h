#pragma once
// A hinge pin of the prison door. Once its clip "sprintAnim" plays (the player knocked it out),
// it drops a second later, its hint sparkle goes out, and five seconds on it is gone.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On each pin, with its clip player and a kinematic rigid body.
class sprintScript : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "sprintScript";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// The clip that knocks the pin out.
  static constexpr std::string_view kClip = "sprintAnim";

  bool sprintGone = false;                   ///< the pin is on its way out
  engine::Ref<engine::SceneObject> sparcle1;  ///< the pin's hint sparkle

  /// Engine call, every frame: starts the drop once the clip plays.
  void update() override;

 private:
  engine::Sequence dropOut();
};

}  // namespace brekka
