#pragma once
// Builds scene objects from the JSON of a scene or template file.
//
// Objects are built first and references resolved after, so order in the file does not
// matter. Names resolve in scopes: a template copy's own objects first, then the file that
// placed it, then (for copies made at run time) the live scene. The part files of a scene share
// its scope: their objects see each other's names as if one file held them all. Every problem is recorded with
// the file and JSON path; building goes on so that one pass reports them all. The path of the
// value being read grows and shrinks with the walk in one string, so a scene of thousands of
// objects makes no path string for the values that read without error.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/JsonTree.h"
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

  /// Objects may nest this deep, counting children and templates placed in one another; the
  /// first object deeper is an error and the builder builds nothing more.
  static constexpr int kMaxObjectDepth = 128;

  /// Where names go that the file's own objects do not have.
  enum class Fallback {
    None,       ///< nowhere: an error
    Survivors,  ///< objects kept across loads (a scene being loaded)
    Scene,      ///< every live object (copies made at run time)
  };
  void setFallback(Fallback fallback) { fallback_ = fallback; }
  /// The staging root of a scene being loaded: its objects never count as survivors.
  void setStaging(const SceneObject* staging) { staging_ = staging; }
  /// Builds one object entry, found at `path` in the file, and its children under `parent`;
  /// nullptr when it cannot.
  SceneObject* buildObject(const JsonTree::Value& entry, std::string_view path, Transform* parent);
  /// A part file of the scene: its objects' names join the scene's own, its errors name `file`.
  /// Returns the part's number for buildObject; the scene file itself is part 0.
  int addPart(std::string file);
  /// As above, for an object of part `part`.
  SceneObject* buildObject(const JsonTree::Value& entry, std::string_view path, Transform* parent, int part);
  /// Builds a template's root entry as the root of a copy, in a scope of its own.
  SceneObject* buildTemplateRoot(const std::string& templateName, const JsonTree::Value& entry,
                                 const std::string& file, const std::string& path,
                                 Transform* parent);
  /// Resolves every reference recorded so far. Call once all objects are built.
  void resolve();

  const std::vector<SceneError>& errors() const { return errors_; }
  /// Required references the file leaves unset (or null), each at the path where it belongs.
  const std::vector<SceneError>& unsetReferences() const { return unsetReferences_; }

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
    std::unordered_multimap<std::string, SceneObject*> byName;  // built when resolving
    std::size_t indexed = 0;  // objects already in byName
    int names = -1;  // the scope whose names this one's objects join (a part's: the scene's); -1: its own
  };
  struct PendingObject {
    int scope;
    std::size_t pathBegin;  // the field's path, in pendingPaths_
    std::size_t pathLength;
    std::string name;  // the object's name or path; empty when the file gave no string
    std::string given;  // what the file gave instead of a name
    std::function<void(SceneObject&)> assign;
  };
  // Marks the path of the value being read: appends a key or index to path_ and cuts it back
  // when it goes out of scope, so no path string is made for values that read without error.
  class Step {
   public:
    Step(SceneBuilder& builder, std::string_view key);
    Step(SceneBuilder& builder, std::size_t index);
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    ~Step() { builder_.path_.resize(length_); }

   private:
    SceneBuilder& builder_;
    std::size_t length_;
  };

  SceneObject* build(const JsonTree::Value& entry, Transform* parent,
                     const std::string* defaultName = nullptr);
  SceneObject* buildEntry(const JsonTree::Value& entry, Transform* parent, const std::string* defaultName);
  SceneObject* buildInScope(const std::string& templateName, const JsonTree::Value& entry,
                            const std::string& file, Transform* parent);
  SceneObject* createObject(const JsonTree::Value& entry, Transform* parent,
                            const std::string* defaultName);
  SceneObject* placeTemplate(const JsonTree::Value& entry, Transform* parent);
  void applyKeys(SceneObject& object, const JsonTree::Value& entry);
  void applyKey(SceneObject& object, std::string_view key, const JsonTree::Value& value,
                JsonTree::Value& active);
  void buildChildren(SceneObject& object, const JsonTree::Value& value);
  void applyTransform(SceneObject& object, const JsonTree::Value& value);
  void readComponents(SceneObject& object, const JsonTree::Value& value);
  void readComponentEntry(SceneObject& object, const JsonTree::Value& entry);
  void readBlock(SceneObject& object, const BlockType& block, const JsonTree::Value& value);
  void readBlockEntry(SceneObject& object, const BlockType& block, const JsonTree::Value& entry);
  void readComponent(SceneObject& object, const ComponentType& type, const JsonTree::Value& fields,
                     const JsonTree::Value& enabled, bool blockEntry);
  void readFields(Component& component, const ComponentType& type, const JsonTree::Value& fields,
                  bool blockEntry);
  void noteUnsetReferences(const Component& component, const ComponentType& type,
                           const JsonTree::Value& fields);
  const ComponentType* blockEntryType(const BlockType& block, const JsonTree::Value& entry);
  void error(const std::string& message) { error(path_, message); }
  void errorAt(std::string_view path, const std::string& message);
  Scope& namesOf(int scope);
  SceneObject* lookUp(int scope, std::string_view name, std::string_view path);
  SceneObject* lookUpInScope(Scope& scope, std::string_view name, std::size_t& count);
  SceneObject* lookUpInScene(std::string_view name, std::string_view path);
  bool visibleInFallback(const SceneObject& object) const;
  void resolveOne(const PendingObject& pending);

  BuildContext context_;
  std::vector<Scope> scopes_;
  int scope_ = 0;
  Fallback fallback_ = Fallback::None;
  const SceneObject* staging_ = nullptr;
  std::vector<std::string> templateStack_;
  int depth_ = 0;         // objects being built, one inside the other
  bool tooDeep_ = false;  // once objects nested too deep, nothing more is built
  std::string path_;  // the JSON path of the value being read, like objects[3].components[0]
  std::vector<PendingObject> pending_;
  std::string pendingPaths_;
  std::vector<SceneError> errors_;
  std::vector<SceneError> unsetReferences_;
};

}  // namespace engine
