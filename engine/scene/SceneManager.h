#pragma once
// Loads scenes by name or build index, at the end of a frame or in the background.
//
// Every load first builds the new scene under an inactive staging object, invisible to
// lookups, and resolves and validates it (references, templates it uses). Only a scene
// without errors replaces the current one: then every object not kept across loads is freed,
// the staged objects move to the top level and awake together. A broken scene leaves the
// current one running and its messages in the log. A scene may list part files ("parts": paths
// below the content folder, each a file of "objects"): their objects are built after the
// scene's own and share its names, so a large scene is kept as one file per room. Every switch is journaled as
// "scene NAME loaded", the first load included.

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/TemplateLibrary.h"

namespace engine {

class Engine;

/// The scene module: build list, loads and the templates they use. Added to the engine as a module.
class SceneManager : public System {
 public:
  /// Scenes live in `<contentRoot>/scenes`, templates in `<contentRoot>/templates`.
  SceneManager(Engine& engine, const ComponentRegistry& registry, std::filesystem::path contentRoot);
  ~SceneManager() override;

  /// Reads `scenes/build.json`; false with the messages when it is missing or malformed.
  bool readBuildList(std::vector<SceneError>& errors);
  const std::vector<std::string>& buildList() const { return buildList_; }
  /// Index of a scene in the build list, or -1.
  int buildIndex(std::string_view name) const;

  /// Builds and switches to a scene now (start-up, tools); returns its errors, empty on success.
  std::vector<SceneError> loadNow(std::string_view name);
  /// As loadNow, for the scene in `file`, whether the build list has it or not (the scene
  /// checker); the scene takes the file's stem as its name.
  std::vector<SceneError> loadFileNow(const std::filesystem::path& file);
  /// Replaces the scene at the end of this frame.
  void loadScene(std::string_view name);
  void loadScene(int buildIndex);
  /// Builds the scene over the coming frames while the current one runs, then switches.
  void loadSceneInBackground(std::string_view name);
  void loadSceneInBackground(int buildIndex);
  bool loading() const { return load_ != nullptr; }
  /// Share of a background load's top-level objects built so far, 0 to 1.
  float progress() const;

  /// Name and build index of the scene now running ("" and -1 before the first load).
  const std::string& activeScene() const { return activeScene_; }
  int activeSceneIndex() const { return buildIndex(activeScene_); }
  /// The messages of the most recent load that failed.
  const std::vector<SceneError>& lastErrors() const { return lastErrors_; }
  /// The required references the scene now running (and the templates it uses) leaves unset;
  /// the load logs one warning line for each and goes on.
  const std::vector<SceneError>& unsetReferences() const { return unsetReferences_; }
  /// Called after every switch with the new scene's name (navigation baking and the like).
  void onSceneLoaded(std::function<void(const std::string&)> listener);
  /// Whether a failed load logs its messages (on by default); off for callers that print the
  /// returned messages themselves.
  void setLogsFailures(bool logs) { logsFailures_ = logs; }
  /// Objects a background load builds per frame.
  void setObjectsPerFrame(int count) { objectsPerFrame_ = count < 1 ? 1 : count; }

  TemplateLibrary& templates() { return templates_; }
  /// Path of a scene's file.
  std::filesystem::path sceneFile(std::string_view name) const;
  /// The content folder scenes are read from, for components that read a content file of their own.
  const std::filesystem::path& contentRoot() const { return root_; }

  void endFrame(Engine& engine) override;

 struct PartFile;

 private:
  struct Load;

  bool request(std::string_view name, bool background);
  void start(std::string name, std::filesystem::path file, bool background);
  const std::string* sceneAt(int buildIndex);
  bool beginBuild(Load& load);
  void buildSome(Load& load, std::size_t count);
  void validateTemplates(Load& load);
  void validateTemplate(Load& load, const JsonTemplate& tmpl);
  void finish(std::unique_ptr<Load> load);
  void fail(const std::string& scene, std::vector<SceneError> errors);

  Engine* engine_;
  const ComponentRegistry* registry_;
  std::filesystem::path root_;
  TemplateLibrary templates_;
  std::vector<std::string> buildList_;
  std::unique_ptr<Load> load_;
  std::string activeScene_;
  std::vector<SceneError> lastErrors_;
  std::vector<SceneError> unsetReferences_;
  std::vector<std::function<void(const std::string&)>> listeners_;
  int objectsPerFrame_ = 64;
  bool logsFailures_ = true;
};

}  // namespace engine
