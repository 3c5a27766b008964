#pragma once
// The live object graph: every scene object, its lookups and its lifecycle.
//
// Lookups by name and by tag are indexed by creation order, so they cost the same in a scene of
// a thousand objects as in one of a hundred thousand. Destroyed objects leave the indexes at
// once and are freed at the end of the frame.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/SequenceRunner.h"
#include "engine/core/Template.h"

namespace engine {

class Engine;

/// Every object of the running game, including those kept across scene loads.
class Scene {
 public:
  explicit Scene(Engine& engine);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  Engine& engine() const { return *engine_; }
  SequenceScheduler& scheduler() { return scheduler_; }

  /// Creates an active root object. Its components awake as they are added.
  SceneObject& create(std::string name, Transform* parent = nullptr);
  /// Copies a template at a world position and rotation; the copy is named "<name>(Clone)".
  SceneObject& instantiate(const Template& tmpl, glm::vec3 position, glm::quat rotation,
                           Transform* parent = nullptr);
  /// Removes the object and its children from lookups at once; frees them at the end of frame.
  void destroy(SceneObject& object);
  /// Destroys one component; it gets no more calls and is freed at the end of frame.
  void destroy(Component& component);

  /// Holds back awake while a batch of objects is built (scene files, templates).
  void beginBuild() { ++buildDepth_; }
  /// Ends a batch; at the outermost end, every object built in it awakes in creation order.
  void endBuild();

  /// The earliest created active object with this name ("a/b" walks children), or nullptr.
  SceneObject* find(std::string_view name) const;
  /// The earliest created active object with this tag, or nullptr.
  SceneObject* findWithTag(std::string_view tag) const;
  /// Every active object with this tag, in creation order.
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  /// The first component of type T on an active object, in creation order.
  template <typename T>
  T* findObjectOfType() const {
    for (const auto& o : objects_) {
      if (!o->activeInHierarchy()) continue;
      if (T* t = o->getComponent<T>()) return t;
    }
    return nullptr;
  }
  /// Every object not yet freed, in creation order (destroyed ones included until the frame ends).
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
  std::size_t objectCount() const { return objects_.size(); }

  /// Engine use: starts components that are due (before physics steps and before updates).
  void runPendingStarts();
  /// Engine use: calls one lifecycle phase on every enabled component of an active object.
  void callFixedUpdate();
  void callUpdate();
  void callLateUpdate();
  /// Engine use: frees destroyed objects and components (step 6 of the frame).
  void freeDestroyed();
  /// Engine use: destroys and frees every object not kept across loads.
  void clearForLoad();
  /// Scene loader use: moves the children of an inactive staging root to the top level and
  /// awakes them all in creation order, as if built in one batch; the staging root is destroyed.
  void adoptStaged(SceneObject& stagingRoot);

 private:
  friend class Component;
  friend class SceneObject;
  friend class Transform;
  struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Index = std::unordered_map<std::string, std::map<std::uint64_t, SceneObject*>, StringHash,
                                   std::equal_to<>>;

  template <typename Call>
  void forEachLiveComponent(Call call);
  void indexObject(Index& index, const std::string& key, SceneObject& object);
  void unindexObject(Index& index, const std::string& key, SceneObject& object);
  static SceneObject* firstActive(const Index& index, std::string_view key);
  void renamed(SceneObject& object, const std::string& oldName);
  void retagged(SceneObject& object, const std::string& oldTag);
  void registerComponent(Component& component);
  void refreshActivity(SceneObject& object);
  void activate(SceneObject& object);
  void deactivate(SceneObject& object);
  void awaken(SceneObject& object);
  void wake(Component& component);
  void sleep(Component& component);
  void markDestroyed(SceneObject& object);

  Engine* engine_;
  SequenceScheduler scheduler_;
  std::uint64_t nextId_ = 1;
  int buildDepth_ = 0;
  bool destroyPending_ = false;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> components_;
  std::vector<Component*> pendingStart_;
  std::vector<SceneObject*> builtInBatch_;
  Index byName_;
  Index byTag_;
};

}  // namespace engine
