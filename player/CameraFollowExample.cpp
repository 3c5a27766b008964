/*
 * Yaws the player about the world's up and pitches its head from an angle summed in rotationx.
 * update() sets both speeds afresh before it uses them, so values written to them elsewhere last
 * only until the next frame.
 */
#include "player/CameraFollowExample.h"

#include <algorithm>

#include "day_cycle/saveSensitivityData.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace brekka {
namespace {

constexpr float kLookGain = 1.2f;  // the look axes' deltas turn 1.2 times the speed

}  // namespace

void CameraFollowExample::registerType(engine::ComponentRegistry& registry) {
  using T = CameraFollowExample;
  registry.add<T>()
      .field("PitchSpeed", &T::PitchSpeed)
      .field("YawSpeed", &T::YawSpeed)
      .field("player", &T::player)
      .field("playerHead", &T::playerHead)
      .field("rotationx", &T::rotationx)
      .field("playerActive", &T::playerActive);
}

float CameraFollowExample::sensitivity() const { return saveSensitivityData::sliderValue(engine().preferences()); }

void CameraFollowExample::start() {
  YawSpeed = sensitivity();
  PitchSpeed = sensitivity() * 0.5f;
}

void CameraFollowExample::update() {
  YawSpeed = sensitivity();
  // An unset playerActive blocks the pitch just as an inactive one does; rotationx then keeps its
  // value and the head its angle.
  bool canPitch = playerActive && playerActive->activeInHierarchy();
  PitchSpeed = canPitch ? YawSpeed * 0.5f : 0.0f;
  auto* input = engine().system<engine::Input>();
  if (!input) return;
  float dt = time().deltaTime();
  if (player) {
    float yaw = input->axis(engine::Input::kMouseX) * YawSpeed * kLookGain * dt;
    player->setRotation(engine::fromEuler({0.0f, yaw, 0.0f}) * player->rotation());
  }
  rotationx += input->axis(engine::Input::kMouseY) * PitchSpeed * kLookGain * dt;
  // The stored sum is clamped, not just the head's angle, so overshoot never builds up: at 80, a
  // step of -2 gives 78 however far the drag went on.
  rotationx = std::clamp(rotationx, -kPitchLimit, kPitchLimit);
  if (playerHead) playerHead->setLocalEulerAngles({-rotationx, 0.0f, playerHead->localEulerAngles().y});
}

}  // namespace brekka
