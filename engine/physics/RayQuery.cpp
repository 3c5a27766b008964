#include "engine/physics/RayQuery.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletObjects.h"
#include "engine/physics/Collider.h"

namespace engine {

using physics_detail::toBullet;
using physics_detail::toGlm;

namespace {

// Metres of the first stretch of a nearest-hit ray (see RayQuery::nearest).
constexpr btScalar kFirstStretch = 2;
// Boxes entered this close before a stretch starts are tested again rather than lost to rounding.
constexpr btScalar kStretchOverlap = 0.01f;

bool accepts(const Collider& c, LayerMask layers, bool triggers) {
  return c.inWorld() && ((layers >> c.object().layer()) & 1u) != 0 && (triggers || !c.isTrigger);
}

// An object whose bounds the ray enters `entry` metres from its origin.
struct Candidate {
  btScalar entry;
  int order;  // the broadphase's id for the object, for ties that do not depend on addresses
  btCollisionObject* object;
};

// Collects the objects whose bounds the ray crosses. Bullet's own ray test walks them in tree
// order and tests each shape; sorting them by where the ray enters lets the nearest-hit cast stop
// at the first shape hit closer than the next box, usually after one or two shape tests.
class CandidateCollector : public btBroadphaseRayCallback {
 public:
  /// Bullet walks the stretch `start` to `end` metres along the ray; entries count from its origin.
  CandidateCollector(btVector3 from, btVector3 direction, btScalar length, btScalar start,
                     btScalar end, LayerMask layers, bool triggers)
      : from_(from), length_(length), layers_(layers), triggers_(triggers) {
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = end - start;
  }

  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!physics_detail::bodyOf(object)) {  // a body's parts are checked one by one
      const Collider* c = physics_detail::colliderOf(object, -1);
      if (!c || !accepts(*c, layers_, triggers_)) return true;
    }
    btVector3 bounds[2] = {proxy->m_aabbMin, proxy->m_aabbMax};
    btScalar entry = 0;
    if (btRayAabb2(from_, m_rayDirectionInverse, m_signs, bounds, entry, 0, length_)) {
      // A ray that starts inside the bounds enters them at once, not behind its origin.
      found.push_back({std::max<btScalar>(entry, 0), proxy->m_uniqueId, object});
    }
    return true;
  }

  std::vector<Candidate> found;

 private:
  btVector3 from_;
  btScalar length_;
  LayerMask layers_;
  bool triggers_;
};

struct ShapeHit {
  Collider* collider = nullptr;
  glm::vec3 normal{0.0f};
  btScalar fraction = 1;
};

// Receives Bullet's per-shape hits; keeps the nearest, or the nearest of every collider.
class HitCollector : public btCollisionWorld::RayResultCallback {
 public:
  HitCollector(LayerMask layers, bool triggers, bool every)
      : layers_(layers), triggers_(triggers), every_(every) {
    // Bullet's default ray test against convex shapes is approximate to about a millimetre.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = physics_detail::colliderOf(r.m_collisionObject, child);
    if (!c || !accepts(*c, layers_, triggers_)) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace
                      ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    ShapeHit hit{c, glm::normalize(toGlm(n)), r.m_hitFraction};
    m_collisionObject = r.m_collisionObject;
    if (!every_) {
      if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
      m_closestHitFraction = r.m_hitFraction;
      nearest = hit;
      return r.m_hitFraction;
    }
    auto same =
        std::find_if(hits.begin(), hits.end(), [c](const ShapeHit& h) { return h.collider == c; });
    if (same == hits.end()) {
      hits.push_back(hit);
    } else if (hit.fraction < same->fraction) {
      *same = hit;
    }
    return r.m_hitFraction;  // a mesh then reports only nearer triangles of its own
  }

  ShapeHit nearest;
  std::vector<ShapeHit> hits;

 private:
  LayerMask layers_;
  bool triggers_;
  bool every_;
};

}  // namespace

RayQuery::RayQuery(btCollisionWorld& world, glm::vec3 from, glm::vec3 direction, float length,
                   LayerMask layers, bool triggers)
    : world_(world),
      from_(from),
      direction_(direction),
      length_(length),
      layers_(layers),
      triggers_(triggers) {}

std::optional<RaycastHit> RayQuery::nearest() const {
  btVector3 from = toBullet(from_);
  btVector3 direction = toBullet(direction_);
  HitCollector collector(layers_, triggers_, false);
  btTransform fromPose(btQuaternion::getIdentity(), from);
  btTransform toPose(btQuaternion::getIdentity(), toBullet(from_ + direction_ * length_));
  // Most rays hit something close by; walking the tree for the whole length first is most of a
  // ray's cost. So the ray is taken in stretches that double in length, nearest first.
  for (btScalar start = 0, end = std::min<btScalar>(kFirstStretch, length_); start < length_;
       start = end, end = std::min<btScalar>(2 * end + kFirstStretch, length_)) {
    CandidateCollector candidates(from, direction, length_, start, end, layers_, triggers_);
    world_.getBroadphase()->rayTest(from + direction * start, from + direction * end, candidates);
    std::sort(candidates.found.begin(), candidates.found.end(),
              [](const Candidate& a, const Candidate& b) {
                return a.entry != b.entry ? a.entry < b.entry : a.order < b.order;
              });
    for (const Candidate& c : candidates.found) {
      if (c.entry < start - kStretchOverlap) continue;  // tested with an earlier stretch
      if (c.entry > length_ * collector.m_closestHitFraction)
        break;  // every later box starts beyond the hit
      btCollisionWorld::rayTestSingle(fromPose, toPose, c.object, c.object->getCollisionShape(),
                                      c.object->getWorldTransform(), collector);
    }
    if (collector.nearest.collider && length_ * collector.m_closestHitFraction <= end) break;
  }
  if (!collector.nearest.collider) return std::nullopt;
  const ShapeHit& h = collector.nearest;
  float distance = static_cast<float>(h.fraction) * length_;
  return RaycastHit{&h.collider->object(),         h.collider, h.collider->attachedRigidBody(),
                    from_ + direction_ * distance, h.normal,   distance};
}

std::vector<RaycastHit> RayQuery::all() const {
  btVector3 from = toBullet(from_);
  btVector3 to = toBullet(from_ + direction_ * length_);
  HitCollector collector(layers_, triggers_, true);
  CandidateCollector candidates(from, toBullet(direction_), length_, 0, length_, layers_,
                                triggers_);
  world_.getBroadphase()->rayTest(from, to, candidates);
  btTransform fromPose(btQuaternion::getIdentity(), from);
  btTransform toPose(btQuaternion::getIdentity(), to);
  for (const Candidate& c : candidates.found) {
    btCollisionWorld::rayTestSingle(fromPose, toPose, c.object, c.object->getCollisionShape(),
                                    c.object->getWorldTransform(), collector);
  }
  std::vector<RaycastHit> out;
  for (const ShapeHit& h : collector.hits) {
    float distance = static_cast<float>(h.fraction) * length_;
    out.push_back({&h.collider->object(), h.collider, h.collider->attachedRigidBody(),
                   from_ + direction_ * distance, h.normal, distance});
  }
  return out;
}

}  // namespace engine
