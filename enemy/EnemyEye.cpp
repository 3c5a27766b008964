#include "enemy/EnemyEye.h"

#include <array>

#include <glm/glm.hpp>

#include "enemy/EnemyAIBrekka.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "game/PreferenceKeys.h"
#include "player/playerCrawl.h"

namespace brekka {
namespace {

constexpr int kEasy = 1;
constexpr int kHard = 2;
constexpr int kExtreme = 3;

// Squared ranges by cover: crouching and hiding, one of the two, neither.
using RangeRow = std::array<float, 3>;
constexpr RangeRow kNormalRanges{300.0f, 500.0f, 700.0f};
constexpr RangeRow kEasyRanges{100.0f, 150.0f, 200.0f};
constexpr RangeRow kHardRanges{400.0f, 600.0f, 800.0f};

// Strictly inside: a target on the very edge of the view is not seen.
bool insideView(glm::vec3 viewport) {
  return viewport.x > 0.0f && viewport.x < 1.0f && viewport.y > 0.0f && viewport.y < 1.0f && viewport.z > 0.0f;
}

}  // namespace

void EnemyEye::registerType(engine::ComponentRegistry& registry) {
  registry.add<EnemyEye>()
      .field("layerMask", &EnemyEye::layerMask)
      .field("myTransform", &EnemyEye::myTransform)
      .field("target", &EnemyEye::target)
      .field("cam", &EnemyEye::cam).optional()
      .field("brekka", &EnemyEye::brekka)
      .field("seeRange", &EnemyEye::seeRange)
      .field("playerCrouch", &EnemyEye::playerCrouch);
}

float EnemyEye::sightRange(int difficulty, bool crouching, bool hiding) {
  const RangeRow& row = difficulty == kEasy                             ? kEasyRanges
                        : difficulty == kHard || difficulty == kExtreme ? kHardRanges
                                                                        : kNormalRanges;
  if (crouching && hiding) return row[0];
  if (crouching || hiding) return row[1];
  return row[2];
}

void EnemyEye::fixedUpdate() { steppedSinceGone_ = target && !target->object().activeInHierarchy(); }

void EnemyEye::start() {
  layerMask = ~layerMask;
  cam = object().getComponent<engine::Camera>();
  seeRange = difficulty() == kHard ? kStartRangeHard : kStartRange;
}

void EnemyEye::update() {
  EnemyAIBrekka* sight = brain();
  if (!cam || !myTransform || !target || !sight) return;
  // A player just switched off (hidden in a bed, a coffin, the car) is still where she saw them
  // until her brain has had a physics step to act on it; the hide button may run before or after
  // this eye in a frame, and her brain must see the same either way.
  if (!target->object().activeInHierarchy() && !steppedSinceGone_) return;
  const glm::vec3 eye = myTransform->position();
  const glm::vec3 player = target->position();
  const glm::vec3 viewport = cam->worldToViewport(player);
  const glm::vec3 apart = player - eye;
  const float squaredDistance = glm::dot(apart, apart);
  const playerCrawl* crouch = crouchControl();
  seeRange = sightRange(difficulty(), crouch && crouch->PlayerHukarSig, sight->playerHiding);

  const auto hit = engine::PhysicsWorld::of(*this).linecast(eye, player, static_cast<engine::LayerMask>(layerMask));
  if (!hit) return;
  if (hit->object->name() != target->object().name()) {
    sight->seePlayer = false;  // something stands between them
    return;
  }
  if (!(squaredDistance < seeRange)) return;
  if (insideView(viewport)) {
    if (!sight->playerInPrison && !sight->playerInHole) sight->seePlayer = true;
    return;
  }
  sight->seePlayer = false;  // in range with a clear line, but outside her view
}

EnemyAIBrekka* EnemyEye::brain() const { return brekka ? brekka->getComponent<EnemyAIBrekka>() : nullptr; }

playerCrawl* EnemyEye::crouchControl() const {
  return playerCrouch ? playerCrouch->getComponent<playerCrawl>() : nullptr;
}

int EnemyEye::difficulty() const { return engine().preferences().getInt(kDifficultyKey, 0); }

}  // namespace brekka
