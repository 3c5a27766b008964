#pragma once
// Brekka's brain: patrol, chase, search and catch. This holds the blackboard flags the day
// cycle resets at every new day; the brain's own physics step comes with the enemy work.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// The enemy brain on Brekka's object; enabled by the day controller once the player is up.
class EnemyAIBrekka : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "EnemyAIBrekka";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  float timerBed = 0.0f;           ///< seconds she has watched the bed the player hides under
  bool playerNearBrekka = false;   ///< the player is inside her proximity volume
  bool playerHaveTeddy = false;    ///< the player carries the teddy
  bool playerHiding = false;       ///< the player hides in a hiding place
  bool brekkaInBastu = false;      ///< she is shut in the sauna
  float bastuTimer = 15.0f;        ///< seconds of heat the sauna still needs
  float bastuDoorTimer = 20.0f;    ///< seconds until she breaks out of the sauna
  bool bastuTimeOff = false;       ///< the sauna timers have run out
};

}  // namespace brekka
