#pragma once
// The open button's dispatcher. Every frame a short view ray from in front of the player's eyes
// finds what the player looks at; the tag of what it hits decides whether the open button shows
// and what a press of it does. Tags run their rows from one table, in the game's order of tags;
// so far the table holds the window jump. A press (pressOpenDoor) sets openTheDoor and clears
// playSound; a guarded row runs once per press, setting playSound as it runs.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

class PlayerWindowController;

/// Opens what the player aims at; on the door opener, the view ray's object in the player rig.
class openDoors : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "openDoors";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Length of the view ray, metres.
  static constexpr float kRayLength = 4.0f;

  /// Layers of the view ray (bit n: layer n); inverted at start, so every layer but 8 (the
  /// player's capsule and hands) stops it. Trigger volumes never stop it.
  int layerMask = 256;
  engine::Ref<engine::SceneObject> openDoorButton;  ///< the open button, shown and hidden here
  engine::Ref<engine::SceneObject> doorRay;  ///< where the view ray starts; it runs along its forward axis
  bool openTheDoor = false;  ///< a press of the open button waits to be used; set by pressOpenDoor
  bool playerTaken = false;  ///< the player is caught or dead: no more doors; set by the caught sequences
  bool playSound = false;    ///< a guarded row ran for this press; cleared by the next press
  bool canJumpOut = false;   ///< the player stands at the window inside; kept by CanJumpOut
  bool canJumpIn = false;    ///< the player stands at the window outside; kept by CanJumpIn
  engine::Ref<engine::SceneObject> winController;  ///< carries PlayerWindowController
  engine::Ref<engine::SceneObject> checkPcrouch;   ///< carries playerCrawl (its PlayerHukarSig: crouching)

  /// Engine call, once: inverts layerMask.
  void start() override;
  /// Engine call, every frame: the view ray and the row of what it hits.
  void update() override;

 private:
  /// The action of one tag.
  using Row = void (openDoors::*)(engine::SceneObject& hit);
  /// The row of `tag`, or nullptr for a tag without one.
  static Row rowFor(std::string_view tag);
  /// Tags that hide the button and drop a pending press: floors, untagged things, the remote lock.
  static bool dropsPress(std::string_view tag);

  void window(engine::SceneObject& hit);
  void jumpThroughWindow(bool& canJump, void (PlayerWindowController::*jump)());
  /// The once-per-press guard: true the first time a guarded row asks after a press.
  bool guard();
  void showButton(bool shown);
};

}  // namespace brekka
