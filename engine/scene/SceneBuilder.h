#pragma once
// Builds scene objects from the JSON of a scene or template file.
//
// Objects are built first and references resolved after, so order in the file does not
// matter. Names resolve in scopes: a template copy's own objects first, then the file that
// placed it, then (for copies made at run time) the live scene. Every problem is recorded with
// the file and JSON path; building goes on so that one pass reports them all.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneIO.h"

namespace engine {

class AssetLibrary;
class Scene;
class TemplateLibrary;

/// What a builder needs from outside: where to build and how to resolve names.
struct BuildContext {
  Scene& scene;
  const ComponentRegistry& registry;
  TemplateLibrary& templates;
  AssetLibrary& assets;
};

/// Builds objects from JSON entries and resolves their references.
class SceneBuilder : public SceneReader {
 public:
  SceneBuilder(BuildContext context, std::string file);

  /// Where names go that the file's own objects do not have.
  enum class Fallback {
    None,       ///< nowhere: an error
    Survivors,  ///< objects kept across loads (a scene being loaded)
    Scene,      ///< every live object (copies made at run time)
  };
  void setFallback(Fallback fallback) { fallback_ = fallback; }
  /// The staging root of a scene being loaded: its objects never count as survivors.
  void setStaging(const SceneObject* staging) { staging_ = staging; }
  /// Builds one object entry and its children under `parent`; nullptr when it cannot.
  SceneObject* buildObject(const Json& entry, const std::string& path, Transform* parent);
  /// Builds a template's root entry as the root of a copy, in a scope of its own.
  SceneObject* buildTemplateRoot(const std::string& templateName, const Json& entry,
                                 const std::string& file, const std::string& path,
                                 Transform* parent);
  /// Resolves every reference recorded so far. Call once all objects are built.
  void resolve();

  const std::vector<SceneError>& errors() const { return errors_; }

  void error(const std::string& path, const std::string& message) override;
  void resolveObject(const std::string& path, const Json& value,
                     std::function<void(SceneObject&)> assign) override;
  void resolveTemplate(const std::string& path, const Json& value,
                       std::function<void(const Template&)> assign) override;
  void resolveAsset(const std::string& path, std::string_view kind, const Json& value,
                    std::function<void(const Asset&)> assign) override;

 private:
  struct Scope {
    std::vector<SceneObject*> objects;
    int parent;
    std::string file;
    std::unordered_map<std::string, std::vector<SceneObject*>> byName;  // built when resolving
    std::size_t indexed = 0;  // objects already in byName
  };
  struct PendingObject {
    int scope;
    std::string path;
    Json value;
    std::function<void(SceneObject&)> assign;
  };

  SceneObject* createObject(const Json& entry, const std::string& path, Transform* parent);
  SceneObject* placeTemplate(const Json& entry, const std::string& path, Transform* parent);
  void applyKeys(SceneObject& object, const Json& entry, const std::string& path);
  void applyTransform(SceneObject& object, const Json& value, const std::string& path);
  void readComponents(SceneObject& object, const Json& value, const std::string& path);
  void readBlock(SceneObject& object, const BlockType& block, const Json& value,
                 const std::string& path);
  void readComponent(SceneObject& object, const ComponentType& type, const Json& fields,
                     const Json* enabled, const std::string& path);
  const ComponentType* blockEntryType(const BlockType& block, const Json& entry,
                                      const std::string& path);
  SceneObject* lookUp(int scope, std::string_view name, const std::string& path);
  const std::vector<SceneObject*>* named(Scope& scope, std::string_view name);
  SceneObject* lookUpInScene(std::string_view name, const std::string& path);
  bool visibleInFallback(const SceneObject& object) const;
  void resolveOne(const PendingObject& pending);

  BuildContext context_;
  std::vector<Scope> scopes_;
  int scope_ = 0;
  Fallback fallback_ = Fallback::None;
  const SceneObject* staging_ = nullptr;
  std::vector<std::string> templateStack_;
  std::vector<PendingObject> pending_;
  std::vector<SceneError> errors_;
};

}  // namespace engine
