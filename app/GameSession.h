#pragma once
// The game loaded and ready to run frames: registry, engine with its modules, and the first
// scene of the build list. Shared by the desktop loop, the screenshot test and the benchmark.

#include <iosfwd>
#include <memory>

#include "app/ContentSetup.h"
#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

namespace app {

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

  /// Loads the first scene of the content folder of `options` with `backends`, each scene
  /// getting a listener on its main camera when it has none. A broken scene writes its
  /// messages to `err` and returns nullptr.
  static std::unique_ptr<GameSession> start(const Options& options, Backends backends, std::ostream& err);
};

}  // namespace app
