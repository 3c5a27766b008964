/*
 * Makes the view from under bed 3 known to the registry, with lookAtBrekka and its touch look.
 */
#include "player/bedEyes3.h"

#include "player/CameraFollowExample.h"

namespace brekka {

void bedEyes3::registerType(engine::ComponentRegistry& registry) {
  registry.add<bedEyes3>()
      .field("lookAtBrekka", &bedEyes3::lookAtBrekka)
      .field("playerStopscript", &bedEyes3::playerStopscript);
}

}  // namespace brekka
