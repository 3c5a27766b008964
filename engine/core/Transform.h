#pragma once
// Position, rotation and scale of a scene object, relative to its parent.
//
// World values are derived from the parent chain on demand. Every change bumps a counter, so
// modules (physics, navigation) can tell cheaply whether a world pose moved since they last looked.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

/// The pose of one scene object and its place in the hierarchy.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& object() const { return *owner_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }

  /// Re-parents; with keepWorldPose the object stays where it is in the world.
  void setParent(Transform* parent, bool keepWorldPose = true);
  /// Moves every child to the top level, keeping its world pose; one pass, however many.
  void detachChildren();
  /// True when `other` is this transform or one of its ancestors.
  bool isChildOf(const Transform& other) const;

  glm::vec3 localPosition() const { return localPosition_; }
  glm::quat localRotation() const { return localRotation_; }
  glm::vec3 localScale() const { return localScale_; }
  void setLocalPosition(glm::vec3 p);
  void setLocalRotation(glm::quat r);
  void setLocalScale(glm::vec3 s);
  /// Local rotation as Euler angles in degrees (z, then x, then y).
  glm::vec3 localEulerAngles() const;
  void setLocalEulerAngles(glm::vec3 degrees);

  glm::vec3 position() const;
  glm::quat rotation() const;
  /// World scale, ignoring any skew from rotated non-uniform parents.
  glm::vec3 lossyScale() const;
  void setPosition(glm::vec3 p);
  void setRotation(glm::quat r);
  /// World rotation as Euler angles in degrees (z, then x, then y).
  glm::vec3 eulerAngles() const;
  void setEulerAngles(glm::vec3 degrees);
  /// Sets world position and rotation together.
  void setPositionAndRotation(glm::vec3 p, glm::quat r);

  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;
  /// Turns the object so its forward points at `target` (world point).
  void lookAt(glm::vec3 target, glm::vec3 worldUp = {0, 1, 0});
  /// Moves by `delta` in world space.
  void translate(glm::vec3 delta) { setPosition(position() + delta); }
  /// Rotates by Euler degrees about the object's own axes.
  void rotate(glm::vec3 eulerDegrees);

  glm::mat4 localToWorld() const;
  glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
  glm::vec3 transformPoint(glm::vec3 local) const;
  glm::vec3 inverseTransformPoint(glm::vec3 world) const;
  glm::vec3 transformDirection(glm::vec3 local) const { return rotation() * local; }
  glm::vec3 inverseTransformDirection(glm::vec3 world) const;

  /// Grows whenever this transform or any ancestor changes pose or parent.
  std::uint64_t worldVersion() const;

 private:
  friend class Scene;

  SceneObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  std::uint64_t version_ = 0;
};

}  // namespace engine
