/*
 * Plays the bed's caught clip through playOnceHere, handing over the field's name along with the
 * clip.
 */
#include "player/soundEffectsBeds.h"

#include "audio/OneShotHere.h"

namespace brekka {

void soundEffectsBeds::registerType(engine::ComponentRegistry& registry) {
  registry.add<soundEffectsBeds>().field("PCaught", &soundEffectsBeds::PCaught);
}

void soundEffectsBeds::playerCaught() { playOnceHere(*this, PCaught, "PCaught"); }

}  // namespace brekka
