#pragma once
// The prison cell door. Only the lock the prison camera sets exists yet; the door itself comes
// with the door work.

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

  bool doorLocked = false;  ///< the cell is locked; set when the prison camera shuts it
};

}  // namespace brekka
