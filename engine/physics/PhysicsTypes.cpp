/*
 * Tells the scene registry how to read the physics components: each type's field names, the
 * members they fill and the check to run on them. Collider types, CharacterMover among them, go
 * through addCollider for the shared part, while RigidBody and HingeJoint are added directly with
 * their own checks. The blocks at the end map the names used in scene files to component types.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

// Every collider type reads the shared fields and runs its own field checks.
template <typename T>
TypeBuilder<T> addCollider(ComponentRegistry& registry) {
  // The builder is returned so the caller can chain the fields of its own type onto the shared
  // ones.
  TypeBuilder<T> type = registry.add<T>();
  // The shared fields live in Collider: name their type so they convert to members of T.
  type.template field<glm::vec3>("center", &T::center).check([](const T& c, FieldChecks& checks) {
    // Runs the same checkFields that PhysicsWorld runs when the component enters the world, so
    // both places apply one set of rules.
    c.checkFields(checks);
  });
  return type;
}

}  // namespace

void registerPhysicsTypes(ComponentRegistry& registry) {
  // isTrigger is declared in Collider, so the pointer's type names Collider and not BoxCollider;
  // the explicit bool lets it convert, as with center above.
  addCollider<BoxCollider>(registry)
      .field<bool>("isTrigger", &BoxCollider::isTrigger)
      .field("size", &BoxCollider::size);
  addCollider<SphereCollider>(registry)
      .field<bool>("isTrigger", &SphereCollider::isTrigger)
      .field("radius", &SphereCollider::radius);
  addCollider<CapsuleCollider>(registry)
      .field<bool>("isTrigger", &CapsuleCollider::isTrigger)
      .field("radius", &CapsuleCollider::radius)
      .field("height", &CapsuleCollider::height)
      .field("direction", &CapsuleCollider::direction);
  addCollider<MeshCollider>(registry)
      .field<bool>("isTrigger", &MeshCollider::isTrigger)
      .field("vertices", &MeshCollider::vertices)
      .field("triangles", &MeshCollider::triangles)
      .field("primitive", &MeshCollider::primitive);
  // No isTrigger here: PhysicsWorld::listCollider keeps movers out of the trigger list, so the
  // field is not offered to scenes.
  addCollider<CharacterMover>(registry)
      .field("height", &CharacterMover::height)
      .field("radius", &CharacterMover::radius)
      .field("stepOffset", &CharacterMover::stepOffset)
      .field("slopeLimit", &CharacterMover::slopeLimit)
      .field("skinWidth", &CharacterMover::skinWidth);
  registry.add<RigidBody>()
      .field("mass", &RigidBody::mass)
      .field("isKinematic", &RigidBody::isKinematic)
      .field("useGravity", &RigidBody::useGravity)
      .field("drag", &RigidBody::drag)
      .field("angularDrag", &RigidBody::angularDrag)
      .field("centerOfMass", &RigidBody::centerOfMass)
      .field("continuousCollision", &RigidBody::continuousCollision)
      .check([](const RigidBody& b, FieldChecks& checks) { b.checkFields(checks); });
  // An unset connectedBody is a valid choice that hinges the body to the world, hence optional on
  // that field.
  registry.add<HingeJoint>()
      .field("anchor", &HingeJoint::anchor)
      .field("axis", &HingeJoint::axis)
      .field("connectedBody", &HingeJoint::connectedBody).optional()
      .field("useLimits", &HingeJoint::useLimits)
      .field("lowerLimit", &HingeJoint::lowerLimit)
      .field("upperLimit", &HingeJoint::upperLimit)
      .check([](const HingeJoint& j, FieldChecks& checks) { j.checkFields(checks); });

  // The true makes this block a list, so one object can carry several colliders, each entry
  // choosing its type by the short name on the left. The right side uses kTypeName, so a renamed
  // type stays matched to its registration.
  registry.addBlock({"colliders",
                     true,
                     {{"box", std::string(BoxCollider::kTypeName)},
                      {"sphere", std::string(SphereCollider::kTypeName)},
                      {"capsule", std::string(CapsuleCollider::kTypeName)},
                      {"mesh", std::string(MeshCollider::kTypeName)}}});
  // The blocks from here on are not lists and know a single type, under the block's own name.
  registry.addBlock({"rigidbody", false, {{"rigidbody", std::string(RigidBody::kTypeName)}}});
  registry.addBlock(
      {"characterMover", false, {{"characterMover", std::string(CharacterMover::kTypeName)}}});
  registry.addBlock({"hingeJoint", false, {{"hingeJoint", std::string(HingeJoint::kTypeName)}}});
}

}  // namespace engine
