#pragma once
// Handles to scene objects, transforms and components that never dangle.
//
// A component that keeps a reference to something of the scene (a field set by the scene file, a
// target taken at run time, a copy it made) holds a Ref<T>, not a T*. The object or component
// owns a small shared liveness block, made the first time a handle is taken, and clears it when
// it is destroyed (at the destroy call, as lookups forget it) or freed. A handle keeps the block
// alive, never its target, and reads as nullptr once the block is cleared: one indirection, no
// scan, and no handle outlives what it points at. A transform lives and dies with its object, so
// it shares the object's block; a component has its own, as it can be destroyed alone.
//
// Ref<T> converts to T* where a pointer is wanted, so code reads as it would with a pointer:
// `if (target)`, `target->position()`, `target = &marker->transform()`.
//
// A sequence takes handles (and structs holding them) by const reference to a member or a local
// of the awaiting sequence, never by value: GCC 12 can destroy temporaries made for the operand of
// a co_await twice, which would release a liveness block early.

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class Component;
class SceneObject;
class Transform;

/// The flag an object or component shares with the handles to it; cleared when it goes.
struct Liveness {
  bool alive = true;
};

/// The liveness block an object or component owns: made when the first handle asks for it,
/// cleared by end() or when the owner goes.
class LifeToken {
 public:
  LifeToken() = default;
  LifeToken(const LifeToken&) = delete;
  LifeToken& operator=(const LifeToken&) = delete;
  ~LifeToken() { end(); }

  /// The shared block; `alive` is its state when it is made now.
  std::shared_ptr<const Liveness> share(bool alive) const {
    if (!block_) block_ = std::make_shared<Liveness>(Liveness{alive});
    return block_;
  }
  /// Clears the block: every handle sharing it reads as unset from now on.
  void end() {
    if (block_) block_->alive = false;
  }

 private:
  mutable std::shared_ptr<Liveness> block_;
};

/// The liveness block of a live object, transform or component (made on first use).
std::shared_ptr<const Liveness> livenessOf(const SceneObject& object);
std::shared_ptr<const Liveness> livenessOf(const Transform& transform);
std::shared_ptr<const Liveness> livenessOf(const Component& component);

/// A reference to a SceneObject, a Transform or a component of type T that reads as nullptr
/// once its target is destroyed.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a handle is set to nothing as a pointer is
  Ref(T* target) { reset(target); }  // NOLINT: taken from a pointer implicitly, as it reads
  /// A handle to a base (Ref<Component> from Ref<Door>).
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

  Ref& operator=(T* target) {
    reset(target);
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    reset(nullptr);
    return *this;
  }

  /// The target, or nullptr when unset or destroyed.
  T* get() const { return life_ && life_->alive ? target_ : nullptr; }
  operator T*() const { return get(); }  // NOLINT: reads as the pointer it stands for
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

 private:
  void reset(T* target) {
    target_ = target;
    if (target) life_ = livenessOf(*target);
    else life_.reset();
  }

  T* target_ = nullptr;
  std::shared_ptr<const Liveness> life_;
};

}  // namespace engine
