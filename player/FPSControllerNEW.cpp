// The first-person controller. The physics step runs the movement's seven steps in order, one
// helper each. Gravity is the physics world's and is added to every move, grounded or not: it
// keeps the capsule pressed to the floor, so a launch must be faster than it to leave the ground.

#include "player/FPSControllerNEW.h"

#include <cmath>
#include <vector>

#include "audio/soundEffects.h"
#include "day_cycle/playerCaught.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/TouchStick.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Tags.h"
#include "player/Footsteps.h"
#include "player/HeadBobClip.h"
#include "player/playerFallingSound.h"

namespace brekka {

using engine::componentOf;

namespace {

constexpr std::string_view kSpawnName = "PlayerSpawn";
// Head-bob clip speeds of the speed table.
constexpr float kSlowBob = 0.6f;
constexpr float kWalkBob = 0.7f;
constexpr float kFullBob = 1.0f;
// Shorter directions count as none, so no input never turns into a direction of rounding noise.
constexpr float kMinDirection = 1e-5f;

glm::vec3 normalised(glm::vec3 direction) {
  float length = glm::length(direction);
  return length > kMinDirection ? direction / length : glm::vec3(0.0f);
}

}  // namespace

void FPSControllerNEW::registerType(engine::ComponentRegistry& registry) {
  using T = FPSControllerNEW;
  registry.add<T>()
      .field("moveTouchPad", &T::moveTouchPad)
      .field("rotateTouchPad", &T::rotateTouchPad).optional()
      .field("cameraPivot", &T::cameraPivot)
      .field("forwardSpeed", &T::forwardSpeed)
      .field("backwardSpeed", &T::backwardSpeed)
      .field("sidestepSpeed", &T::sidestepSpeed)
      .field("jumpSpeed", &T::jumpSpeed)
      .field("inAirMultiplier", &T::inAirMultiplier)
      .field("rotationSpeed", &T::rotationSpeed)
      .field("tiltPositiveYAxis", &T::tiltPositiveYAxis)
      .field("tiltNegativeYAxis", &T::tiltNegativeYAxis)
      .field("tiltXAxisMinimum", &T::tiltXAxisMinimum)
      .field("thisTransform", &T::thisTransform).optional()
      .field("character", &T::character).optional()
      .field("velocity", &T::velocity)
      .field("canJump", &T::canJump)
      .field("footstepScriptHolder", &T::footstepScriptHolder)
      .field("headBobAnimHolder", &T::headBobAnimHolder)
      .field("day2", &T::day2)
      .field("day3", &T::day3)
      .field("playerCrouch", &T::playerCrouch)
      .field("PlayerIsGrounded", &T::PlayerIsGrounded)
      .field("fallTimerStarted", &T::fallTimerStarted)
      .field("timeInAir", &T::timeInAir)
      .field("soundHolder", &T::soundHolder)
      .field("FallsoundHolder", &T::FallsoundHolder)
      .field("brekka", &T::brekka)
      .field("Player", &T::Player)
      .field("checkGround", &T::checkGround)
      .looksUpTag(std::string(kGravelTag))
      .looksUpTag(std::string(kFloorTag))
      .playsClip(std::string(kHeadBobClip))
      .playsClip(std::string(kHeadBobClipDay2))
      .playsClip(std::string(kHeadBobClipDay3))
      // The tilt rules divide by these distances.
      .check([](const T& c, engine::FieldChecks& checks) {
        if (!(c.tiltPositiveYAxis < 1.0f)) checks.fail("tiltPositiveYAxis", "a tilt below 1");
        if (!(c.tiltNegativeYAxis > 0.0f)) checks.fail("tiltNegativeYAxis", "a tilt above 0");
        if (!(c.tiltXAxisMinimum < 1.0f)) checks.fail("tiltXAxisMinimum", "a tilt below 1");
      });
}

void FPSControllerNEW::OnEndGame() {
  if (moveTouchPad) moveTouchPad->setEnabled(false);
  if (rotateTouchPad) rotateTouchPad->setEnabled(false);
  setEnabled(false);
}

void FPSControllerNEW::start() {
  timeInAir = 0.0f;
  thisTransform = &transform();
  character = object().getComponent<engine::CharacterMover>();
  if (engine::SceneObject* spawn = scene().find(kSpawnName)) {
    thisTransform->setPosition(spawn->transform().position());
  }
  wireMovementStick();
}

void FPSControllerNEW::fixedUpdate() {
  auto* physics = engine().system<engine::PhysicsWorld>();
  if (!character || !physics) return;
  auto* input = engine().system<engine::Input>();
  float v = input ? input->axis(engine::Input::kVertical) : 0.0f;
  float h = input ? input->axis(engine::Input::kHorizontal) : 0.0f;
  glm::vec3 m = speedAndHeadBob(movementDirection(v, h), v, h);
  glm::vec3 gravity = physics->gravity();
  jumpAndGravity(m, gravity.y);
  character->move((m + velocity + gravity) * time().deltaTime());
  landingAndFallDeath();
  if (character->isGrounded()) look();
  footstepSurface();
}

// Step 1: the input in the player's frame, flat and of unit length; the player stands upright.
glm::vec3 FPSControllerNEW::movementDirection(float v, float h) {
  glm::vec3 m = thisTransform->transformDirection({h, 0.0f, v});
  thisTransform->setEulerAngles({0.0f, thisTransform->eulerAngles().y, 0.0f});
  m.y = 0.0f;
  return normalised(m);
}

// Step 2. Outside the table's rows the direction keeps its unit length and the clip its speed.
glm::vec3 FPSControllerNEW::speedAndHeadBob(glm::vec3 m, float v, float h) {
  std::optional<Gait> gait = gaitFor(v, h);
  if (!gait) return m;
  if (engine::ClipPlayer* bob = headBob()) bob->setSpeed(headBobClip(day2, day3), gait->clipSpeed);
  return m * gait->speed;
}

std::optional<FPSControllerNEW::Gait> FPSControllerNEW::gaitFor(float v, float h) const {
  const float av = std::abs(v);
  const float ah = std::abs(h);
  if (av > ah) {
    if (v > -0.3f && v < 0.4f) return Gait{forwardSpeed * av, kSlowBob};
    if (v >= 0.4f && v < 0.8f) return Gait{forwardSpeed * av, playerCrouch ? kSlowBob : kWalkBob};
    if (v >= 0.8f && v < 1.5f) return Gait{forwardSpeed * av, playerCrouch ? kSlowBob : kFullBob};
    if (v > -1.5f && v < -0.3f) return Gait{backwardSpeed * av, kSlowBob};
    return std::nullopt;
  }
  if (ah > av) return Gait{sidestepSpeed * ah, playerCrouch ? kSlowBob : kWalkBob};
  return std::nullopt;
}

// Step 3. The jump finger must lift before another double tap launches again.
void FPSControllerNEW::jumpAndGravity(glm::vec3& m, float gravityY) {
  if (character->isGrounded()) {
    engine::TouchStick* pad = rotateTouchPad ? rotateTouchPad : moveTouchPad;
    if (!pad) return;
    if (!pad->fingerDown()) canJump = true;
    if (canJump && pad->tapCount() >= 2) {
      canJump = false;
      glm::vec3 moving = character->velocity();
      velocity = {moving.x, jumpSpeed, moving.z};
    }
    return;
  }
  velocity.y += gravityY * time().deltaTime();
  m.x *= inAirMultiplier;
  m.z *= inAirMultiplier;
}

// Step 5. Air time counts only once a fall-start trigger armed the timer.
void FPSControllerNEW::landingAndFallDeath() {
  playerFallingSound* wind = fallingSound();
  if (character->isGrounded()) {
    PlayerIsGrounded = true;
    velocity = glm::vec3(0.0f);
    if (wind) wind->playerFallingNot();
    if (timeInAir > kDeadlyAirTime) fallDeath();
    return;
  }
  PlayerIsGrounded = false;
  if (!fallTimerStarted) return;
  timeInAir += time().deltaTime();
  if (wind) wind->playerFalling();
}

void FPSControllerNEW::fallDeath() {
  engine().journal().post("fell to death");
  timeInAir = 0.0f;
  fallTimerStarted = false;
  if (auto* sounds = componentOf<soundEffects>(soundHolder)) sounds->playerLandSound();
  if (auto* brain = componentOf<EnemyAIBrekka>(brekka)) {
    brain->playerGetCaught = true;
    brain->playerFallDeath = true;
  }
  if (auto* caught = componentOf<playerCaught>(Player)) caught->startSequence(caught->fallingDead());
  stopMoving();
}

void FPSControllerNEW::stopMoving() {
  forwardSpeed = 0.0f;
  backwardSpeed = 0.0f;
  sidestepSpeed = 0.0f;
}

// Step 6: yaw about the world's up, pitch about the pivot's own x axis.
void FPSControllerNEW::look() {
  glm::vec2 r(0.0f);
  if (rotateTouchPad) {
    r = rotateTouchPad->position();
  } else if (auto* input = engine().system<engine::Input>()) {
    r = tiltLook(input->acceleration());
  }
  r *= rotationSpeed * time().deltaTime();
  thisTransform->setRotation(engine::fromEuler({0.0f, r.x, 0.0f}) * thisTransform->rotation());
  if (cameraPivot) cameraPivot->rotate({-r.y, 0.0f, 0.0f});
}

// The tilt in g: pitch only while the device leans back and to its left, yaw outside a dead zone.
glm::vec2 FPSControllerNEW::tiltLook(glm::vec3 a) const {
  glm::vec2 r(0.0f);
  if (a.z < 0.0f && a.x < 0.0f) {
    float t = std::abs(a.x);
    if (t >= tiltPositiveYAxis) {
      r.y = (t - tiltPositiveYAxis) / (1.0f - tiltPositiveYAxis);
    } else if (t <= tiltNegativeYAxis) {
      r.y = -(tiltNegativeYAxis - t) / tiltNegativeYAxis;
    }
  }
  if (std::abs(a.y) >= tiltXAxisMinimum) r.x = -(a.y - tiltXAxisMinimum) / (1.0f - tiltXAxisMinimum);
  return r;
}

// Step 7: the footsteps hear whether the player moves and on what.
void FPSControllerNEW::footstepSurface() {
  Footsteps* steps = footsteps();
  if (!steps) return;
  glm::vec3 moving = character->velocity();
  steps->isWalking = glm::length(glm::vec2(moving.x, moving.z)) > 0.0f;
  std::optional<engine::RaycastHit> hit = groundBelow();
  if (!hit) return;
  if (hit->object->compareTag(kGravelTag)) {
    steps->walkGrus = true;
  } else if (hit->object->compareTag(kFloorTag)) {
    steps->walkGrus = false;
  }
}

// The player's own colliders are no floor, wherever the probe's origin sits on the player, and
// trigger volumes are no surface to walk on: the probe passes through both.
std::optional<engine::RaycastHit> FPSControllerNEW::groundBelow() const {
  auto* physics = engine().system<engine::PhysicsWorld>();
  if (!checkGround || !physics) return std::nullopt;
  std::vector<engine::RaycastHit> hits =
      physics->raycastAll(checkGround->transform().position(), {0.0f, -1.0f, 0.0f}, kGroundProbeLength,
                          engine::kAllLayers, engine::QueryTriggers::Ignore);
  for (const engine::RaycastHit& hit : hits) {
    if (!hit.object->transform().isChildOf(transform())) return hit;
  }
  return std::nullopt;
}

// While a finger drives the movement stick the footsteps walk; its release stops them.
void FPSControllerNEW::wireMovementStick() {
  if (!moveTouchPad) return;
  std::weak_ptr<bool> alive = alive_;
  moveTouchPad->whileDriven = [this, alive] {
    if (Footsteps* steps = alive.expired() ? nullptr : footsteps()) steps->walk();
  };
  moveTouchPad->onRelease = [this, alive] {
    if (Footsteps* steps = alive.expired() ? nullptr : footsteps()) steps->stopwalk();
  };
}

Footsteps* FPSControllerNEW::footsteps() const { return componentOf<Footsteps>(footstepScriptHolder); }

playerFallingSound* FPSControllerNEW::fallingSound() const {
  return componentOf<playerFallingSound>(FallsoundHolder);
}

engine::ClipPlayer* FPSControllerNEW::headBob() const { return componentOf<engine::ClipPlayer>(headBobAnimHolder); }

}  // namespace brekka
