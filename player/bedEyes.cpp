#include "player/bedEyes.h"

#include "player/CameraFollowExample.h"

namespace brekka {

void bedEyes::registerType(engine::ComponentRegistry& registry) {
  registry.add<bedEyes>()
      .field("lookAtBrekka", &bedEyes::lookAtBrekka)
      .field("playerStopscript", &bedEyes::playerStopscript);
}

}  // namespace brekka
