/*
 * Stores the remove-ads flag, shows or hides its button to match, and brings time and sound back
 * to normal. The flag is read again at each start, while both sound components go through
 * soundBack, which does nothing without an audio system.
 */
#include "front_end/AdsSettings.h"

#include "engine/audio/AudioWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/scene/SceneManager.h"
#include "game/PreferenceKeys.h"

namespace brekka {
namespace {

void soundBack(engine::Engine& engine) {
  auto* audio = engine.system<engine::AudioWorld>();
  if (!audio) return;
  audio->setVolume(1.0f);
  audio->setPaused(false);
}

}  // namespace

void NoMoreAds::registerType(engine::ComponentRegistry& registry) {
  registry.add<NoMoreAds>().field("noAdsButton", &NoMoreAds::noAdsButton);
}

// With a nonzero flag the button is left as the scene has it; nothing is hidden here.
void NoMoreAds::start() {
  if (engine().preferences().getInt(kAdsRemovedKey, 0) == 0) engine::show(noAdsButton, true);
}

void NoMoreAds::PlayerHaveNoAds() {
  engine().preferences().setInt(kAdsRemovedKey, 1);
  engine::show(noAdsButton, false);
}

void NoMoreAds::PlayerHaveAds() { engine().preferences().setInt(kAdsRemovedKey, 0); }

void PlayVideoAds::registerType(engine::ComponentRegistry& registry) { registry.add<PlayVideoAds>(); }

void PlayVideoAds::update() {
  const auto* scenes = engine().system<engine::SceneManager>();
  if (!scenes || scenes->activeScene() == lastScene_) return;
  // Stored before the index check, so a visit to another scene is remembered and a later return to
  // index 0 counts as a change.
  lastScene_ = scenes->activeScene();
  if (scenes->activeSceneIndex() != 0) return;
  engine().setTimeScale(1.0f);
  soundBack(engine());
}

void LoadVideos::registerType(engine::ComponentRegistry& registry) { registry.add<LoadVideos>(); }

void LoadVideos::start() { soundBack(engine()); }

}  // namespace brekka
