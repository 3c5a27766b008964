#pragma once
// Touch look: the look axes yaw the player and pitch its head at the shared look sensitivity.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Transform;
}  // namespace engine

namespace brekka {

/// Turns the view by the axes "Mouse X" and "Mouse Y" every frame. The yaw speed is the
/// sensitivity of saveSensitivityData, the pitch speed half of it, and none while playerActive
/// is inactive.
class CameraFollowExample : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "CameraFollowExample";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Largest pitch of the head either way, degrees.
  static constexpr float kPitchLimit = 80.0f;

  float PitchSpeed = 10.0f;  ///< pitch speed, degrees per second per unit of "Mouse Y" (over 1.2)
  float YawSpeed = 10.0f;    ///< yaw speed, degrees per second per unit of "Mouse X" (over 1.2)
  engine::Ref<engine::Transform> player;      ///< the transform that yaws
  engine::Ref<engine::Transform> playerHead;  ///< the transform that pitches
  float rotationx = 0.0f;  ///< accumulated pitch, degrees, within ±80; positive looks up
  engine::Ref<engine::SceneObject> playerActive;  ///< while it is inactive the view cannot pitch

  /// Engine call, once: the speeds from the sensitivity.
  void start() override;
  /// Engine call, every frame: speeds, yaw, then pitch.
  void update() override;

 private:
  float sensitivity() const;
};

}  // namespace brekka
