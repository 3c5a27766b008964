#pragma once
// The game loaded and ready to run frames: registry, engine with its modules, and the starting
// scene. Shared by the desktop loop, the headless run, the screenshot test and the benchmark.

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ContentSetup.h"
#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

namespace app {

/// The game scene, where a game is played.
inline constexpr std::string_view kGameScene = "Scene";

/// The scene a game starts on: kGameScene when the build list has it, else the list's first
/// scene (test content and tools). Scripts and headless runs start there.
std::string startingScene(const std::vector<std::string>& buildList);
/// The scene a run of `options` starts on: its startScene, the list's first scene for a start-up
/// (the loading scene that leads to the menu), else startingScene().
std::string startingScene(const Options& options, const std::vector<std::string>& buildList);

/// A running game; the engine lives as long as the session.
struct GameSession {
  /// Every component type of the engine and the game.
  engine::ComponentRegistry registry;
  /// The engine with every module (ContentSetup.h).
  engine::Engine engine;
  /// The scene module inside `engine`.
  engine::SceneManager* scenes = nullptr;

  /// An engine seeded with `seed`, nothing loaded yet; use start().
  explicit GameSession(std::uint64_t seed) : engine(seed) {}

  /// Loads the startingScene() of the content folder of `options` with `backends`, each scene
  /// getting a listener on its main camera when it has none. The preferences are the player's
  /// file on the desktop and in memory headless; `prefs`, when set, keeps them in memory
  /// starting from those values. A broken scene writes its messages to `err` and returns nullptr.
  static std::unique_ptr<GameSession> start(const Options& options, Backends backends, std::ostream& err,
                                            std::optional<engine::MemoryPreferences::Entries> prefs = {});
};

}  // namespace app
