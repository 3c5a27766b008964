/*
 * A player entry sets startStopMoving, update turns the head while it is set, and the Timer
 * sequence clears it and later destroys the object. Turning needs the player transform that start
 * looks up by name; without it update does nothing.
 */
#include "enemy/manikinMove.h"

#include "audio/soundEffects.h"
#include "enemy/CreatureTurn.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/ObjectNames.h"
#include "game/Tags.h"

namespace brekka {

void manikinMove::registerType(engine::ComponentRegistry& registry) {
  registry.add<manikinMove>()
      .field("startStopMoving", &manikinMove::startStopMoving)
      .field("soundPlayed", &manikinMove::soundPlayed)
      .field("damping", &manikinMove::damping)
      .looksUpObject(std::string(kPlayerName))
      .looksUpObject(std::string(kSoundEffectsName))
      .looksUpTag(std::string(kPlayerTag));
}

void manikinMove::start() {
  if (engine::SceneObject* found = scene().find(kPlayerName)) player = &found->transform();
  soundHolder = scene().find(kSoundEffectsName);
}

void manikinMove::update() {
  if (!startStopMoving || !player) return;
  // The turn is scaled by frame time: with damping 2 and a frame of 0.02 s the factor passed is
  // 0.04.
  turnFlatToward(transform(), player->position(), time().deltaTime() * static_cast<float>(damping));
}

void manikinMove::onTriggerEnter(engine::SceneObject& other) {
  if (!other.compareTag(kPlayerTag)) return;
  startStopMoving = true;
  engine().journal().post("mannequin turns its head");
  if (!soundPlayed) {
    soundPlayed = true;
    if (auto* sounds = engine::componentOf<soundEffects>(soundHolder)) sounds->manakinLook();
  }
  // Each entry runs its own Timer, so coming back at 3 s does not postpone the first one, which
  // still stops the turn at 5 s and removes the head at 35 s.
  startSequence(Timer());
}

engine::Sequence manikinMove::Timer() {
  co_await engine::waitSeconds(kTurnSeconds);
  startStopMoving = false;
  co_await engine::waitSeconds(kRemoveSeconds);
  engine().journal().post("mannequin's head gone");
  scene().destroy(object());
}

}  // namespace brekka
