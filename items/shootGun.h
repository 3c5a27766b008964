#pragma once
// The shotgun's shot. A press of its fire button (shootGunButton) sets `shooting`; the next update
// fires the load of the held shotgun, one shot per load: the gun's "Shoot" and the view's
// "shootGun" recoil, the fire button hidden and the load spent, the shot's sound, and a copy of
// the noise template where the player stands, which calls Brekka to the spot. Then a ray
// of 13 m from the camera: a rigid body it meets is pushed at the hit point with `power`, and a hit
// on Brekka ("brekka") knocks her down. Trigger volumes (the rooms, her hearing sphere) and the
// player's own capsule do not stop the shot.

#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class ClipPlayer;
}  // namespace engine

namespace brekka {

class pickUp;

/// Fires the held, loaded shotgun; on the hand holder beside pickUp.
class shootGun : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "shootGun";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Reach of the shot, metres.
  static constexpr float kRange = 13.0f;

  engine::Ref<engine::SceneObject> SeeRay1;  ///< the camera: the shot starts there along its forward axis
  engine::Ref<engine::SceneObject> Brekka;   ///< carries EnemyAIBrekka, told she is hit
  engine::Ref<engine::ClipPlayer> playerShootAnim;  ///< the view's clip player, with "shootGun"
  bool shooting = false;                            ///< a press of the fire button waits; set by shootGunButton
  engine::Ref<engine::SceneObject> shootButton;     ///< the fire button, hidden once the load is spent
  int power = 500;  ///< newtons the shot pushes a rigid body with, for one physics step
  engine::Ref<engine::SceneObject> ammoCheckHolder;  ///< carries pickUp: the held shotgun and its load
  engine::Ref<engine::ClipPlayer> shotgunAnim;      ///< the shotgun's clip player, with "Shoot"
  engine::Ref<engine::SceneObject> soundHolder;     ///< carries the sound bank soundEffects
  const engine::Template* brekkaHearSound = nullptr;  ///< the noise the shot leaves (a hearing volume); it calls her
  engine::Ref<engine::SceneObject> noiceDP;           ///< where the noise is left (position and rotation)

  /// Engine call, every frame: fires when a press waits and the held shotgun is loaded; a press
  /// without a loaded shotgun in hand is dropped.
  void update() override;

 private:
  void fire(pickUp& gun);
  void recoil();
  void leaveNoise();
  std::optional<engine::RaycastHit> shot(glm::vec3 origin, glm::vec3 direction) const;
  void strike(const engine::RaycastHit& hit, glm::vec3 direction);
};

}  // namespace brekka
