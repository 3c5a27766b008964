#include "audio/GameAudioTypes.h"

#include "audio/backgroundSound.h"

namespace brekka {

void registerGameAudioTypes(engine::ComponentRegistry& registry) {
  backgroundSound::registerType(registry);
}

}  // namespace brekka
