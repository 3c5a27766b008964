/*
 * Builds the engine that the game and the content tools run on. Component types go into a
 * registry, prepareEngine() adds the systems and the asset loaders, and addSceneManager() puts
 * scene loading on top, using that registry. The choice of backends reaches only notifications and
 * audio; the other systems are set up the same way for a window and a headless run. The scene hook
 * looks for the navigation system that prepareEngine() adds, and bakes nothing without it.
 */
#include "app/ContentSetup.h"

#include "audio/GameAudioTypes.h"
#include "day_cycle/DayCycleTypes.h"
#include "doors/DoorsTypes.h"
#include "enemy/EnemyTypes.h"
#include "enemy/NoiseTypes.h"
#include "engine/anim/AnimationTypes.h"
#include "engine/assets/Picture.h"
#include "engine/anim/ClipParser.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenALAudioBackend.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/device/AdNetwork.h"
#include "engine/device/DesktopNotifications.h"
#include "engine/device/Device.h"
#include "engine/device/Downloads.h"
#include "engine/device/LocalAdProvider.h"
#include "engine/device/Notifications.h"
#include "engine/device/PosixSpawner.h"
#include "engine/device/RecordingNotifications.h"
#include "engine/input/Input.h"
#include "engine/input/InputTypes.h"
#include "engine/nav/NavigationTypes.h"
#include "engine/nav/NavSource.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "front_end/FrontEndTypes.h"
#include "items/ItemsTypes.h"
#include "player/PlayerTypes.h"

namespace app {
namespace {

// A sound is "<name>.wav" or "<name>.ogg" in the first of `folders` that has it; the name may
// not leave the folder.
engine::AssetLibrary::Loader soundLoader(std::vector<std::filesystem::path> folders) {
  // The loader holds its own copy of the folder list, because it is called long after this
  // function has returned. On failure it gives nullptr and a message in `error`.
  return [folders](std::string_view name, std::string& error) -> std::unique_ptr<engine::Asset> {
    // The test for ".." is a plain text search, so a name such as "step..two" is refused as well.
    if (name.empty() || name.find('/') != std::string_view::npos || name.find("..") != std::string_view::npos) {
      error = "\"";
      error.append(name).append("\" is not a sound name (no '/' or '..')");
      return nullptr;
    }
    for (const auto& folder : folders) {
      // Folders are the outer loop: an .ogg in the first folder wins over a .wav of the same name
      // in the second. Within one folder .wav wins.
      for (const char* extension : {".wav", ".ogg"}) {
        std::filesystem::path file = folder / (std::string(name) + extension);
        // The first file that exists decides. If it cannot be read, its error is returned and no
        // later folder is tried.
        if (std::filesystem::exists(file)) return engine::loadSound(file, error, std::string(name));
      }
    }
    // Names every folder searched. front() needs at least one folder in the list; soundFolders()
    // gives two.
    error = "no sound \"" + std::string(name) + "\" (.wav or .ogg) in " + folders.front().string();
    for (std::size_t i = 1; i < folders.size(); ++i) error += " or " + folders[i].string();
    return nullptr;
  };
}

// Gives a backend in every case: when the sound device cannot be opened, the reason is logged and
// the game runs on silently instead of failing to start.
std::unique_ptr<engine::AudioBackend> audioBackend(Backends backends) {
  if (backends == Backends::Desktop) {
    std::string error;
    if (auto openal = engine::OpenALAudioBackend::open("", error)) return openal;
    engine::logLine("audio", error + "; the game plays silent");
  }
  return std::make_unique<engine::NullAudioBackend>();
}

// Headless runs get the recording backend, so tests and scripts raise no notifications on the
// desktop.
std::unique_ptr<engine::NotificationBackend> notificationBackend(Backends backends) {
  if (backends == Backends::Desktop) {
    return std::make_unique<engine::DesktopNotifications>("Brekka", std::make_unique<engine::PosixSpawner>());
  }
  return std::make_unique<engine::RecordingNotifications>();
}

}  // namespace

// Each module registers its own types. A new module needs its line here, or scenes read with this
// registry will not know its components.
void registerAllComponentTypes(engine::ComponentRegistry& registry) {
  engine::registerAnimationTypes(registry);
  engine::registerAudioTypes(registry);
  engine::registerInputTypes(registry);
  engine::registerRenderTypes(registry);
  engine::registerUiTypes(registry);
  engine::registerNavigationTypes(registry);
  engine::registerPhysicsTypes(registry);
  brekka::registerDayCycleTypes(registry);
  brekka::registerEnemyTypes(registry);
  brekka::registerNoiseTypes(registry);
  brekka::registerPlayerTypes(registry);
  brekka::registerFrontEndTypes(registry);
  brekka::registerItemsTypes(registry);
  brekka::registerDoorsTypes(registry);
  brekka::registerGameAudioTypes(registry);
}

std::vector<std::filesystem::path> soundFolders(const std::filesystem::path& contentRoot) {
  // The order matters, as soundLoader() stops at the first match. The second folder is fixed when
  // the program is built and does not depend on `contentRoot`.
  return {contentRoot / "sounds", BREKKA_GENERATED_SOUNDS_DIR};
}

// Needs a fresh engine. The systems are added in the order they run within a frame, so moving a
// line changes what sees whose results in the same frame.
void prepareEngine(engine::Engine& engine, const std::filesystem::path& contentRoot, Backends backends) {
  engine.addSystem<engine::Input>();
  engine.addSystem<engine::Device>(std::make_unique<engine::PosixSpawner>());
  engine.addSystem<engine::Downloads>();
  engine.addSystem<engine::AdNetwork>(std::make_unique<engine::LocalAdProvider>(contentRoot / "ads"));
  engine.addSystem<engine::Notifications>(notificationBackend(backends));
  engine.addSystem<engine::PhysicsWorld>();
  engine.addSystem<engine::NavigationWorld>(engine::NavSettings{});
  engine.addSystem<engine::UiSystem>();
  engine.addSystem<engine::RenderWorld>();
  // Chosen here once; a device that fails to open at this point leaves the engine with the silent
  // backend.
  engine.addSystem<engine::AudioWorld>(audioBackend(backends));

  engine::AssetLibrary& assets = engine.assets();
  // Loaders are kept by asset kind. "texture" and "picture" read the same folder but make
  // different assets, so one file can serve both.
  assets.setLoader("sound", soundLoader(soundFolders(contentRoot)));
  assets.setLoader("clip", engine::clipFileLoader(contentRoot / "clips"));
  assets.setLoader("texture", engine::Texture::fileLoader(contentRoot / "pictures"));
  assets.setLoader("picture", engine::Picture::fileLoader(contentRoot / "pictures"));
}

engine::SceneManager& addSceneManager(engine::Engine& engine, const engine::ComponentRegistry& registry,
                                      const std::filesystem::path& contentRoot) {
  // The engine owns the scene manager; callers get a reference to it. The hook below holds the
  // engine by reference too, and so relies on the engine outliving it.
  auto& scenes = engine.addSystem<engine::SceneManager>(engine, registry, contentRoot);
  // Every scene that loads gets its navigation mesh before anything else runs in it.
  scenes.onSceneLoaded([&engine](const std::string&) {
    // Looked up at each load, not when the hook is made, so the navigation system may be added
    // after this call.
    auto* navigation = engine.system<engine::NavigationWorld>();
    // A scene without a NavSource, such as one that is only a menu, has nothing to walk on and
    // skips the bake.
    bool walkable = engine.scene().findObjectOfType<engine::NavSource>() != nullptr;
    if (navigation && walkable) navigation->bake(engine.scene());
  });
  return scenes;
}

}  // namespace app
