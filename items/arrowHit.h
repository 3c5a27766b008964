#pragma once
// The fired crossbow arrow, on the flying arrow's template: a dynamic body whose origin is its tip,
// with a solid tip (swept, so it never passes through a wall or her) and a trigger along its shaft.
// In flight it turns its nose into its path. Its trigger meeting Brekka's body within 2 s of the
// shot knocks her down: the arrow sinks in, rides her, and 2 s later a copy of its template takes
// its place. Her trigger volumes (her proximity sphere on her own object) do not count as her
// body: the arrow passes through them. A flight stopped by anything else leaves the arrow stuck
// where it stopped, sunk in as far; 2 s later the arrow that can be picked up takes its place too
// and falls, so a miss is not an arrow lost.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Template.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class RigidBody;
}  // namespace engine

namespace brekka {

/// The flying arrow's hit on Brekka and its stop anywhere else; on the flying arrow.
class arrowHit : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "arrowHit";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Seconds after the shot during which the arrow can hit her.
  static constexpr double kHitWindow = 2.0;
  /// Seconds the arrow rides her before its template's copy takes its place.
  static constexpr double kReplaceAfter = 2.0;
  /// A step that leaves less than this share of the speed before it was a strike.
  static constexpr float kStrikeSpeedShare = 0.5f;

  bool timer = false;      ///< the arrow is older than 2 s and can no longer hit
  bool noMoreHit = false;  ///< it has hit Brekka
  float depth = 0.1f;      ///< metres the arrow sinks in along its own forward axis where it hits
  engine::Ref<engine::SceneObject> Brekka;  ///< "BrekkaParent", carries EnemyAIBrekka; found every frame
  const engine::Template* arrow = nullptr;  ///< what takes the arrow's place 2 s after a hit on her

  /// Engine call, once: starts the 2 s window and lets the arrow pass through her volumes.
  void start() override;
  /// Engine call, every frame: finds Brekka.
  void update() override;
  /// Engine call, every physics step: the nose into the flight; a flight stopped short sticks.
  void fixedUpdate() override;
  /// Engine call: her body, met within the window by a flying arrow, is hit once.
  void onTriggerEnter(engine::SceneObject& other) override;

 private:
  engine::Sequence hitWindow();
  engine::Sequence sinkIntoBrekka(engine::SceneObject& her);
  engine::Sequence replaceByPickableArrow();
  void passThroughVolumesOf(engine::SceneObject* her);
  void knockDown() const;
  void sinkIn();
  void stick();

  engine::Ref<engine::RigidBody> body_;
  float lastSpeed_ = 0.0f;
  bool stuck_ = false;
};

}  // namespace brekka
