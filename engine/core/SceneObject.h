#pragma once
// A named object of the scene: tag, layer, active flag, transform and components.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

/// One object of the scene. Created, found and destroyed through its Scene.
class SceneObject {
 public:
  static constexpr std::string_view kUntagged = "Untagged";
  static constexpr int kLayerCount = 32;

  SceneObject(Scene& scene, std::string name, std::uint64_t id);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  Scene& scene() const { return *scene_; }
  /// Creation order: the earlier of two objects has the smaller id.
  std::uint64_t id() const { return id_; }

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  /// Sets the layer; throws std::out_of_range outside 0..31.
  void setLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  /// Active when it and every ancestor is active, and not destroyed.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  bool destroyed() const { return destroyed_; }
  /// The block handles to this object and its transform share; cleared when it is destroyed.
  std::shared_ptr<const Liveness> liveness() const;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  SceneObject* parent() const;
  /// A child by name, or by a path of names separated by '/'; inactive children count.
  SceneObject* findChild(std::string_view path) const;

  /// Marks the object to survive scene loads; its whole root survives with it.
  void keepAcrossLoads();
  /// True when this object's root survives scene loads (it or one of its relatives is marked).
  bool keptAcrossLoads() const;
  /// True when this very object was marked with keepAcrossLoads.
  bool keepAcrossLoadsMarked() const { return keptAcrossLoads_; }

  /// Creates a component; it awakes at once when the object is active and the scene is not building.
  template <typename T, typename... Args>
  T& addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach(std::move(component));
    return ref;
  }
  /// Attaches a component made elsewhere (the scene loader); same rules as addComponent.
  Component& addComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    attach(std::move(component));
    return ref;
  }
  /// The first component of type T (or derived from it), or nullptr.
  template <typename T>
  T* getComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    }
    return nullptr;
  }
  /// Every component of type T (or derived from it), in the order they were added.
  template <typename T>
  std::vector<T*> getComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) found.push_back(t);
    }
    return found;
  }
  /// The first component of type T on this object or its active descendants, depth first.
  template <typename T>
  T* getComponentInChildren() const {
    if (T* t = getComponent<T>()) return t;
    for (Transform* child : transform_.children()) {
      if (!child->object().activeInHierarchy()) continue;
      if (T* t = child->object().getComponentInChildren<T>()) return t;
    }
    return nullptr;
  }
  /// The first component of type T on this object or an ancestor.
  template <typename T>
  T* getComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent()) {
      if (T* t = o->getComponent<T>()) return t;
    }
    return nullptr;
  }
  /// The first component whose registered type name is `typeName`, or nullptr.
  Component* getComponent(std::string_view typeName) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Transform;

  void attach(std::unique_ptr<Component> component);
  SceneObject& root();
  bool markedInSubtree() const;

  Scene* scene_;
  std::uint64_t id_;
  std::string name_;
  std::string tag_{kUntagged};
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyed_ = false;
  bool keptAcrossLoads_ = false;
  bool awaitingBuild_ = false;  // created in a build batch that has not ended yet
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  LifeToken life_;  // shared with the handles to this object and its transform
};

}  // namespace engine
