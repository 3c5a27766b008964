/*
 * Keeps templates as JSON trees and builds scene objects from them on request. A lookup tries the
 * current scene's list, then templates already read from files, then the disk, and what it finds
 * is noted as touched until takeTouched collects it. The name maps and the touched list hold plain
 * pointers into owned_, which only grows, so replacing the scene's list leaves older templates
 * usable. Problems come back as messages, except while building a copy, when they go to the log.
 */
#include "engine/scene/TemplateLibrary.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/JsonText.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {
namespace {

// A template name becomes a file name; it must not reach outside the templates folder.
bool safeFileStem(std::string_view name) {
  // The ".." test rejects the pair anywhere in the name, so "a..b" is refused as well.
  return !name.empty() && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace

JsonTemplate::JsonTemplate(std::string name, JsonTree entry, std::string file, std::string path,
                           TemplateLibrary& library)
    : Template(std::move(name)),
      entry_(std::move(entry)),
      file_(std::move(file)),
      path_(std::move(path)),
      library_(&library) {}

// Creates the objects first and resolves references afterwards, so a reference can name an object
// that appears later in the same copy. Errors don't stop the build: they are logged and the caller
// still gets an object.
SceneObject& JsonTemplate::build(Scene& scene) const {
  SceneBuilder builder({scene, library_->registry(), *library_, library_->assets()}, file_);
  builder.setFallback(SceneBuilder::Fallback::Scene);
  SceneObject* root = builder.buildTemplateRoot(name(), entry(), file_, path_, nullptr);
  builder.resolve();
  for (const SceneError& e : builder.errors()) logLine("scene", e.text());
  // A template that failed validation never gets here; keep the promise of a root anyway.
  return root ? *root : scene.create(name());
}

TemplateLibrary::TemplateLibrary(const ComponentRegistry& registry, AssetLibrary& assets,
                                 std::filesystem::path folder)
    : registry_(&registry), assets_(&assets), folder_(std::move(folder)) {}

void TemplateLibrary::setSceneTemplates(const JsonTree::Value& list, const std::string& file,
                                        std::vector<SceneError>& errors) {
  // Only the name map is emptied; the previous scene's templates stay in owned_, where existing
  // pointers to them remain valid.
  sceneTemplates_.clear();
  if (!list) return;
  if (!list.isArray()) {
    errors.push_back({file, "templates", "expected an array of template objects"});
    return;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string path = jsonPath("", "templates", i);
    JsonTree::Value entry = list[i];
    if (!entry.find("name").isString()) {
      errors.push_back({file, path, "expected a template object with a \"name\""});
      // A bad entry is skipped rather than ending the loop, so one pass reports the problems of
      // the whole list.
      continue;
    }
    std::string name(entry.find("name").asString());
    // The first entry of a name wins; a later duplicate is reported and dropped.
    if (sceneTemplates_.count(name)) {
      errors.push_back({file, jsonPath(path, "name"), "a template named \"" + name + "\" is already listed"});
      continue;
    }
    // The template gets its own copy of the entry, so it doesn't depend on the tree the list was
    // read from.
    owned_.push_back(std::make_unique<JsonTemplate>(name, JsonTree::copyOf(entry), file, path, *this));
    sceneTemplates_[name] = touch(owned_.back().get());
  }
}

const JsonTemplate* TemplateLibrary::find(std::string_view name, std::string& error) {
  // Scene templates come first, so one hides a template file of the same name.
  if (auto it = sceneTemplates_.find(name); it != sceneTemplates_.end()) return touch(it->second);
  if (auto it = fileTemplates_.find(name); it != fileTemplates_.end()) {
    // A null entry records a file that failed to read. The detailed message was given on the first
    // lookup; later ones get this shorter one without reading the file again.
    if (!it->second) error = "template \"" + std::string(name) + "\" could not be loaded";
    return touch(it->second);
  }
  return touch(loadFile(name, error));
}

const JsonTemplate* TemplateLibrary::loadFile(std::string_view name, std::string& error) {
  if (!safeFileStem(name)) {
    // Built by appending: g++ 12 at -O3 warns falsely (-Wrestrict) on a literal plus a temporary.
    error = std::string(1, '"').append(name).append("\" is not a template name (no '/', '\\\\' or '..')");
    return nullptr;
  }
  std::filesystem::path file = folder_ / (std::string(name) + ".json");
  std::error_code ec;
  // A missing file isn't remembered, unlike an unreadable one, so the name is looked for on disk
  // again next time.
  if (!std::filesystem::exists(file, ec)) {
    error = "no template named \"" + std::string(name) + "\" in the scene or in " + folder_.string();
    return nullptr;
  }
  SceneError problem;
  std::optional<JsonTree> json = JsonTree::readFile(file, problem);
  const JsonTemplate* tmpl = nullptr;
  if (json) {
    owned_.push_back(std::make_unique<JsonTemplate>(std::string(name), std::move(*json), file.string(), "", *this));
    tmpl = owned_.back().get();
  } else {
    error = problem.text();
  }
  fileTemplates_[std::string(name)] = tmpl;
  return tmpl;
}

const JsonTemplate* TemplateLibrary::touch(const JsonTemplate* tmpl) {
  // Null passes through unrecorded, and a template already in the list isn't added twice, so the
  // order is that of first use.
  if (tmpl && std::find(touched_.begin(), touched_.end(), tmpl) == touched_.end()) touched_.push_back(tmpl);
  return tmpl;
}

std::vector<const JsonTemplate*> TemplateLibrary::all() const {
  std::vector<const JsonTemplate*> list;
  for (const auto& t : owned_) list.push_back(t.get());
  return list;
}

// Hands over the list and leaves an empty one, so lookups made while the caller works through the
// result are collected for the next call.
std::vector<const JsonTemplate*> TemplateLibrary::takeTouched() { return std::exchange(touched_, {}); }

}  // namespace engine
