/*
 * Plays one of two assigned clips at the holder's current position, both through playHere.
 */
#include "front_end/ButtonClicks.h"

#include "engine/audio/OneShotAudio.h"
#include "engine/core/SceneObject.h"

namespace brekka {

void ButtonClicks::registerType(engine::ComponentRegistry& registry) {
  registry.add<ButtonClicks>()
      .field("buttonclick", &ButtonClicks::buttonclick)
      .field("bearTrap", &ButtonClicks::bearTrap);
}

void ButtonClicks::clickButton() { playHere(buttonclick); }

void ButtonClicks::beartrap() { playHere(bearTrap); }

// A clip left unassigned is null and stays silent, so a holder may carry just one of the two.
void ButtonClicks::playHere(const engine::SoundClip* clip) {
  if (clip) engine::playClipAtPoint(scene(), *clip, object().transform().position(), 1.0f);
}

}  // namespace brekka
