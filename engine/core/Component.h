#pragma once
// The base of every behaviour attached to a scene object.
//
// Lifecycle, in the order the engine calls it: awake (when the object is first active), onEnable,
// start (once, before the first update or physics step), then every frame fixedUpdate (per physics
// step), update and lateUpdate; onDisable when the component or its object stops being active;
// onDestroy when the object is destroyed. Trigger hooks come from the physics module.

#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/SequenceRunner.h"

namespace engine {

class Engine;
class Random;
class Scene;
class SceneObject;
class Transform;
struct Time;

/// A behaviour on a scene object, with public fields and operations.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  /// The registered type name, as scene files and name lookups spell it.
  virtual std::string_view typeName() const = 0;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  Scene& scene() const;
  Engine& engine() const;
  const Time& time() const;
  Random& random() const;

  bool enabled() const { return enabled_; }
  /// Switches the component; a disabled one gets no start, updates or physics steps.
  void setEnabled(bool enabled);
  /// True when enabled and its object is active in the hierarchy.
  bool isActiveAndEnabled() const;
  /// The block handles to this component share; cleared when it or its object is destroyed.
  std::shared_ptr<const Liveness> liveness() const;

  /// Runs the sequence at once up to its first wait, on this component's runner.
  void startSequence(Sequence sequence) { runner_.start(std::move(sequence)); }
  /// Stops every sequence on this component's runner.
  void stopAllSequences() { runner_.stopAll(); }
  SequenceRunner& sequences() { return runner_; }

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  /// A trigger overlap with `other` began, goes on (every physics step) or ended.
  virtual void onTriggerEnter(SceneObject& other) { (void)other; }
  virtual void onTriggerStay(SceneObject& other) { (void)other; }
  virtual void onTriggerExit(SceneObject& other) { (void)other; }

 private:
  friend class SceneObject;
  friend class Scene;

  SceneObject* object_ = nullptr;
  LifeToken life_;  // shared with the handles to this component
  SequenceRunner runner_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
