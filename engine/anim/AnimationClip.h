#pragma once
// Animation clips: a length, a wrap mode, a default speed, transform key tracks and timed events.
// A clip is an asset of kind "clip", shared read-only by every player that lists it; each player
// keeps its own time, speed and weight per clip.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/TransformTrack.h"
#include "engine/assets/Asset.h"

namespace engine {

/// What a clip does when its time runs past an end (the length going forward, 0 going backward).
enum class WrapMode {
  Once,  ///< applies the end pose and stops; its time goes back to 0
  Loop,  ///< carries on from the other end
  Hold,  ///< stays at the end, still playing, holding the end pose
};

/// "once", "loop" or "hold": the wrap mode as clip files spell it.
std::string_view wrapModeName(WrapMode wrap);

/// A named operation called on the player's object when the clip's time passes `time`.
struct AnimationEvent {
  float time = 0.0f;      ///< seconds from the clip's start
  std::string operation;  ///< the name a component's AnimationEventReceiver answers to
};

/// A clip that players play by name.
class AnimationClip : public Asset {
 public:
  static constexpr std::string_view kKind = "clip";

  /// A clip of `length` seconds (> 0, else std::invalid_argument) playing at `speed` by default.
  AnimationClip(std::string name, float length, WrapMode wrap = WrapMode::Once, float speed = 1.0f);
  std::string_view kind() const override { return kKind; }

  /// Seconds from start to end at speed 1.
  float length() const { return length_; }
  WrapMode wrap() const { return wrap_; }
  /// The speed a player starts the clip with; negative plays backward.
  float speed() const { return speed_; }
  const std::vector<TransformTrack>& tracks() const { return tracks_; }
  /// Events in increasing time.
  const std::vector<AnimationEvent>& events() const { return events_; }

  /// Adds a track; it needs at least one key and keys within 0..length (std::invalid_argument).
  void addTrack(TransformTrack track);
  /// Adds an event at a time within 0..length (std::invalid_argument); events stay sorted.
  void addEvent(AnimationEvent event);

 private:
  float length_;
  WrapMode wrap_;
  float speed_;
  std::vector<TransformTrack> tracks_;
  std::vector<AnimationEvent> events_;
};

}  // namespace engine
