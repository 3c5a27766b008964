#pragma once
// The player's crank of the well's winch. Once the handle is fitted (vevInPlace) and until the
// bucket is up (noMoreVev), the player's view ray looks for the fitted handle within 4 m: in
// view, the crank button shows, and while it is held the handle and the winch turn, the rope
// winds up and the crank sound plays. Floors, untagged things or nothing in view hide the
// button and let go of it; any other tag leaves it as it is.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On the player: turns the well's winch while the crank button is held.
class playerVevar : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "playerVevar";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// How far the view ray reaches for the handle, metres.
  static constexpr float kRayLength = 4.0f;
  /// How far the handle and the winch turn each frame the button is held, degrees.
  static constexpr float kTurnPerFrame = 2.5f;
  /// How fast the rope winds up, metres per second.
  static constexpr float kRopeSpeed = 0.5f;

  int layerMask = 256;                               ///< layers the ray skips; inverted at start
  bool playerHoldButton = false;                     ///< the crank button is held; set by vevaBrunnsVev
  engine::Ref<engine::SceneObject> brunnsVevButton;  ///< the crank button, shown while the handle is in view
  engine::Ref<engine::SceneObject> doorRay;          ///< where the view ray starts, along its forward
  bool playerTaken = false;                          ///< the player is caught: nothing is cranked
  engine::Ref<engine::SceneObject> rope;             ///< the well's rope, its forward axis down
  engine::Ref<engine::SceneObject> winch;            ///< the well's winch, turning about its own z
  bool noMoreVev = false;                            ///< the bucket is up; set by the rope's end
  bool vevInPlace = false;                           ///< the winch handle is fitted; set by pickUp
  engine::Ref<engine::SceneObject> brunnsLjud;       ///< carries vevarBrunnLjud, the crank sound

  /// Engine call, once: inverts layerMask.
  void start() override;
  /// Engine call, every frame: the crank.
  void update() override;

 private:
  engine::SceneObject* inView() const;
  void crank(engine::SceneObject& handle);
  void letGo();
  void setCranking(bool cranking);

  bool cranking_ = false;
  float ropeWound_ = 0.0f;  // metres wound up so far, for the journal
};

}  // namespace brekka
