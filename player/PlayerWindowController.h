#pragma once
// The window jump: the player climbs out of the kitchen window into the backyard, or back in.
//
// A jump is a fixed sequence. The player's object is switched off (unseen, and no input moves
// it), a camera rig plays the climb through the opening, the casement swings open and shut, a
// collider closes the opening meanwhile, and the house's and the yard's background loops swap.
// When the time is up the player stands at the far side, switched on again. The door dispatcher
// (openDoors) starts a jump on a press of the open button at the window.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class ClipPlayer;
class Transform;
}  // namespace engine

namespace brekka {

/// Runs the window jumps; on an object of its own beside the window (not under the player, whose
/// switching off would stop its sequences).
class PlayerWindowController : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "PlayerWindowController";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Seconds from the start of a jump out to the player standing outside.
  static constexpr float kJumpOutTime = 2.1f;
  /// Seconds from the start of a jump in to the player standing inside.
  static constexpr float kJumpInTime = 1.75f;
  /// The casement's clip, played at the start of either jump.
  static constexpr std::string_view kWindowClip = "WindowOpenClose";
  /// The indoor rig's clip, the climb out.
  static constexpr std::string_view kCamOutClip = "CamInToOut";
  /// The outdoor rig's clip, the climb in.
  static constexpr std::string_view kCamInClip = "CamOutToIn";

  engine::Ref<engine::SceneObject> player;  ///< the player's object, switched off during a jump
  engine::Ref<engine::SceneObject> brekka;  ///< carries EnemyAIBrekka, whose seePlayer a jump clears
  engine::Ref<engine::ClipPlayer> window;   ///< the casement's clip player, with "WindowOpenClose"
  engine::Ref<engine::SceneObject> camIndoor;   ///< camera rig with "CamInToOut", shown during a jump out
  engine::Ref<engine::SceneObject> camOutdoor;  ///< camera rig with "CamOutToIn", shown during a jump in
  engine::Ref<engine::Transform> PlayerOutPos;  ///< where a jump out puts the player
  engine::Ref<engine::Transform> PlayerInPos;   ///< where a jump in puts the player
  engine::Ref<engine::SceneObject> crouchButton;  ///< the crouch button, shown when a jump ends
  engine::Ref<engine::SceneObject> holeCollider;  ///< closes the opening; active only during a jump
  engine::Ref<engine::SceneObject> SoundOut;  ///< carries the indoor backgroundSound: down going out, up coming in
  engine::Ref<engine::SceneObject> SoundIn;   ///< carries the outdoor backgroundSound: up going out, down coming in

  /// The jump out of the window; the player stands at PlayerOutPos, facing (0, -180, 0), after
  /// kJumpOutTime. Called by openDoors.
  void jumpOut();
  /// The jump in at the window; the player stands at PlayerInPos, facing (0, 0, 0), after
  /// kJumpInTime. Called by openDoors.
  void jumpIn();

  /// What tells one way through the window from the other.
  struct Way;

 private:
  void begin(const Way& way);
  engine::Sequence climb(const Way& way);
  void arrive(const Way& way);
};

}  // namespace brekka
