#pragma once
// Brekka's eye: every frame it decides whether she sees the player and writes the brain's
// seePlayer. She sees the player who stands in front of her eye's camera, within a range set by
// the difficulty and the player's cover, with nothing between them on the line of sight.
//
// The flag is sticky on purpose: when the line of sight hits nothing or the player is out of
// range, it keeps its value, so a sighting lasts until something blocks the line or the player
// leaves her view while in range (the brain's lost-sight timer runs only while it is false).

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace brekka {

class EnemyAIBrekka;
class playerCrawl;

/// The eye on Brekka's head ("BrekkaEyes"); its object also carries the camera used for the view
/// test. With a reference unset the eye leaves seePlayer alone.
class EnemyEye : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "EnemyEye";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Sight range before the first update, units squared; kStartRangeHard on the hard level.
  static constexpr float kStartRange = 200.0f;
  static constexpr float kStartRangeHard = 250.0f;

  /// Layers of the line of sight (bit n: layer n); inverted at start, so every layer but 10 blocks.
  int layerMask = 1024;
  engine::Ref<engine::Transform> myTransform;  ///< where the line of sight starts: her eye
  /// The point of the player she looks for; the line must end on its own object's collider.
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Camera> cam;          ///< the camera on this eye's own object, taken at start; view test only
  engine::Ref<engine::SceneObject> brekka;  ///< carries EnemyAIBrekka, whose seePlayer the eye writes
  float seeRange = kStartRange;           ///< sight range as a squared distance, units squared; recomputed every frame
  /// Carries playerCrawl, whose PlayerHukarSig is set while the player crouches.
  engine::Ref<engine::SceneObject> playerCrouch;

  /// The squared sight range for a "DiffData" level and the player's cover, units squared.
  /// Levels other than easy (1), hard (2) and extreme (3) read as normal, as an absent key does.
  static float sightRange(int difficulty, bool crouching, bool hiding);

  /// Engine call, once: inverts layerMask, takes the camera, sets the starting range by level.
  void start() override;
  /// Engine call, every frame: the sight test.
  void update() override;
  /// Engine call, every physics step: notes that a switched-off player has been gone for a step.
  void fixedUpdate() override;

 private:
  EnemyAIBrekka* brain() const;
  playerCrawl* crouchControl() const;
  int difficulty() const;

  bool steppedSinceGone_ = false;  // the target has been switched off for at least one physics step
};

}  // namespace brekka
