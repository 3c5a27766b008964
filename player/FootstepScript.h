#pragma once
// A simpler footstep player: a footstep on the house's floors at a fixed cadence while walking.
//
// `step` is true while a footstep is under way: its clip plays and the step length runs. Each
// frame, while walking and no step is under way, the next one starts. The step clears `step`
// when its length has run, not before its wait: cleared before, every frame would start another
// footstep over the waiting one, sixty a second instead of one per step length.

#include <string_view>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace brekka {

/// Footsteps at `audioStepLengthWalk` intervals between walk() and stopwalk(); needs a sound
/// source on its object. No component calls it; content may bind walk and stopwalk. With its
/// fields as they start (both flags set) the first footstep waits for a stopwalk and a walk.
class FootstepScript : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "FootstepScript";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  std::vector<const engine::SoundClip*> footstepConcrete;  ///< the footstep clips
  bool step = true;          ///< a footstep is under way
  bool startWalking = true;  ///< the player walks
  float audioStepLengthWalk = 0.45f;  ///< seconds from one footstep to the next

  /// The player starts walking.
  void walk();
  /// The player stops: no step under way, no walking, the sound source stopped.
  void stopwalk();

  /// Engine call: finds the sound source on the own object.
  void awake() override;
  /// Engine call, every frame: starts the next footstep when one is due.
  void update() override;

 private:
  engine::Sequence footstep();

  engine::Ref<engine::AudioSource> source_;
};

}  // namespace brekka
