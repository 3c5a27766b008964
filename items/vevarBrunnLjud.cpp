/*
 * Turns the PlayerVevar flag into starting and stopping the crank's sound, with soundPlaying
 * remembering that play was called.
 */
#include "items/vevarBrunnLjud.h"

#include "engine/audio/AudioSource.h"

namespace brekka {

using L = vevarBrunnLjud;

void vevarBrunnLjud::registerType(engine::ComponentRegistry& registry) {
  registry.add<L>()
      .field("audioSource", &L::audioSource)
      .field("vevLjud", &L::vevLjud)
      .field("PlayerVevar", &L::PlayerVevar)
      .field("soundPlaying", &L::soundPlaying);
}

void vevarBrunnLjud::update() {
  engine::AudioSource* source = audioSource;
  if (PlayerVevar) {
    // Without the soundPlaying test the clip would be started over in each frame of cranking.
    if (soundPlaying || !source || !vevLjud) return;
    soundPlaying = true;
    source->clip = vevLjud;
    source->play();
    return;
  }
  if (source && soundPlaying) source->stop();
  soundPlaying = false;
}

}  // namespace brekka
