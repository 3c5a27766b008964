/*
 * Picks the first scene and builds a session in order: component types, preferences, content and
 * engine modules, then the scene module and the first load. Errors from reading the build list or
 * loading the scene are written out, and the caller gets no session.
 */
#include "app/GameSession.h"

#include <algorithm>
#include <ostream>

#include "app/CaptionBoard.h"
#include "app/HeadlessRun.h"
#include "app/MainCamera.h"
#include "engine/prefs/JsonFilePreferences.h"
#include "engine/prefs/PreferencesPath.h"

namespace app {

// A list of "Menu" and "Scene" gives "Scene"; "A" and "B" give "A"; an empty list gives an empty
// name.
std::string startingScene(const std::vector<std::string>& buildList) {
  if (std::find(buildList.begin(), buildList.end(), kGameScene) != buildList.end()) return std::string(kGameScene);
  return buildList.empty() ? std::string() : buildList.front();
}

std::unique_ptr<GameSession> GameSession::start(const Options& options, Backends backends, std::ostream& err,
                                                std::optional<engine::MemoryPreferences::Entries> prefs) {
  auto session = std::make_unique<GameSession>(options.seed);
  registerAllComponentTypes(session->registry);
  engine::Engine& engine = session->engine;
  // A player's settings live in their config folder; tests and bots keep theirs in memory.
  if (prefs) {
    engine.setPreferences(std::make_unique<engine::MemoryPreferences>(std::move(*prefs)));
  } else if (backends == Backends::Desktop) {
    engine.setPreferences(std::make_unique<engine::JsonFilePreferences>(engine::defaultPreferencesFile("brekka")));
  }
  std::filesystem::path content = contentFolder(options);
  prepareEngine(engine, content, backends);
  // Must follow the choice of preferences, or the value would go into the store being replaced.
  // Without the option, the stored value stays.
  if (options.captions) engine.preferences().setInt(kCaptionsKey, 1);
  session->scenes = &addSceneManager(engine, session->registry, content);
  // Registered before the first load, so that scene gets its listener too.
  session->scenes->onSceneLoaded([&engine](const std::string&) { ensureListener(engine); });
  std::vector<engine::SceneError> errors;
  if (session->scenes->readBuildList(errors)) {
    std::string first = options.startScene.empty() ? startingScene(session->scenes->buildList()) : options.startScene;
    errors = session->scenes->loadNow(first);
  }
  if (!errors.empty()) {
    for (const auto& e : errors) err << "brekka: " << e.text() << '\n';
    err << "brekka: the game cannot start on a broken scene\n";
    return nullptr;
  }
  return session;
}

}  // namespace app
