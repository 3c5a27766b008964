/*
 * Gives each event type a fixed name; a value outside the enum yields "unknown" instead of
 * failing.
 */
#include "engine/device/AdEvent.h"

namespace engine {

std::string_view adEventName(AdEventType type) {
  switch (type) {
    case AdEventType::Loaded:
      return "loaded";
    case AdEventType::FailedToLoad:
      return "failedToLoad";
    case AdEventType::Opening:
      return "opening";
    case AdEventType::Closed:
      return "closed";
  }
  return "unknown";
}

}  // namespace engine
