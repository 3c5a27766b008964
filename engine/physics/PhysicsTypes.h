#pragma once
// Scene-file registration of the physics components and their blocks.

namespace engine {

class ComponentRegistry;

/// Registers BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, RigidBody and
/// CharacterMover with their fields and checks, and the blocks "colliders" (a list; types "box",
/// "sphere", "capsule", "mesh"), "rigidbody" and "characterMover". Called once at start-up.
void registerPhysicsTypes(ComponentRegistry& registry);

}  // namespace engine
