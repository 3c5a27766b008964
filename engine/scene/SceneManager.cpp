#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/JsonText.h"

namespace engine {
namespace {

// A template placed in the scene and validated again reports its errors twice; keep one.
void appendUnique(std::vector<SceneError>& errors, const std::vector<SceneError>& more) {
  for (const SceneError& e : more) {
    bool seen = std::any_of(errors.begin(), errors.end(), [&e](const SceneError& x) {
      return x.file == e.file && x.path == e.path && x.message == e.message;
    });
    if (!seen) errors.push_back(e);
  }
}

struct FileResult {
  std::optional<JsonTree> json;
  SceneError error;
};

FileResult readScene(std::filesystem::path path) {
  FileResult result;
  result.json = JsonTree::readFile(path, result.error);
  return result;
}

}  // namespace

struct SceneManager::Load {
  std::string name;
  std::filesystem::path file;
  bool background = false;
  std::future<FileResult> reading;
  std::optional<JsonTree> json;
  std::vector<SceneError> errors;
  std::unique_ptr<SceneBuilder> builder;
  SceneObject* staging = nullptr;
  std::size_t next = 0;
  std::size_t total = 0;
};

SceneManager::SceneManager(Engine& engine, const ComponentRegistry& registry,
                           std::filesystem::path contentRoot)
    : engine_(&engine),
      registry_(&registry),
      root_(std::move(contentRoot)),
      templates_(registry, engine.assets(), root_ / "templates") {}

SceneManager::~SceneManager() = default;

std::filesystem::path SceneManager::sceneFile(std::string_view name) const {
  return root_ / "scenes" / (std::string(name) + ".json");
}

bool SceneManager::readBuildList(std::vector<SceneError>& errors) {
  std::filesystem::path file = root_ / "scenes" / "build.json";
  SceneError problem;
  std::optional<Json> json = readJsonFile(file, problem);
  if (!json) {
    errors.push_back(problem);
    return false;
  }
  const Json* scenes = json->is_object() && json->contains("scenes") ? &(*json)["scenes"] : nullptr;
  if (!scenes || !scenes->is_array() || scenes->empty()) {
    errors.push_back({file.string(), "scenes", "expected a non-empty array of scene names"});
    return false;
  }
  std::vector<std::string> names;
  for (std::size_t i = 0; i < scenes->size(); ++i) {
    const Json& name = (*scenes)[i];
    bool usable = name.is_string() && !name.get<std::string>().empty() &&
                  name.get<std::string>().find_first_of("/\\") == std::string::npos &&
                  name.get<std::string>().find("..") == std::string::npos;
    if (!usable) errors.push_back({file.string(), jsonPath("", "scenes", i), "expected a scene name (no '/' or '..')"});
    else names.push_back(name.get<std::string>());
  }
  if (names.size() != scenes->size()) return false;
  buildList_ = std::move(names);
  return true;
}

int SceneManager::buildIndex(std::string_view name) const {
  auto it = std::find(buildList_.begin(), buildList_.end(), name);
  return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

std::vector<SceneError> SceneManager::loadNow(std::string_view name) {
  lastErrors_.clear();
  if (request(name, false)) endFrame(*engine_);
  return lastErrors_;
}

std::vector<SceneError> SceneManager::loadFileNow(const std::filesystem::path& file) {
  lastErrors_.clear();
  start(file.stem().string(), file, false);
  endFrame(*engine_);
  return lastErrors_;
}

void SceneManager::loadScene(std::string_view name) { request(name, false); }
void SceneManager::loadSceneInBackground(std::string_view name) { request(name, true); }

void SceneManager::loadScene(int buildIndex) {
  if (const std::string* name = sceneAt(buildIndex)) loadScene(*name);
}

void SceneManager::loadSceneInBackground(int buildIndex) {
  if (const std::string* name = sceneAt(buildIndex)) loadSceneInBackground(*name);
}

const std::string* SceneManager::sceneAt(int buildIndex) {
  if (buildIndex >= 0 && buildIndex < static_cast<int>(buildList_.size())) return &buildList_[buildIndex];
  // Appended rather than "#" + the number: g++ 12 at -O3 warns falsely (-Wrestrict) on
  // a literal plus a temporary string.
  const std::string index = std::to_string(buildIndex);
  fail(std::string("#").append(index), {{"scenes/build.json", "", "there is no scene at build index " + index}});
  return nullptr;
}

bool SceneManager::request(std::string_view name, bool background) {
  if (buildIndex(name) < 0) {
    fail(std::string(name), {{"scenes/build.json", "", "scene \"" + std::string(name) + "\" is not in the build list"}});
    return false;
  }
  start(std::string(name), sceneFile(name), background);
  return true;
}

void SceneManager::start(std::string name, std::filesystem::path file, bool background) {
  if (load_ && load_->staging) engine_->scene().destroy(*load_->staging);
  load_ = std::make_unique<Load>();
  load_->name = std::move(name);
  load_->file = std::move(file);
  load_->background = background;
  if (background) load_->reading = std::async(std::launch::async, readScene, load_->file);
}

float SceneManager::progress() const {
  if (!load_) return 1.0f;
  if (load_->total == 0) return 0.0f;
  return static_cast<float>(load_->next) / static_cast<float>(load_->total);
}

void SceneManager::onSceneLoaded(std::function<void(const std::string&)> listener) {
  listeners_.push_back(std::move(listener));
}

void SceneManager::endFrame(Engine&) {
  if (!load_) return;
  Load& load = *load_;
  if (!load.json && load.errors.empty()) {
    if (load.background && load.reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    FileResult file = load.background ? load.reading.get() : readScene(load.file);
    load.json = std::move(file.json);
    if (!load.json) load.errors.push_back(file.error);
  }
  if (!load.builder && !beginBuild(load)) {
    finish(std::move(load_));
    return;
  }
  buildSome(load, load.background ? static_cast<std::size_t>(objectsPerFrame_) : load.total);
  if (load.next < load.total) return;
  finish(std::move(load_));
}

bool SceneManager::beginBuild(Load& load) {
  if (!load.json) return false;
  JsonTree::Value json = load.json->root();
  std::string file = load.file.string();
  if (!json.find("objects").isArray()) {
    load.errors.push_back({file, "objects", "expected a scene object with an \"objects\" array"});
    return false;
  }
  for (std::size_t i = 0; i < json.size(); ++i) {
    std::string key(json.key(i));
    if (key != "objects" && key != "templates")
      load.errors.push_back({file, key, "unknown key \"" + key + "\"; expected objects or templates"});
  }
  templates_.setSceneTemplates(json.find("templates"), file, load.errors);
  Scene& scene = engine_->scene();
  load.staging = &scene.create("loading " + load.name);
  load.staging->setActive(false);
  load.staging->keepAcrossLoads();
  load.builder = std::make_unique<SceneBuilder>(BuildContext{scene, *registry_, templates_, engine_->assets()}, file);
  load.builder->setFallback(SceneBuilder::Fallback::Survivors);
  load.builder->setStaging(load.staging);
  load.total = json.find("objects").size();
  return true;
}

void SceneManager::buildSome(Load& load, std::size_t count) {
  JsonTree::Value objects = load.json->root().find("objects");
  Scene& scene = engine_->scene();
  scene.beginBuild();
  for (std::size_t end = std::min(load.total, load.next + count); load.next < end; ++load.next) {
    load.builder->buildObject(objects[load.next], "objects[" + std::to_string(load.next) + "]",
                              &load.staging->transform());
  }
  scene.endBuild();
}

void SceneManager::validateTemplates(Load& load) {
  // Every template the scene uses is built once, inactive, so its errors show at load time.
  // Building one may touch further templates; each is checked once.
  std::vector<const JsonTemplate*> checked;
  for (auto touched = templates_.takeTouched(); !touched.empty(); touched = templates_.takeTouched()) {
    for (const JsonTemplate* tmpl : touched) {
      if (std::find(checked.begin(), checked.end(), tmpl) != checked.end()) continue;
      checked.push_back(tmpl);
      validateTemplate(load, *tmpl);
    }
  }
}

void SceneManager::validateTemplate(Load& load, const JsonTemplate& tmpl) {
  // Built by the scene's own builder, so names resolve as in a copy made in the new scene.
  Scene& scene = engine_->scene();
  scene.beginBuild();
  SceneObject* copy = load.builder->buildTemplateRoot(tmpl.name(), tmpl.entry(), tmpl.file(),
                                                      tmpl.path(), &load.staging->transform());
  load.builder->resolve();
  if (copy) scene.destroy(*copy);
  scene.endBuild();
}

void SceneManager::finish(std::unique_ptr<Load> load) {
  Scene& scene = engine_->scene();
  if (load->builder) {
    load->builder->resolve();
    validateTemplates(*load);
    appendUnique(load->errors, load->builder->errors());
  }
  if (!load->errors.empty()) {
    if (load->staging) scene.destroy(*load->staging);
    fail(load->name, std::move(load->errors));
    return;
  }
  scene.clearForLoad();
  // Journaled before the new objects awake, so what they post follows the load.
  engine_->journal().post("scene " + load->name + " loaded");
  scene.adoptStaged(*load->staging);
  activeScene_ = load->name;
  lastErrors_.clear();
  unsetReferences_.clear();
  appendUnique(unsetReferences_, load->builder->unsetReferences());
  for (const SceneError& unset : unsetReferences_) logLine("scene", "warning: " + unset.text());
  for (auto& listener : listeners_) listener(activeScene_);
}

void SceneManager::fail(const std::string& scene, std::vector<SceneError> errors) {
  if (logsFailures_) {
    logLine("scene", "cannot load scene \"" + scene + "\":");
    for (const SceneError& e : errors) logLine("scene", e.text());
  }
  lastErrors_ = std::move(errors);
}

}  // namespace engine
