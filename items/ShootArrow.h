#pragma once
// The crossbow's shot, on the player's hand holder. Every frame the aim ray runs from the camera
// 100 m along its view, through trigger volumes (so the arrow makes for the solid thing aimed at,
// not a room's volume); while it meets nothing (the open sky) a press of the fire button waits.
// Once it meets something, a waiting press fires the loaded arrow: a copy of the flying arrow
// leaves the crossbow at 30 m/s toward the point aimed at, and the crossbow shows unloaded. A
// press without an arrow in the crossbow (put down meanwhile) is dropped, so no arrow is made
// from nothing. Held against a wall, the arrow leaves from the eye, not from past the wall.

#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

class pickUp;

/// Fires the loaded crossbow at what the camera looks at; beside pickUp on the hand holder.
class ShootArrow : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ShootArrow";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Length of the aim ray, metres.
  static constexpr float kRayLength = 100.0f;
  /// Speed of the arrow as it leaves the crossbow, metres per second.
  static constexpr float kArrowSpeed = 30.0f;

  engine::Ref<engine::SceneObject> SeeRay;       ///< the camera: the aim ray's origin and direction
  const engine::Template* arrow = nullptr;       ///< the flying arrow, a rigid body
  engine::Ref<engine::SceneObject> bulletSpawn;  ///< where the arrow leaves the crossbow
  bool shooting = false;                         ///< a press of the fire button waits; set by shootArrowButton
  engine::Ref<engine::SceneObject> shootButton;  ///< the fire button, hidden by the shot
  engine::Ref<engine::SceneObject> arrowCheckHolder;  ///< carries pickUp, whose loaded flags the shot clears
  engine::Ref<engine::SceneObject> laddad;       ///< the loaded crossbow's model
  engine::Ref<engine::SceneObject> Oladdad;      ///< the unloaded crossbow's model
  engine::Ref<engine::SceneObject> Arrow;        ///< the arrow on the crossbow's model
  engine::Ref<engine::SceneObject> soundHolder;  ///< carries the sound bank soundEffects

  /// Engine call, every frame: aims and fires a waiting press.
  void update() override;

 private:
  std::optional<glm::vec3> aimPoint() const;
  bool canFire(const pickUp* items) const;
  void fire(pickUp& items, glm::vec3 at);
  glm::vec3 startPoint(glm::vec3 at) const;
  void launch(engine::SceneObject& flying, glm::vec3 at) const;
  void passShooter(engine::SceneObject& flying) const;
};

}  // namespace brekka
