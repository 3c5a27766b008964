#include "engine/physics/CharacterMover.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletObjects.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

using physics_detail::colliderOf;
using physics_detail::toBullet;
using physics_detail::toGlm;

namespace {

constexpr int kMaxSlides = 4;
constexpr float kMinMove = 1e-5f;
constexpr int kMaxRecoveries = 4;
// Hits whose normal is this close to square with the motion are grazes, not blocks.
constexpr float kGraze = 1e-4f;
constexpr float kLevel = 1e-3f;
// Sweeps stop this far short of a hit, so the next one starts clear of it.
constexpr float kClearance = 1e-4f;
// Where the edge probe looks for the surface beyond a touch point: a little past it, from above.
constexpr float kEdgeProbeStep = 0.01f;
constexpr float kEdgeProbeRise = 0.05f;

// How far apart two points are on the level, metres.
float levelDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

btTransform upright(glm::vec3 centre) {
  return btTransform(btQuaternion::getIdentity(), toBullet(centre));
}

// What the mover collides with: solid colliders in the world, not itself, not ignored.
bool blocks(const PhysicsWorld& world, const CharacterMover& mover, const Collider* c) {
  return c && c != &mover && !c->isTrigger && c->inWorld() && !world.collisionIgnored(mover, *c);
}

bool proxyBlocks(const PhysicsWorld& world, const CharacterMover& mover,
                 const btCollisionObject* self, const btBroadphaseProxy* proxy) {
  auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  if (other == self) return false;
  if (physics_detail::bodyOf(other)) return true;  // its parts are checked one by one
  return blocks(world, mover, colliderOf(other, -1));
}

}  // namespace

struct CharacterMover::Sweep {
  bool hit = false;
  float fraction = 1.0f;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  Collider* collider = nullptr;
};

struct CharacterMover::Attempt {
  // While stepping, the highest lip it may land on: the step offset above its bottom. Standing or
  // falling it rests on no lip, so a capsule hanging over an edge slides off.
  float stepTop = -std::numeric_limits<float>::infinity();
  glm::vec3 position{0.0f};
  unsigned flags = None;
  std::vector<MoverContact> contacts;
  bool landedSteep = false;
};

namespace {

// The deepest penetration of the capsule into something solid.
class PenetrationCallback : public btCollisionWorld::ContactResultCallback {
 public:
  PenetrationCallback(const PhysicsWorld& world, const CharacterMover& mover,
                      const btCollisionObject* self, const btCollisionObject* probe)
      : world_(world), mover_(mover), self_(self), probe_(probe) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxyBlocks(world_, mover_, self_, proxy);
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                           int indexA, const btCollisionObjectWrapper* b, int,
                           int indexB) override {
    bool selfIsA = a->getCollisionObject() == probe_;
    const Collider* c =
        colliderOf((selfIsA ? b : a)->getCollisionObject(), selfIsA ? indexB : indexA);
    if (!blocks(world_, mover_, c) || point.getDistance() >= depth) return 0;
    depth = point.getDistance();
    // Bullet's normal points from B towards A.
    push = toGlm(selfIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
    return 0;
  }

  float depth = 0.0f;
  glm::vec3 push{0.0f};

 private:
  const PhysicsWorld& world_;
  const CharacterMover& mover_;
  const btCollisionObject* self_;
  const btCollisionObject* probe_;
};

}  // namespace

void CharacterMover::checkFields(FieldChecks& checks) const {
  if (radius <= 0.0f) checks.fail("radius", "a positive radius in metres");
  if (height <= 0.0f) checks.fail("height", "a positive height in metres");
  if (stepOffset < 0.0f) checks.fail("stepOffset", "zero or more metres");
  if (!(slopeLimit >= 0.0f && slopeLimit <= 90.0f))
    checks.fail("slopeLimit", "degrees from 0 to 90");
  if (skinWidth <= 0.0f) checks.fail("skinWidth", "a positive width in metres");
}

CharacterMover::CharacterMover() = default;
CharacterMover::~CharacterMover() = default;

std::unique_ptr<btCollisionShape> CharacterMover::makeShape(glm::vec3) const {
  return std::make_unique<btCapsuleShape>(radius, std::max(height - 2.0f * radius, 0.0f));
}

Collider::ShapePose CharacterMover::shapePose() const {
  // Always upright, whatever the object's rotation; the centre turns with the object.
  return {transform().position() + transform().rotation() * center,
          glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
}

void CharacterMover::attached() {
  builtHeight_ = height;
  builtRadius_ = radius;
  builtCenter_ = center;
  builtSkin_ = skinWidth;
  sweepFrom_ = capsuleCentre();
  grownShape_ =
      std::make_unique<btCapsuleShape>(radius + skinWidth, std::max(height - 2.0f * radius, 0.0f));
  probe_ = std::make_unique<btCollisionObject>();
  probe_->setCollisionShape(grownShape_.get());
}

glm::vec3 CharacterMover::capsuleCentre() const { return shapePose().position; }

void CharacterMover::placeAt(glm::vec3 centre) {
  transform().setPosition(centre - transform().rotation() * center);
  placeCollisionObject();
  noteObjectPose();
}

void CharacterMover::followTransform() {
  if (!objectMoved()) return;
  placeCollisionObject();
  noteObjectPose();
  sweepFrom_ = capsuleCentre();  // a teleport crosses nothing
}

void CharacterMover::applyChangedFields() {
  bool changed = height != builtHeight_ || radius != builtRadius_ || skinWidth != builtSkin_;
  if (changed || center != builtCenter_) refresh();
}

unsigned CharacterMover::move(glm::vec3 displacement) {
  flags_ = None;
  contacts_.clear();
  velocity_ = glm::vec3(0.0f);
  applyChangedFields();
  if (!inWorld()) return flags_;
  followTransform();
  recoverFromPenetration();
  glm::vec3 start = capsuleCentre();
  bool walking = glm::length(glm::vec3(displacement.x, 0.0f, displacement.z)) > kMinMove;
  float step = walking && displacement.y <= 0.0f ? stepOffset : 0.0f;
  Attempt result = attempt(start, displacement, step);
  // A step that lands on ground too steep to stand on would let it climb that slope: walk flat.
  if (step > 0.0f && result.landedSteep && result.position.y > start.y + kMinMove) {
    result = attempt(start, displacement, 0.0f);
  }
  // The step's lift can press the top against something low ahead (a beam, a hole's lintel) that
  // the mover fits under: walk flat when that gets farther.
  if (step > 0.0f && (result.flags & Above)) {
    Attempt flat = attempt(start, displacement, 0.0f);
    if (levelDistance(flat.position, start) > levelDistance(result.position, start) + kMinMove) result = flat;
  }
  placeAt(result.position);
  flags_ = result.flags;
  contacts_ = std::move(result.contacts);
  float dt = time().deltaTime();
  if (dt > 0.0f) velocity_ = (result.position - start) / dt;
  return flags_;
}

CharacterMover::Attempt CharacterMover::attempt(glm::vec3 start, glm::vec3 displacement,
                                                float step) {
  Attempt a;
  a.position = start;
  if (step > 0.0f)
    a.stepTop = start.y - std::max(0.5f * height, radius) - skinWidth + step + kClearance;
  float up = std::max(displacement.y, 0.0f) + step;
  if (up > 0.0f) {
    // Lifting for a step is the mover's own doing: what it meets there is not reported.
    Attempt lift = a;
    lift.position = slide(start, {0.0f, up, 0.0f}, Pass::Up, lift);
    if (displacement.y > 0.0f) a = lift;
    a.position = lift.position;
  }
  a.position = slide(a.position, {displacement.x, 0.0f, displacement.z}, Pass::Side, a);
  float down = std::max(-displacement.y, 0.0f) + step;
  if (down > 0.0f) a.position = slide(a.position, {0.0f, -down, 0.0f}, Pass::Down, a);
  return a;
}

glm::vec3 CharacterMover::slide(glm::vec3 from, glm::vec3 motion, Pass pass, Attempt& result) {
  glm::vec3 position = from;
  glm::vec3 remaining = motion;
  for (int i = 0; i < kMaxSlides; ++i) {
    float length = glm::length(remaining);
    if (length < kMinMove) break;
    glm::vec3 direction = remaining / length;
    Sweep hit = sweep(position, position + remaining);
    if (!hit.hit) {
      position += remaining;
      break;
    }
    position += direction * std::max(hit.fraction * length - kClearance, 0.0f);
    unsigned side = classify(hit.normal);
    if (pass == Pass::Down && side != Below && hit.point.y <= result.stepTop &&
        onWalkableEdge(hit, position)) {
      side = Below;
    }
    result.flags |= side;
    noteContact(hit, direction, length * (1.0f - hit.fraction), result);
    if (pass == Pass::Down) result.landedSteep = side != Below;
    if (pass == Pass::Up || (pass == Pass::Down && side == Below)) break;
    glm::vec3 plane = hit.normal;
    if (pass == Pass::Side && side != Below) {
      // Walls and steep slopes block only sideways: sliding never lifts the mover up them.
      glm::vec3 level(hit.normal.x, 0.0f, hit.normal.z);
      if (glm::length(level) > kLevel) plane = glm::normalize(level);
    }
    remaining = direction * (length * (1.0f - hit.fraction));
    remaining -= glm::dot(remaining, plane) * plane;
    if (glm::dot(remaining, motion) <= 0.0f) break;  // a corner: going on would turn it back
  }
  return position;
}

CharacterMover::Sweep CharacterMover::sweep(glm::vec3 from, glm::vec3 to) const {
  // The nearest solid hit that faces the motion.
  class Callback : public btCollisionWorld::ConvexResultCallback {
   public:
    Callback(const CharacterMover& mover, btVector3 motion) : mover_(mover), motion_(motion) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return proxyBlocks(*mover_.world(), mover_, mover_.collisionObject(), proxy);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                             bool normalInWorldSpace) override {
      int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      Collider* c = colliderOf(r.m_hitCollisionObject, child);
      btVector3 normal =
          normalInWorldSpace
              ? r.m_hitNormalLocal
              : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      bool facing = normal.dot(motion_) < -kGraze * motion_.length();
      if (!blocks(*mover_.world(), mover_, c) || !facing ||
          r.m_hitFraction >= m_closestHitFraction) {
        return m_closestHitFraction;
      }
      m_closestHitFraction = r.m_hitFraction;
      hit = {true, r.m_hitFraction, toGlm(r.m_hitPointLocal), glm::normalize(toGlm(normal)), c};
      return r.m_hitFraction;
    }

    Sweep hit;

   private:
    const CharacterMover& mover_;
    btVector3 motion_;
  };

  Callback callback(*this, toBullet(to - from));
  world()->bullet().convexSweepTest(static_cast<const btConvexShape*>(grownShape_.get()),
                                    upright(from), upright(to), callback);
  return callback.hit;
}

bool CharacterMover::onWalkableEdge(const Sweep& hit, glm::vec3 centre) const {
  // A capsule resting on the lip of a step touches it with a tilted normal, like a steep slope
  // would. The surface just past the touch point tells them apart: a short ray finds its normal.
  glm::vec3 outward(hit.point.x - centre.x, 0.0f, hit.point.z - centre.z);
  if (glm::length(outward) < kLevel) return false;
  glm::vec3 from =
      hit.point + glm::normalize(outward) * kEdgeProbeStep + glm::vec3(0.0f, kEdgeProbeRise, 0.0f);
  std::optional<RaycastHit> below = world()->raycast(
      from, {0.0f, -1.0f, 0.0f}, 2.0f * kEdgeProbeRise, kAllLayers, QueryTriggers::Ignore);
  return below && blocks(*world(), *this, below->collider) && classify(below->normal) == Below;
}

unsigned CharacterMover::classify(glm::vec3 normal) const {
  float walkable = std::cos(glm::radians(slopeLimit));
  if (normal.y > kLevel && normal.y >= walkable - kGraze) return Below;
  if (normal.y < -kLevel) return Above;
  return Sides;
}

void CharacterMover::noteContact(const Sweep& hit, glm::vec3 direction, float length,
                                 Attempt& result) const {
  RigidBody* body = hit.collider ? hit.collider->attachedRigidBody() : nullptr;
  if (!body) return;
  for (const MoverContact& c : result.contacts) {
    if (c.body == body) return;
  }
  result.contacts.push_back({body, hit.collider, hit.point, hit.normal, direction, length});
}

void CharacterMover::recoverFromPenetration() {
  for (int i = 0; i < kMaxRecoveries; ++i) {
    probe_->setWorldTransform(upright(capsuleCentre()));
    PenetrationCallback callback(*world(), *this, collisionObject(), probe_.get());
    world()->bullet().contactTest(probe_.get(), callback);
    if (callback.depth > -kMinMove) return;
    placeAt(capsuleCentre() + callback.push * -callback.depth);
  }
}

bool CharacterMover::setHeight(float newHeight) {
  if (!(newHeight > 0.0f)) {
    throw std::invalid_argument("CharacterMover of \"" + object().name() +
                                "\": height must be positive, got " + std::to_string(newHeight));
  }
  float growth = newHeight - height;
  if (growth > 0.0f && inWorld()) {
    glm::vec3 centre = capsuleCentre();
    if (sweep(centre, centre + glm::vec3(0.0f, growth, 0.0f)).hit) return false;
  }
  // The centre rises by half the growth, so the bottom stays put.
  center.y += 0.5f * growth;
  height = newHeight;
  applyChangedFields();
  return true;
}

void CharacterMover::forgetContactsWith(const Collider& collider) {
  std::erase_if(contacts_, [&](const MoverContact& c) { return c.collider == &collider; });
}

}  // namespace engine
