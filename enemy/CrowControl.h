#pragma once
// The crow in its cage in the attic: it pecks the hand that reaches in for the safe key, and its
// cry calls Brekka to the cage.

#include <string_view>

#include "engine/anim/AnimationStateMachine.h"
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On the crow; the open button's crow rows write playerSteal and burdoorIsOpen.
class CrowControl : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "CrowControl";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Seconds an attack lasts.
  static constexpr double kAttackSeconds = 1.5;

  engine::Ref<engine::AnimationStateMachine> CrowAnimHolder;  ///< states "CrowIdle", "Attack"
  bool playerSteal = false;    ///< the player reaches into the cage
  bool isAttacking = false;    ///< an attack runs
  const engine::Template* BrekkaHear = nullptr;  ///< the hearing volume left at the cage after an attack
  engine::Ref<engine::Transform> BrekkaHearSP;   ///< where that copy is placed
  bool burdoorIsOpen = false;  ///< the cage's door stands open

  /// Engine call: plays "CrowIdle".
  void start() override;
  /// Engine call, every frame: a reach into the cage starts an attack.
  void update() override;
  /// The attack: "Attack" for 1.5 s, then idle again and a hearing volume at the cage.
  engine::Sequence crowProtectItem();
};

}  // namespace brekka
