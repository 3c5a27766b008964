#pragma once
// The prison cell door. Only what others set exists yet: the lock the prison camera sets and the
// pins the player knocks out; the door itself comes with the door work.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Opens, closes and locks the prison cell door.
class prisonDoorOpenClose : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "prisonDoorOpenClose";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  bool doorLocked = false;   ///< the cell is locked; set when the prison camera shuts it
  bool sprint1Bort = false;  ///< the lower hinge pin is knocked out
  bool sprint2Bort = false;  ///< the upper hinge pin is knocked out
};

}  // namespace brekka
