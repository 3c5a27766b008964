/*
 * Keeps local position, rotation and scale as the stored state and derives world values by walking
 * up the parent chain on each call. World setters convert their argument into the parent's space
 * and pass it to the local setters, which stamp the transform with a fresh number from one shared
 * counter. Parent and child links are updated together, and the scene is then told to refresh the
 * object's activity.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
// One counter for every transform: a change anywhere takes a value no chain has seen yet.
std::uint64_t lastVersion = 0;
}  // namespace

// Setting the current parent again, the transform itself or one of its descendants is silently
// ignored. A cycle would keep the walks up the parent chain from ever ending.
void Transform::setParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
  // The world pose must be read before the links change, since it is derived through the old
  // parent.
  glm::vec3 p = position();
  glm::quat r = rotation();
  glm::vec3 s = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  version_ = ++lastVersion;
  if (keepWorldPose) {
    setPositionAndRotation(p, r);
    glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    // Local scale is the world scale divided by the parent's, per axis: world 2 under a parent of
    // scale 4 gives local 0.5.
    setLocalScale(s / parentScale);
  }
  owner_->scene().refreshActivity(*owner_);
}

void Transform::detachChildren() {
  // The list is taken over whole, so no child has to be searched for and erased, and this
  // transform already has no children when the activity refreshes run.
  std::vector<Transform*> children = std::move(children_);
  children_.clear();
  for (Transform* child : children) {
    glm::vec3 p = child->position();
    glm::quat r = child->rotation();
    glm::vec3 s = child->lossyScale();
    // The pose was read above while the parent link still stood; without a parent, local and world
    // values are the same.
    child->parent_ = nullptr;
    child->localPosition_ = p;
    child->localRotation_ = r;
    child->localScale_ = s;
    child->version_ = ++lastVersion;
    child->owner_->scene().refreshActivity(*child->owner_);
  }
}

bool Transform::isChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

void Transform::setLocalPosition(glm::vec3 p) {
  localPosition_ = p;
  version_ = ++lastVersion;
}

void Transform::setLocalRotation(glm::quat r) {
  localRotation_ = glm::normalize(r);
  version_ = ++lastVersion;
}

void Transform::setLocalScale(glm::vec3 s) {
  localScale_ = s;
  version_ = ++lastVersion;
}

glm::vec3 Transform::localEulerAngles() const { return toEuler(localRotation_); }
void Transform::setLocalEulerAngles(glm::vec3 degrees) { setLocalRotation(fromEuler(degrees)); }

glm::mat4 Transform::localToWorld() const {
  // Applied to a point from right to left: scale first, then rotation, then translation.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                glm::scale(glm::mat4(1.0f), localScale_);
  return parent_ ? parent_->localToWorld() * m : m;
}

glm::vec3 Transform::position() const {
  return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

glm::vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(glm::vec3 p) {
  setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

void Transform::setRotation(glm::quat r) {
  // World rotation is parent * local, so the parent's inverse goes on the left to recover the
  // local part.
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * r : r);
}

void Transform::setPositionAndRotation(glm::vec3 p, glm::quat r) {
  setPosition(p);
  setRotation(r);
}

glm::vec3 Transform::eulerAngles() const { return toEuler(rotation()); }
void Transform::setEulerAngles(glm::vec3 degrees) { setRotation(fromEuler(degrees)); }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

void Transform::lookAt(glm::vec3 target, glm::vec3 worldUp) {
  glm::vec3 direction = target - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
  if (glm::dot(direction, direction) < 1e-12f) return;
  setRotation(lookRotation(direction, worldUp));
}

void Transform::rotate(glm::vec3 eulerDegrees) {
  // Multiplying on the right turns about the object's own axes; on the left it would turn about
  // the parent's.
  setLocalRotation(localRotation_ * fromEuler(eulerDegrees));
}

glm::vec3 Transform::transformPoint(glm::vec3 local) const {
  return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::inverseTransformDirection(glm::vec3 world) const {
  // Undoes rotation only; unlike the point version, it ignores position and scale.
  return glm::inverse(rotation()) * world;
}

// Takes the newest stamp in the chain. With own version 3 under a parent at 7 the result is 7;
// detaching stamps this transform with a new number above 7, so the result still grows although
// the parent no longer counts.
std::uint64_t Transform::worldVersion() const {
  std::uint64_t v = version_;
  for (const Transform* t = parent_; t; t = t->parent_) v = std::max(v, t->version_);
  return v;
}

}  // namespace engine
