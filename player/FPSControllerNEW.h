#pragma once
// The first-person controller: the player's walk, jump, fall, landing and pad or tilt look, once
// per physics step, and the surface under the player's feet for the footsteps.

#include <memory>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class CharacterMover;
class ClipPlayer;
class TouchStick;
class Transform;
}  // namespace engine

namespace brekka {

class Footsteps;
class playerFallingSound;

/// Moves the player's capsule by the touch-input axes, on the player's object (tag "Player").
/// The speed factors are rewritten at run time by the crouch, the freezes and the deaths.
/// References are required, except rotateTouchPad (tilt steers without it); the steps that need
/// an unset one do nothing.
class FPSControllerNEW : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "FPSControllerNEW";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Counted air time beyond which a landing kills, seconds.
  static constexpr float kDeadlyAirTime = 0.5f;
  /// Length of the downward footstep surface probe, metres.
  static constexpr float kGroundProbeLength = 5.0f;

  engine::Ref<engine::TouchStick> moveTouchPad;    ///< movement stick; its finger jumps without a look pad
  engine::Ref<engine::TouchStick> rotateTouchPad;  ///< look pad, may be absent: tilt steers then
  engine::Ref<engine::Transform> cameraPivot;      ///< the head/camera pivot that pitches
  float forwardSpeed = 4.0f;   ///< forward speed factor, metres per second at full input
  float backwardSpeed = 1.0f;  ///< backward speed factor, metres per second at full input
  float sidestepSpeed = 1.0f;  ///< sideways speed factor, metres per second at full input
  float jumpSpeed = 8.0f;      ///< upward launch speed of a jump, metres per second
  float inAirMultiplier = 0.25f;  ///< scale of the horizontal input while airborne
  glm::vec2 rotationSpeed{50.0f, 25.0f};  ///< degrees per second: yaw (x) and pitch (y) at full pad or tilt
  float tiltPositiveYAxis = 0.6f;  ///< tilt (g) from which the view pitches one way
  float tiltNegativeYAxis = 0.4f;  ///< tilt (g) up to which the view pitches the other way
  float tiltXAxisMinimum = 0.1f;   ///< tilt dead zone for yaw, g
  engine::Ref<engine::Transform> thisTransform;   ///< the player's own transform (cached at start)
  engine::Ref<engine::CharacterMover> character;  ///< the player's capsule mover (cached at start)
  glm::vec3 velocity{0.0f};  ///< persistent launch and fall velocity, metres per second
  bool canJump = true;       ///< a new jump is allowed (the jump finger has lifted)
  engine::Ref<engine::SceneObject> footstepScriptHolder;  ///< carries Footsteps
  engine::Ref<engine::SceneObject> headBobAnimHolder;     ///< carries the clip player with the head-bob clips
  bool day2 = false;  ///< the second day is running: head-bob clip "HeadBobAnimation2"
  bool day3 = false;  ///< the third day has come: head-bob clip "HeadBobAnimation3"
  bool playerCrouch = false;      ///< the player is crouched (set by the crouch)
  bool PlayerIsGrounded = true;   ///< the mover's grounded state after the last step
  bool fallTimerStarted = false;  ///< set by a fall-start trigger: air time counts toward a deadly fall
  float timeInAir = 0.0f;         ///< air time counted while armed, seconds
  engine::Ref<engine::SceneObject> soundHolder;      ///< carries the player's sound bank soundEffects
  engine::Ref<engine::SceneObject> FallsoundHolder;  ///< carries playerFallingSound
  engine::Ref<engine::SceneObject> brekka;           ///< carries EnemyAIBrekka
  engine::Ref<engine::SceneObject> Player;           ///< carries the caught sequences playerCaught
  engine::Ref<engine::SceneObject> checkGround;      ///< origin of the downward ground probe

  /// The end of the game: switches off the movement stick, the look pad and this controller.
  /// Called by the exit and the game-over sequences.
  void OnEndGame();
  /// Sets the three speed factors to 0, so the player walks no more: a catch, a fall death, the escape.
  void stopMoving();

  /// Engine call, once: resets the air time, caches the transform and mover, moves the player
  /// to "PlayerSpawn" when it exists, and has the movement stick drive the footsteps.
  void start() override;
  /// Engine call, every physics step: steps 1 to 7 of the movement.
  void fixedUpdate() override;

 private:
  /// The head-bob clip speed and speed factor of one row of the speed table.
  struct Gait {
    float speed;      ///< the factor times the input's magnitude
    float clipSpeed;  ///< playback speed of the day's head-bob clip
  };

  glm::vec3 movementDirection(float v, float h);
  glm::vec3 speedAndHeadBob(glm::vec3 m, float v, float h);
  std::optional<Gait> gaitFor(float v, float h) const;
  void jumpAndGravity(glm::vec3& m, float gravityY);
  void landingAndFallDeath();
  void fallDeath();
  void look();
  glm::vec2 tiltLook(glm::vec3 a) const;
  void footstepSurface();
  std::optional<engine::RaycastHit> groundBelow() const;
  void wireMovementStick();
  Footsteps* footsteps() const;
  playerFallingSound* fallingSound() const;
  engine::ClipPlayer* headBob() const;

  // Held weakly by the movement stick's callbacks, so they do nothing once this controller is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace brekka
