#include "player/soundEffectsBeds.h"

namespace brekka {

void soundEffectsBeds::registerType(engine::ComponentRegistry& registry) { registry.add<soundEffectsBeds>(); }

void soundEffectsBeds::playerCaught() {}

}  // namespace brekka
