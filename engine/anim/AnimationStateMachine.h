#pragma once
// A small state machine over the clip player of the same object, for creatures that need one:
// named states, each bound to a clip and a speed; playing a state plays (or cross-fades to) its
// clip at the state's speed times the machine's speed.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class ClipPlayer;

/// One named state: the clip it plays and the speed it plays it at.
struct AnimationState {
  std::string name;
  const AnimationClip* clip = nullptr;
  float speed = 1.0f;  ///< playback speed of the clip in this state; negative plays backward
};

/// Plays states by name on the ClipPlayer of its object; the player must be on the same object.
class AnimationStateMachine : public Component {
 public:
  static constexpr std::string_view kTypeName = "AnimationStateMachine";
  std::string_view typeName() const override { return kTypeName; }

  /// The states by name (scene field "states": [{"name", "clip", "speed"}]).
  std::vector<AnimationState> states;
  /// The state played when the component starts; "" for none.
  std::string defaultState;
  /// Multiplies every state's speed; 0 freezes the current state. Applied every update.
  float speed = 1.0f;
  /// Seconds of cross-fade from one state's clip to the next; 0 cuts at once.
  float fadeLength = 0.0f;

  /// Plays a state: its clip at state speed × speed. False (with a log line) for an unknown name.
  bool play(std::string_view state);
  /// The state last played, "" before any.
  const std::string& currentState() const { return current_; }
  /// The state of that name, or nullptr.
  const AnimationState* state(std::string_view name) const;

  /// Gives the states' clips to the player of its object.
  void awake() override;
  /// Plays defaultState, if set.
  void start() override;
  /// Keeps the current state's clip at state speed × speed.
  void update() override;

 private:
  ClipPlayer* player();

  std::string current_;
};

}  // namespace engine
