/*
 * Makes the view from under bed 2 known to the component registry, with its lookAtBrekka flag.
 */
#include "player/bedEyes2.h"

#include "player/CameraFollowExample.h"

namespace brekka {

void bedEyes2::registerType(engine::ComponentRegistry& registry) {
  registry.add<bedEyes2>()
      .field("lookAtBrekka", &bedEyes2::lookAtBrekka)
      .field("playerStopscript", &bedEyes2::playerStopscript);
}

}  // namespace brekka
