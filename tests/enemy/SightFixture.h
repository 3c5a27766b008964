#pragma once
// The sight fixture: a real engine at 50 frames a second (one physics step per frame) with the
// physics, render and audio modules, and a small scene built in code:
// - Brekka, "BrekkaParent" (tag "brekka"), at the origin facing +z: her brain (switched off, so
//   only its flags matter) and a kinematic body with a capsule on layer 10, the one layer her
//   line of sight passes through, so her own body never blocks it;
// - her eye "BrekkaEyes" 1.6 m up, with a camera (60° vertical, 16:9) and the EnemyEye;
// - the player, "Player" (tag "Player"): a kinematic body with a capsule, the eye's target, and a
//   switched-off playerCrawl (the crouch button's) whose PlayerHukarSig the eye reads.
// Casts see the world as of the last physics step, so a move takes effect in the next frame.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "enemy/EnemyAIBrekka.h"
#include "enemy/EnemyEye.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "player/playerCrawl.h"
#include "tests/support/FrameDriver.h"

namespace sight_fixture {

inline constexpr double kFps = 50.0;
inline constexpr int kSightLayer = 10;
inline constexpr glm::vec3 kEyePoint{0.0f, 1.6f, 0.0f};

/// Brekka, her eye and the player, built as scene files build them.
struct SightScene {
  /// The scene on the difficulty level `difficulty` (the "DiffData" preference).
  explicit SightScene(int difficulty = 0) {
    driver.engine().addSystem<engine::PhysicsWorld>();
    driver.engine().addSystem<engine::RenderWorld>();
    auto recording = std::make_unique<engine::NullAudioBackend>();
    audio = recording.get();
    driver.engine().addSystem<engine::AudioWorld>(std::move(recording));
    driver.engine().preferences().setInt("DiffData", difficulty);
    engine::Scene& s = driver.scene();
    s.beginBuild();
    makeBrekka(s);
    makePlayer(s);
    s.endBuild();
  }

  engine::Scene& scene() { return driver.scene(); }
  double now() { return driver.engine().time().time; }
  void frames(int count) { driver.frames(count); }

  /// A static box of `size` metres centred at `center` on `layer`; a trigger volume when asked.
  engine::SceneObject& box(const std::string& name, glm::vec3 center, glm::vec3 size, int layer = 0,
                           bool trigger = false) {
    engine::Scene& s = scene();
    s.beginBuild();
    engine::SceneObject& o = s.create(name);
    o.setLayer(layer);
    o.transform().setPosition(center);
    auto& collider = o.addComponent<engine::BoxCollider>();
    collider.size = size;
    collider.isTrigger = trigger;
    s.endBuild();
    return o;
  }
  /// A kinematic body with a standing capsule, tag `tag`, centred at `center`.
  engine::SceneObject& body(const std::string& name, const std::string& tag, glm::vec3 center) {
    engine::Scene& s = scene();
    s.beginBuild();
    engine::SceneObject& o = bodyIn(s, name, tag, center);
    s.endBuild();
    return o;
  }
  /// Moves the player's capsule centre (the eye's target) to `at` and runs one frame.
  void playerAt(glm::vec3 at) {
    player->transform().setPosition(at);
    frames(1);
  }
  /// The player `metres` straight ahead of her eye, after one frame.
  void playerAhead(float metres) { playerAt(kEyePoint + glm::vec3(0.0f, 0.0f, metres)); }

  testing_support::FrameDriver driver{kFps};
  engine::NullAudioBackend* audio = nullptr;
  engine::SceneObject* brekka = nullptr;
  brekka::EnemyAIBrekka* brain = nullptr;
  engine::SceneObject* eyeObject = nullptr;
  brekka::EnemyEye* eye = nullptr;
  engine::SceneObject* player = nullptr;
  brekka::playerCrawl* crouch = nullptr;

 private:
  static engine::SceneObject& bodyIn(engine::Scene& s, const std::string& name, const std::string& tag,
                                     glm::vec3 center) {
    engine::SceneObject& o = s.create(name);
    o.setTag(tag);
    o.transform().setPosition(center);
    auto& capsule = o.addComponent<engine::CapsuleCollider>();
    capsule.radius = 0.4f;
    capsule.height = 1.8f;
    o.addComponent<engine::RigidBody>().isKinematic = true;
    return o;
  }
  void makeBrekka(engine::Scene& s) {
    brekka = &bodyIn(s, "BrekkaParent", "brekka", {0.0f, 0.9f, 0.0f});
    brekka->setLayer(kSightLayer);
    brain = &brekka->addComponent<brekka::EnemyAIBrekka>();
    brain->setEnabled(false);
    eyeObject = &s.create("BrekkaEyes", &brekka->transform());
    eyeObject->transform().setPosition(kEyePoint);
    eyeObject->addComponent<engine::Camera>();
    eye = &eyeObject->addComponent<brekka::EnemyEye>();
    eye->myTransform = &eyeObject->transform();
    eye->brekka = brekka;
  }
  void makePlayer(engine::Scene& s) {
    player = &bodyIn(s, "Player", "Player", kEyePoint + glm::vec3(0.0f, 0.0f, 5.0f));
    crouch = &player->addComponent<brekka::playerCrawl>();
    crouch->setEnabled(false);
    eye->target = &player->transform();
    eye->playerCrouch = player;
  }
};

}  // namespace sight_fixture
