#pragma once
// What ray and line casts return, and the options they take.

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

class Collider;
class RigidBody;
class SceneObject;

/// A set of object layers: bit n stands for layer n (0..31).
using LayerMask = std::uint32_t;
/// Every layer.
inline constexpr LayerMask kAllLayers = 0xffffffffu;

/// Whether a cast hits trigger colliders.
enum class QueryTriggers {
  UseWorldDefault,  ///< as PhysicsWorld::queriesHitTriggers() says (on by default)
  Hit,              ///< triggers are hit like solid colliders
  Ignore,           ///< triggers are passed through
};

/// One place where a ray met a collider.
struct RaycastHit {
  SceneObject* object = nullptr;   ///< the object owning the collider that was hit
  Collider* collider = nullptr;    ///< the collider that was hit
  RigidBody* rigidBody = nullptr;  ///< the body that collider belongs to, or nullptr
  glm::vec3 point{0.0f};           ///< world point of the hit, metres
  glm::vec3 normal{0.0f};          ///< unit surface normal at the point, facing the ray's origin
  float distance = 0.0f;           ///< metres from the ray's origin to the point
};

}  // namespace engine
