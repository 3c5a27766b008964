/*
 * Plays one of three clips per call through playOnceHere, passing the clip's field name along with
 * it. The component keeps no playback state of its own; the clips come from the scene fields
 * registered here.
 */
#include "enemy/spiderSoundEffects.h"

#include "audio/OneShotHere.h"

namespace brekka {

void spiderSoundEffects::registerType(engine::ComponentRegistry& registry) {
  registry.add<spiderSoundEffects>()
      .field("spiderSee", &spiderSoundEffects::spiderSee)
      .field("SpiderAttack", &spiderSoundEffects::SpiderAttack)
      .field("SpiderDie", &spiderSoundEffects::SpiderDie);
}

void spiderSoundEffects::spiderSeePlayer() { playOnceHere(*this, spiderSee, "spiderSee"); }
void spiderSoundEffects::spiderAttackPlayer() { playOnceHere(*this, SpiderAttack, "SpiderAttack"); }
void spiderSoundEffects::spiderDie() { playOnceHere(*this, SpiderDie, "SpiderDie"); }

}  // namespace brekka
