#pragma once
// Templates written as JSON: a scene file's own, and the shared files under content/templates/.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/scene/JsonTree.h"
#include "engine/scene/SceneIO.h"

namespace engine {

class AssetLibrary;
class ComponentRegistry;
class TemplateLibrary;

/// A template whose recipe is an object entry of a scene or template file.
class JsonTemplate : public Template {
 public:
  JsonTemplate(std::string name, JsonTree entry, std::string file, std::string path,
               TemplateLibrary& library);

  /// The object entry the copies are built from.
  JsonTree::Value entry() const { return entry_.root(); }
  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }
  /// Builds a copy; references inside resolve to the copy's own objects first, then the scene.
  SceneObject& build(Scene& scene) const override;

 private:
  JsonTree entry_;
  std::string file_;
  std::string path_;
  TemplateLibrary* library_;
};

/// Finds templates by name: the current scene's own first, then template files.
class TemplateLibrary {
 public:
  TemplateLibrary(const ComponentRegistry& registry, AssetLibrary& assets,
                  std::filesystem::path folder);
  TemplateLibrary(const TemplateLibrary&) = delete;
  TemplateLibrary& operator=(const TemplateLibrary&) = delete;

  /// Replaces the scene templates with those a scene file lists under "templates" (none when
  /// `list` is no value).
  void setSceneTemplates(const JsonTree::Value& list, const std::string& file,
                         std::vector<SceneError>& errors);
  /// The template, loading its file on first use; nullptr with `error` set when there is none.
  const JsonTemplate* find(std::string_view name, std::string& error);
  /// Every template looked up or listed since the last call, for validation after a load.
  std::vector<const JsonTemplate*> takeTouched();

  /// Every template read so far, scene and file ones alike.
  std::vector<const JsonTemplate*> all() const;

  const ComponentRegistry& registry() const { return *registry_; }
  AssetLibrary& assets() const { return *assets_; }

 private:
  const JsonTemplate* loadFile(std::string_view name, std::string& error);
  const JsonTemplate* touch(const JsonTemplate* tmpl);

  const ComponentRegistry* registry_;
  AssetLibrary* assets_;
  std::filesystem::path folder_;
  // Templates are never freed: copies and fields of survivors may still point at them.
  std::vector<std::unique_ptr<JsonTemplate>> owned_;
  std::map<std::string, const JsonTemplate*, std::less<>> sceneTemplates_;
  std::map<std::string, const JsonTemplate*, std::less<>> fileTemplates_;
  std::vector<const JsonTemplate*> touched_;
};

}  // namespace engine
