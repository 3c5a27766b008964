#include "front_end/FrontEndTypes.h"

#include "front_end/Ads.h"
#include "front_end/AdsSettings.h"
#include "front_end/ConnectionWatch.h"
#include "front_end/ddhhddhh.h"
#include "front_end/FetchAds.h"
#include "front_end/startNewGame.h"

namespace brekka {

void registerFrontEndTypes(engine::ComponentRegistry& registry) {
  Ads::registerType(registry);
  ddhhddhh::registerType(registry);
  LoadBundle::registerType(registry);
  Wifi::registerType(registry);
  NoMoreAds::registerType(registry);
  PlayVideoAds::registerType(registry);
  LoadVideos::registerType(registry);
  FetchAds::registerType(registry);
  startNewGame::registerType(registry);
}

}  // namespace brekka
