#include "engine/scene/ContentCheck.h"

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

}  // namespace

std::vector<SceneError> checkContent(const ContentCheckSetup& setup, const std::vector<std::string>& scenes) {
  std::vector<SceneError> errors;
  std::vector<std::string> names = scenes;
  Inventory stock;
  {
    Engine probe;
    SceneManager manager(probe, *setup.registry, setup.contentRoot);
    if (!manager.readBuildList(errors)) return errors;
    if (names.empty()) names = manager.buildList();
  }
  for (const std::string& name : names) {
    Engine engine;
    if (setup.prepare) setup.prepare(engine);
    auto& manager = engine.addSystem<SceneManager>(engine, *setup.registry, setup.contentRoot);
    std::vector<SceneError> ignored;
    manager.readBuildList(ignored);
    std::vector<SceneError> found = manager.loadNow(name);
    errors.insert(errors.end(), found.begin(), found.end());
    if (!found.empty()) continue;
    stock.unset.insert(stock.unset.end(), manager.unsetReferences().begin(), manager.unsetReferences().end());
    takeStock(engine.scene(), *setup.registry, manager.sceneFile(name).filename().string(), stock);
    takeStockOfTemplates(engine, manager, *setup.registry, stock);
    for (const auto& clip : engine.assets().names("clip")) stock.clips.insert(clip);
  }
  checkNeeds(*setup.registry, stock, errors);
  reportUnset(stock, setup.unsetReferences ? *setup.unsetReferences : errors);
  return errors;
}

}  // namespace engine
