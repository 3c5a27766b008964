/*
 * Ties the footstep sounds to the head-bob animation instead of to a timer. walk() and stopwalk()
 * start and stop the day's clip; the clip's "step" event comes back through onAnimationEvent() to
 * step(), which draws a random sound from the array surfaceClips() picks and plays it on the
 * source awake() found. Without that source a footfall is silent, while the head-bob still runs.
 */
#include "player/Footsteps.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "player/HeadBobClip.h"

namespace brekka {

void Footsteps::registerType(engine::ComponentRegistry& registry) {
  registry.add<Footsteps>()
      .field("footstepConcrete", &Footsteps::footstepConcrete)
      .field("footstepConcreteSticky", &Footsteps::footstepConcreteSticky)
      .field("footstepGrus", &Footsteps::footstepGrus)
      .field("footstepWater", &Footsteps::footstepWater)
      .field("isWalking", &Footsteps::isWalking)
      .field("walkGrus", &Footsteps::walkGrus)
      .field("walkWater", &Footsteps::walkWater)
      .field("headBob", &Footsteps::headBob)
      .field("day2", &Footsteps::day2)
      .field("day3", &Footsteps::day3)
      .playsClip(std::string(kHeadBobClip))
      .playsClip(std::string(kHeadBobClipDay2))
      .playsClip(std::string(kHeadBobClipDay3))
      .playsClip(std::string(kHurtClip));
}

void Footsteps::awake() {
  source_ = object().getComponent<engine::AudioSource>();
  if (!source_) engine::logLine("player", engine::describe(*this) + " has no sound source");
}

void Footsteps::walk() {
  engine::ClipPlayer* bob = headBobPlayer();
  // The return stands before both branches, so while the hurt clip plays the head-bob is neither
  // started nor stopped here, whatever isWalking says.
  if (!bob || bob->isPlaying(kHurtClip)) return;
  std::string_view clip = headBobClip(day2, day3);
  if (isWalking) {
    bob->play(clip);
  } else {
    bob->stop(clip);
  }
}

void Footsteps::stopwalk() {
  if (source_) source_->stop();
  if (engine::ClipPlayer* bob = headBobPlayer()) bob->stop(headBobClip(day2, day3));
}

void Footsteps::step() {
  if (!isWalking || !source_) return;
  const std::vector<const engine::SoundClip*>& clips = surfaceClips();
  // An empty array has no index to draw, so this test must stay ahead of the draw. A null entry
  // can be drawn and makes that footfall silent.
  if (clips.empty()) return;
  const engine::SoundClip* clip = clips[random().range(0, static_cast<int>(clips.size()))];
  if (clip) source_->playOneShot(*clip, 1.0f);
}

bool Footsteps::onAnimationEvent(std::string_view operation) {
  if (operation != "step") return false;
  step();
  return true;
}

engine::ClipPlayer* Footsteps::headBobPlayer() const {
  return headBob ? headBob->getComponent<engine::ClipPlayer>() : nullptr;
}

// Gravel wins over water; the house's floors sound sticky in nightmare mode.
const std::vector<const engine::SoundClip*>& Footsteps::surfaceClips() const {
  if (walkGrus) return footstepGrus;
  if (walkWater) return footstepWater;
  // Read anew at each footfall on the house's floors, so a changed preference is heard from the
  // next step on.
  if (engine().preferences().getInt(kNightmareKey, 0) == 1) return footstepConcreteSticky;
  return footstepConcrete;
}

}  // namespace brekka
