#include "engine/scene/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// What the scenes offer, and who asks for what.
struct Inventory {
  std::set<std::string> objects;
  std::set<std::string> tags;
  std::set<std::string> clips;
  struct Need {
    std::string type;
    std::string where;
  };
  std::vector<Need> users;
  std::vector<SceneError> unset;  // required references left unset
};

std::string pathOf(const SceneObject& object) {
  std::string path = object.name();
  for (const SceneObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

// Records the objects of the scene, or only those below `under` when it is set.
void takeStock(const Scene& scene, const ComponentRegistry& registry, const std::string& file,
               Inventory& stock, const SceneObject* under = nullptr) {
  for (const auto& o : scene.objects()) {
    if (o->destroyed() || o.get() == under) continue;
    if (under && !o->transform().isChildOf(under->transform())) continue;
    stock.objects.insert(o->name());
    stock.tags.insert(o->tag());
    for (const auto& c : o->components()) {
      if (registry.typeOf(*c)) stock.users.push_back({std::string(c->typeName()), file + ": " + pathOf(*o)});
    }
  }
}

// Builds every template once, inactive, so its objects and components count too.
void takeStockOfTemplates(Engine& engine, SceneManager& manager, const ComponentRegistry& registry,
                          Inventory& stock) {
  Scene& scene = engine.scene();
  SceneObject& holder = scene.create("template check");
  holder.setActive(false);
  for (const JsonTemplate* tmpl : manager.templates().all()) {
    stock.objects.insert(tmpl->name() + "(Clone)");
    SceneBuilder builder({scene, registry, manager.templates(), engine.assets()}, tmpl->file());
    builder.setFallback(SceneBuilder::Fallback::Scene);
    scene.beginBuild();
    builder.buildTemplateRoot(tmpl->name(), tmpl->entry(), tmpl->file(), tmpl->path(), &holder.transform());
    builder.resolve();
    scene.endBuild();
    stock.unset.insert(stock.unset.end(), builder.unsetReferences().begin(), builder.unsetReferences().end());
  }
  takeStock(scene, registry, "template", stock, &holder);
  scene.destroy(holder);
}

// A template shared by several scenes is checked with each; its unset references count once.
void reportUnset(const Inventory& stock, std::vector<SceneError>& errors) {
  std::set<std::string> reported;
  for (const SceneError& unset : stock.unset) {
    if (reported.insert(unset.text()).second) errors.push_back(unset);
  }
}

void checkNeeds(const ComponentRegistry& registry, const Inventory& stock, std::vector<SceneError>& errors) {
  std::set<std::string> reported;
  auto require = [&](const Inventory::Need& user, const char* what, const std::string& name,
                     const std::set<std::string>& offered) {
    if (offered.count(name) || !reported.insert(user.type + what + name).second) return;
    errors.push_back({user.where, "", user.type + " looks up " + what + " \"" + name +
                                          "\", which no scene or template provides"});
  };
  for (const auto& user : stock.users) {
    const ContentNeeds& needs = registry.find(user.type)->needs;
    for (const auto& name : needs.objects) require(user, "object", name, stock.objects);
    for (const auto& tag : needs.tags) require(user, "tag", tag, stock.tags);
    for (const auto& clip : needs.clips) require(user, "clip", clip, stock.clips);
  }
}

// The scenes to check: those given, or every scene of the build list. The build list is read
// whenever a scene is named, so that a broken list is reported as such; false when it is.
bool listScenes(const ContentCheckSetup& setup, const std::vector<SceneToCheck>& given,
                std::vector<SceneToCheck>& scenes, std::vector<SceneError>& errors) {
  scenes = given;
  bool named = given.empty() || std::any_of(given.begin(), given.end(), [](const SceneToCheck& s) {
    return s.file.empty();
  });
  if (!named) return true;
  Engine probe;
  SceneManager manager(probe, *setup.registry, setup.contentRoot);
  if (!manager.readBuildList(errors)) return false;
  if (given.empty()) {
    for (const std::string& name : manager.buildList()) scenes.push_back({name, {}});
  }
  return true;
}

// Loads one scene into a fresh engine, as the game would, and takes stock of it and of the
// templates it used. Its problems go to `errors`, not to the log: the caller prints them.
void checkScene(const ContentCheckSetup& setup, const SceneToCheck& scene, Inventory& stock,
                std::vector<SceneError>& errors) {
  Engine engine;
  if (setup.prepare) setup.prepare(engine);
  auto& manager = engine.addSystem<SceneManager>(engine, *setup.registry, setup.contentRoot);
  manager.setLogsFailures(false);
  std::vector<SceneError> ignored;
  manager.readBuildList(ignored);
  std::vector<SceneError> found = scene.file.empty() ? manager.loadNow(scene.name) : manager.loadFileNow(scene.file);
  errors.insert(errors.end(), found.begin(), found.end());
  if (!found.empty()) return;
  stock.unset.insert(stock.unset.end(), manager.unsetReferences().begin(), manager.unsetReferences().end());
  std::filesystem::path file = scene.file.empty() ? manager.sceneFile(scene.name) : scene.file;
  takeStock(engine.scene(), *setup.registry, file.filename().string(), stock);
  takeStockOfTemplates(engine, manager, *setup.registry, stock);
  for (const auto& clip : engine.assets().names("clip")) stock.clips.insert(clip);
}

// Builds every template file of the content folder, placed by a scene or not.
void takeStockOfTemplateFiles(const ContentCheckSetup& setup, Inventory& stock) {
  Engine engine;
  if (setup.prepare) setup.prepare(engine);
  auto& manager = engine.addSystem<SceneManager>(engine, *setup.registry, setup.contentRoot);
  std::error_code error;
  for (std::filesystem::directory_iterator it(setup.contentRoot / "templates", error), end; !error && it != end;
       it.increment(error)) {
    std::string ignored;
    if (it->path().extension() == ".json") manager.templates().find(it->path().stem().string(), ignored);
  }
  takeStockOfTemplates(engine, manager, *setup.registry, stock);
}

}  // namespace

std::vector<SceneError> checkContent(const ContentCheckSetup& setup, const std::vector<SceneToCheck>& scenes) {
  std::vector<SceneError> errors;
  std::vector<SceneToCheck> list;
  if (!listScenes(setup, scenes, list, errors)) return errors;
  Inventory stock;
  for (const SceneToCheck& scene : list) checkScene(setup, scene, stock, errors);
  checkNeeds(*setup.registry, stock, errors);
  reportUnset(stock, setup.unsetReferences ? *setup.unsetReferences : errors);
  return errors;
}

std::vector<std::string> unwiredTypes(const ContentCheckSetup& setup, std::vector<SceneError>& errors) {
  std::vector<SceneToCheck> list;
  Inventory stock;
  if (listScenes(setup, {}, list, errors)) {
    for (const SceneToCheck& scene : list) checkScene(setup, scene, stock, errors);
  }
  takeStockOfTemplateFiles(setup, stock);
  std::set<std::string> used;
  for (const auto& user : stock.users) used.insert(user.type);
  std::vector<std::string> unused;
  for (const auto& [name, type] : setup.registry->types()) {
    if (!used.count(name)) unused.push_back(name);
  }
  return unused;
}

}  // namespace engine
