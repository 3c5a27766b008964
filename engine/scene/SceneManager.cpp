/*
 * Loads a scene from JSON in steps driven by endFrame, and swaps it in for the current one only if
 * no error turned up. A request fills load_, replacing a load still under way; endFrame then reads
 * the files, builds the objects under an inactive staging root and finishes. A foreground load
 * does all of this in one endFrame call, while a background load reads through std::async and
 * builds a limited number of objects per call. Errors from reading, building and checking
 * templates gather in the Load; if there are any, the staging root is destroyed and the current
 * scene stays.
 */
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
    // Compares against the growing list, so repeats within `more` are dropped as well.
    bool seen = std::any_of(errors.begin(), errors.end(), [&e](const SceneError& x) {
      return x.file == e.file && x.path == e.path && x.message == e.message;
    });
    if (!seen) errors.push_back(e);
  }
}

// A part file named in a scene's "parts": a path below the content folder, kept from leaving it.
bool usablePartName(const std::string& name) {
  if (name.empty() || name.front() == '/' || !name.ends_with(".json")) return false;
  if (name.find('\\') != std::string::npos || name.find("//") != std::string::npos) return false;
  // Walks the segments between slashes: for "a/b.json" it tests "a", then "b.json", and stops as
  // begin becomes 9, past the size of 8. Only whole segments count, so a name like "a..b.json"
  // passes.
  for (std::size_t begin = 0; begin <= name.size();) {
    std::size_t end = std::min(name.find('/', begin), name.size());
    std::string_view segment(name.data() + begin, end - begin);
    if (segment == "." || segment == "..") return false;
    begin = end + 1;
  }
  return true;
}

}  // namespace

struct SceneManager::PartFile {
  std::string file;
  std::optional<JsonTree> json;
};

namespace {

// What one read hands back. A readable scene file with a bad part has both json and errors set;
// endFrame then drops the json.
struct FileResult {
  std::optional<JsonTree> json;
  std::vector<SceneManager::PartFile> parts;
  std::vector<SceneError> errors;
};

// Reads the part files a scene lists; what is wrong with the list or a file goes to `errors`.
void readParts(const JsonTree::Value& list, const std::string& sceneFile, const std::filesystem::path& root,
               FileResult& result) {
  // A scene without "parts" is valid and simply has none.
  if (!list) return;
  if (!list.isArray()) {
    result.errors.push_back({sceneFile, "parts", "expected an array of part files"});
    return;
  }
  std::vector<std::string> seen;
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string path = jsonPath("", "parts", i);
    // An entry that is not a string becomes an empty name, which usablePartName rejects, so both
    // cases share one message.
    std::string name = list[i].isString() ? std::string(list[i].asString()) : std::string();
    if (!usablePartName(name)) {
      result.errors.push_back({sceneFile, path, "expected the path of a .json file below the content folder, "
                                                "like \"house/ground/Kitchen.json\""});
      continue;
    }
    if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
      result.errors.push_back({sceneFile, path, "\"" + name + "\" is listed twice"});
      continue;
    }
    // Noted before reading, so a file that cannot be read and is listed again is reported as a
    // duplicate, not read twice.
    seen.push_back(name);
    SceneManager::PartFile part{(root / name).string(), {}};
    SceneError problem;
    part.json = JsonTree::readFile(root / name, problem);
    if (!part.json) result.errors.push_back(problem);
    else result.parts.push_back(std::move(part));
  }
}

// Works only on its own arguments and result, never on the manager, so a background load can run
// it on another thread while endFrame calls it directly for a foreground one.
FileResult readScene(std::filesystem::path path, std::filesystem::path root) {
  FileResult result;
  SceneError problem;
  result.json = JsonTree::readFile(path, problem);
  if (!result.json) result.errors.push_back(problem);
  else if (result.json->root().isObject()) readParts(result.json->root().find("parts"), path.string(), root, result);
  return result;
}

// Checks the keys of a part file; false when it has no objects to build.
bool checkPart(const SceneManager::PartFile& part, std::vector<SceneError>& errors) {
  // An unknown key is recorded but does not stop the part: its objects are still built, so their
  // errors show in the same pass, and the load fails in finish.
  JsonTree::Value json = part.json->root();
  if (!json.find("objects").isArray()) {
    errors.push_back({part.file, "objects", "expected a part file with an \"objects\" array"});
    return false;
  }
  for (std::size_t i = 0; i < json.size(); ++i) {
    std::string key(json.key(i));
    if (key != "objects") errors.push_back({part.file, key, "unknown key \"" + key + "\"; a part file has only objects"});
  }
  return true;
}

}  // namespace

// The state of one load, kept from request to finish across as many frames as it takes. Without
// json and errors it has not been read yet; without a builder, building has not begun.
struct SceneManager::Load {
  std::string name;
  std::filesystem::path file;
  bool background = false;
  // Set only for a background load. Being from std::async, it makes destroying the Load wait until
  // an unfinished read ends.
  std::future<FileResult> reading;
  std::optional<JsonTree> json;
  std::vector<PartFile> parts;
  // What is built, in order: the scene's objects, then each part's.
  struct Source {
    int part;
    JsonTree::Value objects;
  };
  std::vector<Source> sources;
  std::size_t source = 0;      // the source being built
  std::size_t sourceNext = 0;  // its next object
  std::vector<SceneError> errors;
  std::unique_ptr<SceneBuilder> builder;
  SceneObject* staging = nullptr;
  // Objects built so far, counted across all sources, whereas sourceNext starts again at 0 with
  // each source.
  std::size_t next = 0;
  std::size_t total = 0;
};

// templates_ takes its folder from root_, so root_ has to be initialised before it, which depends
// on their order of declaration in the class.
SceneManager::SceneManager(Engine& engine, const ComponentRegistry& registry,
                           std::filesystem::path contentRoot)
    : engine_(&engine),
      registry_(&registry),
      root_(std::move(contentRoot)),
      templates_(registry, engine.assets(), root_ / "templates") {}

// Defined here because destroying load_ needs the complete Load type.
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
  // One unusable name rejects the whole file, after all bad names have been reported; buildList_
  // then keeps its former content.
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

// Skips the build list, so any file can be loaded; the scene takes the file's stem as its name,
// "Attic" for "test/Attic.json".
std::vector<SceneError> SceneManager::loadFileNow(const std::filesystem::path& file) {
  lastErrors_.clear();
  start(file.stem().string(), file, false);
  endFrame(*engine_);
  return lastErrors_;
}

// Only records the request; the current scene stays in place until endFrame runs.
void SceneManager::loadScene(std::string_view name) { request(name, false); }
void SceneManager::loadSceneInBackground(std::string_view name) { request(name, true); }

void SceneManager::loadScene(int buildIndex) {
  if (const std::string* name = sceneAt(buildIndex)) loadScene(*name);
}

void SceneManager::loadSceneInBackground(int buildIndex) {
  if (const std::string* name = sceneAt(buildIndex)) loadSceneInBackground(*name);
}

const std::string* SceneManager::sceneAt(int buildIndex) {
  // The pointer leads into buildList_ and holds only until readBuildList replaces the list;
  // callers use it at once.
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
  // The latest request wins. The half-built objects belong to the engine's scene, not to the Load,
  // so they must be destroyed here before the Load is replaced.
  if (load_ && load_->staging) engine_->scene().destroy(*load_->staging);
  load_ = std::make_unique<Load>();
  load_->name = std::move(name);
  load_->file = std::move(file);
  load_->background = background;
  if (background) load_->reading = std::async(std::launch::async, readScene, load_->file, root_);
}

float SceneManager::progress() const {
  if (!load_) return 1.0f;
  // Total stays 0 until beginBuild has counted the objects, so the reading phase shows as 0. After
  // that, 30 of 120 objects give 0.25.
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
    // A zero wait only polls, so the frame is not held up while the files are still being read.
    if (load.background && load.reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    FileResult file = load.background ? load.reading.get() : readScene(load.file, root_);
    load.json = std::move(file.json);
    load.parts = std::move(file.parts);
    load.errors = std::move(file.errors);
    // A single bad part discards the scene file too: beginBuild then returns false and finish
    // reports the errors without building anything.
    if (!load.errors.empty()) load.json.reset();
  }
  if (!load.builder && !beginBuild(load)) {
    finish(std::move(load_));
    return;
  }
  // With objectsPerFrame_ at 100, a background scene of 250 objects takes three calls (100, 100,
  // 50), and the third also finishes it.
  buildSome(load, load.background ? static_cast<std::size_t>(objectsPerFrame_) : load.total);
  if (load.next < load.total) return;
  // Moving the Load out empties load_ before finish runs, so a listener that requests another
  // scene starts a new load. The reference `load` must not be used after this.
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
    if (key != "objects" && key != "templates" && key != "parts")
      load.errors.push_back({file, key, "unknown key \"" + key + "\"; expected objects, templates or parts"});
  }
  // Set before any object is built, since the scene's objects may place these templates.
  templates_.setSceneTemplates(json.find("templates"), file, load.errors);
  Scene& scene = engine_->scene();
  // Inactive so that the objects do not awake while the load is incomplete, and kept across loads
  // because finish clears the old scene before it adopts this root's objects.
  load.staging = &scene.create("loading " + load.name);
  load.staging->setActive(false);
  load.staging->keepAcrossLoads();
  load.builder = std::make_unique<SceneBuilder>(BuildContext{scene, *registry_, templates_, engine_->assets()}, file);
  load.builder->setFallback(SceneBuilder::Fallback::Survivors);
  load.builder->setStaging(load.staging);
  // The scene file is part 0 and comes first; parts follow in the order they are listed. A part
  // that fails checkPart adds no source, but its error still fails the load.
  load.sources.push_back({0, json.find("objects")});
  for (const PartFile& part : load.parts) {
    if (checkPart(part, load.errors)) load.sources.push_back({load.builder->addPart(part.file), part.json->root().find("objects")});
  }
  for (const Load::Source& source : load.sources) load.total += source.objects.size();
  return true;
}

void SceneManager::buildSome(Load& load, std::size_t count) {
  Scene& scene = engine_->scene();
  scene.beginBuild();
  for (std::size_t end = std::min(load.total, load.next + count); load.next < end; ++load.next) {
    // A loop, not a single test, because sources can be empty: with sizes 2, 0 and 3, the third
    // object moves from source 0 past 1 to 2. As next is below total, an object remains and the
    // index cannot run off the end.
    while (load.sourceNext == load.sources[load.source].objects.size()) {
      ++load.source;
      load.sourceNext = 0;
    }
    const Load::Source& source = load.sources[load.source];
    std::size_t i = load.sourceNext++;
    // The path uses the index within the source's own file, not load.next, so an error points to
    // the right entry of a part.
    load.builder->buildObject(source.objects[i], "objects[" + std::to_string(i) + "]", &load.staging->transform(),
                              source.part);
  }
  scene.endBuild();
}

void SceneManager::validateTemplates(Load& load) {
  // Every template the scene uses is built once, inactive, so its errors show at load time.
  // Building one may touch further templates; each is checked once.
  std::vector<const JsonTemplate*> checked;
  for (auto touched = templates_.takeTouched(); !touched.empty(); touched = templates_.takeTouched()) {
    for (const JsonTemplate* tmpl : touched) {
      // A template can come up again when a later one refers back to it. Skipping it builds
      // nothing more, which lets the rounds come to an end.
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
  // Must come before the copy is destroyed, because the recorded references assign into the copy's
  // components.
  load.builder->resolve();
  if (copy) scene.destroy(*copy);
  scene.endBuild();
}

void SceneManager::finish(std::unique_ptr<Load> load) {
  Scene& scene = engine_->scene();
  if (load->builder) {
    // Resolving and template checks both add to the builder's errors, so those are collected only
    // after the two have run.
    load->builder->resolve();
    validateTemplates(*load);
    appendUnique(load->errors, load->builder->errors());
  }
  if (!load->errors.empty()) {
    if (load->staging) scene.destroy(*load->staging);
    fail(load->name, std::move(load->errors));
    return;
  }
  // The old scene is given up only here, past the error check; nothing below can turn the load
  // back.
  scene.clearForLoad();
  // Journaled before the new objects awake, so what they post follows the load.
  engine_->journal().post("scene " + load->name + " loaded");
  scene.adoptStaged(*load->staging);
  activeScene_ = load->name;
  lastErrors_.clear();
  unsetReferences_.clear();
  // Unset required references are only warnings and do not fail the load. Duplicates are dropped
  // because a placed template is built again when it is validated.
  appendUnique(unsetReferences_, load->builder->unsetReferences());
  for (const SceneError& unset : unsetReferences_) logLine("scene", "warning: " + unset.text());
  for (auto& listener : listeners_) listener(activeScene_);
}

void SceneManager::fail(const std::string& scene, std::vector<SceneError> errors) {
  if (logsFailures_) {
    logLine("scene", "cannot load scene \"" + scene + "\":");
    for (const SceneError& e : errors) logLine("scene", e.text());
  }
  // Kept even when logging is off, so loadNow and loadFileNow can return them. Moved only after
  // the loop above has printed them.
  lastErrors_ = std::move(errors);
}

}  // namespace engine
