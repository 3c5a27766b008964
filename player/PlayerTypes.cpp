#include "player/PlayerTypes.h"

#include "player/FPSControllerNEW.h"
#include "player/Footsteps.h"
#include "player/SoundEffectsPlayerInBed.h"

namespace brekka {

void registerPlayerTypes(engine::ComponentRegistry& registry) {
  FPSControllerNEW::registerType(registry);
  Footsteps::registerType(registry);
  SoundEffectsPlayerInBed::registerType(registry);
}

}  // namespace brekka
