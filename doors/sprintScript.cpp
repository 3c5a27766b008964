/*
 * Polls the clip player on its own object each frame and, once the pin's clip plays, hands over to
 * one timed sequence that frees the body, hides the sparkle and destroys the object.
 */
#include "doors/sprintScript.h"

#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"

namespace brekka {
namespace {

constexpr double kDropAfter = 1.0;
// Counted from the drop, so the pin is destroyed 1 + 5 = 6 s after its clip was noticed.
constexpr double kGoneAfter = 5.0;

}  // namespace

void sprintScript::registerType(engine::ComponentRegistry& registry) {
  registry.add<sprintScript>()
      .field("sprintGone", &sprintScript::sprintGone)
      .field("sparcle1", &sprintScript::sparcle1)
      .playsClip(std::string(kClip));
}

void sprintScript::update() {
  if (sprintGone) return;
  auto* clips = object().getComponent<engine::ClipPlayer>();
  if (!clips || !clips->isPlaying(kClip)) return;
  // Set before the sequence starts, since the clip goes on playing over later frames and each
  // would start another dropOut.
  sprintGone = true;
  startSequence(dropOut());
}

engine::Sequence sprintScript::dropOut() {
  co_await engine::waitSeconds(kDropAfter);
  if (auto* body = object().getComponent<engine::RigidBody>()) body->setKinematic(false);
  engine::show(sparcle1, false);
  co_await engine::waitSeconds(kGoneAfter);
  scene().destroy(object());
}

}  // namespace brekka
