#include "front_end/FrontEndTypes.h"

#include "front_end/Ads.h"
#include "front_end/FetchAds.h"
#include "front_end/startNewGame.h"

namespace brekka {

void registerFrontEndTypes(engine::ComponentRegistry& registry) {
  Ads::registerType(registry);
  FetchAds::registerType(registry);
  startNewGame::registerType(registry);
}

}  // namespace brekka
