#pragma once
// Brekka's return after a knock-down. When her ragdoll has faded it sets the countdown from the
// difficulty (setTime) and starts it (startTimer); when the countdown runs out, or at once when
// the player has died meanwhile, she is placed at one of four start positions, her body (its look
// and its colliders) comes back, she takes back the tag "brekka" (an arrow's knock-down took it, and without it no volume
// and no second arrow would know her again) and her reaction state is cleared (noArrow). The
// return is journaled as "brekka returns at BrekkaStartPosN".

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace brekka {

/// Brings Brekka back after a knock-down; on the game controller.
class brekkaRestart : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "brekkaRestart";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Seconds until she returns, by difficulty ("DiffData" 0 normal, 1 easy, 2 hard, 3 extreme).
  static constexpr float kNormalReturn = 30.0f;
  static constexpr float kEasyReturn = 90.0f;
  static constexpr float kHardReturn = 0.0f;
  static constexpr float kExtremeReturn = 0.0f;

  engine::Ref<engine::SceneObject> Brekka;         ///< the enemy, carries EnemyAIBrekka
  engine::Ref<engine::SceneObject> BrekkaBody;     ///< her body object, shown when she returns
  engine::Ref<engine::SceneObject> BrekkaEyeLock;  ///< switched off when she returns
  engine::Ref<engine::Transform> BrekkaStartPos1;  ///< her four return positions
  engine::Ref<engine::Transform> BrekkaStartPos2;
  engine::Ref<engine::Transform> BrekkaStartPos3;
  engine::Ref<engine::Transform> BrekkaStartPos4;
  float timerCount = 0.0f;      ///< seconds left until she returns
  bool startTimer = false;      ///< the return countdown runs; set by the faded ragdoll
  float RandomNR = 0.0f;        ///< the start position chosen last, 1 to 4
  /// The player died by a fall or by the spider while she was down: the countdown ends at once.
  /// Set by the fall death and the spider, cleared by the return.
  bool playerFallDead = false;

  /// Sets timerCount from the difficulty; other levels leave it as it is. The faded ragdoll
  /// calls it, then sets startTimer.
  virtual void setTime();
  /// Clears her reaction state on the EnemyAIBrekka of Brekka; called by the return.
  void noArrow();

  /// Engine call, every frame: the countdown and the return.
  void update() override;

 private:
  void returnBrekka();
  engine::Transform* startPosition(int number) const;
};

}  // namespace brekka
