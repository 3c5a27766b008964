#pragma once
// Conversions between the engine's glm types and Bullet's maths types. Module-internal: only
// the physics module's .cpp files include this header (it pulls in Bullet).

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::physics_detail {

inline btVector3 toBullet(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBullet(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform toBullet(glm::vec3 position, glm::quat rotation) {
  return btTransform(toBullet(rotation), toBullet(position));
}

}  // namespace engine::physics_detail
