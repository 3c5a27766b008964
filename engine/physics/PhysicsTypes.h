#pragma once
// Scene-file registration of the physics components and their blocks.

namespace engine {

class ComponentRegistry;

/// Registers BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, RigidBody,
/// CharacterMover and HingeJoint with their fields and checks, and the blocks "colliders" (a list;
/// types "box", "sphere", "capsule", "mesh"), "rigidbody", "characterMover" and "hingeJoint".
/// Called once at start-up.
void registerPhysicsTypes(ComponentRegistry& registry);

}  // namespace engine
