#include "front_end/FetchAds.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRefs.h"
#include "engine/scene/SceneManager.h"

namespace brekka {

using engine::show;

void FetchAds::registerType(engine::ComponentRegistry& registry) {
  registry.add<FetchAds>()
      .field("blackScreen", &FetchAds::blackScreen)
      .field("optionMenu", &FetchAds::optionMenu).optional()
      .field("brekka", &FetchAds::brekka);
}

// Whatever the advertising setting holds, the game goes back to the menu: a value other than
// on or off must not leave the player on a black screen for good.
void FetchAds::toMainMenu() {
  engine().setTimeScale(1.0f);
  show(blackScreen, true);
  show(optionMenu, false);
  show(brekka, false);
  readyToMainMenu();
}

void FetchAds::readyToMainMenu() {
  engine().setTimeScale(1.0f);
  auto* scenes = engine().system<engine::SceneManager>();
  if (!scenes) {
    engine::logLine("menu", "FetchAds: no scene module runs; \"" + std::string(kMenuScene) + "\" cannot be loaded");
    return;
  }
  scenes->loadSceneInBackground(kMenuScene);
}

}  // namespace brekka
