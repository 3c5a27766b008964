#include "front_end/Ads.h"

namespace brekka {

void Ads::registerType(engine::ComponentRegistry& registry) { registry.add<Ads>(); }

void Ads::ShowInterstitial() {}

}  // namespace brekka
