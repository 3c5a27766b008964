#pragma once
// The player's footsteps and head-bob: the movement stick walks and stops them, the head-bob
// clips raise a footfall ("step") at each step, and the controller tells them the surface.

#include <string_view>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class AudioSource;
class ClipPlayer;
}  // namespace engine

namespace brekka {

/// Footstep sounds by surface and the day's head-bob clip, on the footstep holder, which needs a
/// sound source of its own. For the head-bob clips' "step" events to reach it, it sits on the
/// object of the head-bob clip player.
class Footsteps : public engine::Component, public engine::AnimationEventReceiver {
 public:
  static constexpr std::string_view kTypeName = "Footsteps";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// The preference that turns the nightmare mode on (1).
  static constexpr std::string_view kNightmareKey = "NightMareOnOff";

  std::vector<const engine::SoundClip*> footstepConcrete;        ///< steps on the house's floors
  std::vector<const engine::SoundClip*> footstepConcreteSticky;  ///< the same in nightmare mode
  std::vector<const engine::SoundClip*> footstepGrus;            ///< steps on gravel
  std::vector<const engine::SoundClip*> footstepWater;           ///< steps in water
  bool isWalking = true;   ///< the player moves (set by the controller every physics step)
  bool walkGrus = false;   ///< the player is on gravel (set by the controller's ground probe)
  bool walkWater = false;  ///< the player is in water (set by content)
  engine::Ref<engine::SceneObject> headBob;  ///< carries the clip player with the head-bob clips
  bool day2 = false;  ///< the second day is running: head-bob clip "HeadBobAnimation2"
  bool day3 = false;  ///< the third day has come: head-bob clip "HeadBobAnimation3"

  /// Plays the day's head-bob clip while the player moves, stops it while not; leaves it alone
  /// while "playerHurt" plays. Called every frame by the movement stick or the input controller.
  void walk();
  /// Stops the sound source and the day's head-bob clip. Called when the movement input ends.
  void stopwalk();
  /// One footfall: a random clip of the surface's array, once at volume 1, while walking.
  /// Raised by the head-bob clips' "step" events.
  void step();

  /// Clip player use: answers the operation "step".
  bool onAnimationEvent(std::string_view operation) override;

  /// Engine call: finds the sound source on the own object.
  void awake() override;

 private:
  engine::ClipPlayer* headBobPlayer() const;
  const std::vector<const engine::SoundClip*>& surfaceClips() const;

  engine::Ref<engine::AudioSource> source_;
};

}  // namespace brekka
