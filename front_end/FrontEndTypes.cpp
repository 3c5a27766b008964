#include "front_end/FrontEndTypes.h"

#include "front_end/Ads.h"

namespace brekka {

void registerFrontEndTypes(engine::ComponentRegistry& registry) {
  Ads::registerType(registry);
}

}  // namespace brekka
