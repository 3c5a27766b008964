#pragma once
// The volume in front of the prison cell. Her first visit while the player is shut in starts a
// short search and silences the prison camera; later visits clear the shut-in state; once the
// player has walked out through it, she changes nothing here. A visit lasts from the first of her
// colliders entering to the last leaving: her body and her proximity volume both enter it, and
// must not count as a first visit and a second one.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

class EnemyAIBrekka;

/// On the trigger volume in front of the prison cell.
class brekkaClosePrisondoor : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "brekkaClosePrisondoor";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Seconds her search starts at, so it lasts 4 s of its 8.
  static constexpr float kSearchStart = 4.0f;

  engine::Ref<engine::SceneObject> brekka;        ///< carries EnemyAIBrekka
  engine::Ref<engine::SceneObject> noiceObjects;  ///< the noise objects the prison camera starts
  engine::Ref<engine::SceneObject> camSound;      ///< carries the camera lamp's camLampBlink
  bool firstTime = false;                       ///< she has come once
  bool playerEscaped = false;                   ///< the player has walked through the volume

  /// Engine call: Brekka or the player entered; Brekka's visit begins with her first collider.
  void onTriggerEnter(engine::SceneObject& other) override;
  /// Engine call: her visit ends when the last of her colliders has left.
  void onTriggerExit(engine::SceneObject& other) override;
  /// Engine call: a volume switched off sees her leave.
  void onDisable() override;

 private:
  void herVisit(EnemyAIBrekka& brain);
  void firstVisit() const;

  int brekkaColliders_ = 0;  // her colliders inside the volume
};

}  // namespace brekka
