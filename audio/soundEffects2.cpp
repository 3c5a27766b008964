/*
 * Holds three registered clips and hands each, with its field name, to playOnceHere. No state is
 * kept between calls, so the operations do not depend on one another's order.
 */
#include "audio/soundEffects2.h"

#include "audio/OneShotHere.h"

namespace brekka {

void soundEffects2::registerType(engine::ComponentRegistry& registry) {
  registry.add<soundEffects2>()
      .field("sword", &soundEffects2::sword)
      .field("pain", &soundEffects2::pain)
      .field("die", &soundEffects2::die);
}

void soundEffects2::swordSwing() { playOnceHere(*this, sword, "sword"); }
void soundEffects2::nivellaPain() { playOnceHere(*this, pain, "pain"); }
void soundEffects2::nivellaDie() { playOnceHere(*this, die, "die"); }

}  // namespace brekka
