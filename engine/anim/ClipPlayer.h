#pragma once
// The clip player: plays, cross-fades and stops the clips of one object.
//
// Each listed clip has a state on this player: its time, its speed (the clip's default until
// set) and its blend weight. play() runs one clip alone; crossFade() fades the chosen clip in
// and every other playing clip out, each at a constant rate of one full weight per fade length,
// so a fade asked for again every frame still ends on time. In the late pass of every frame
// (lateUpdate, scaled frame time) each playing clip advances by speed × frame time, fades move
// on, the blended pose of all playing clips is written to the transforms the tracks name (and
// so moves what follows those transforms, colliders included), and then the events passed are
// called on the object's AnimationEventReceiver components.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class PoseBlend;

/// Plays clips on its object; added to scene objects under the "animation" block.
class ClipPlayer : public Component {
 public:
  static constexpr std::string_view kTypeName = "ClipPlayer";
  std::string_view typeName() const override { return kTypeName; }

  /// The clips this player can play, by their names (scene field "clips").
  std::vector<const AnimationClip*> clips;
  /// A clip played when the component starts; nullptr for none (scene field "playOnStart").
  const AnimationClip* playOnStart = nullptr;

  /// Adds a clip to `clips` unless one of that name is listed already.
  void addClip(const AnimationClip& clip);
  /// The listed clip of that name, or nullptr.
  const AnimationClip* clip(std::string_view name) const;

  /// Plays the clip alone at full weight and stops every other clip. A clip already playing
  /// keeps its time; a stopped one starts from its time (0 unless set). False for an unknown name.
  bool play(std::string_view clip);
  /// Fades the clip in to weight 1 and every other playing clip out to 0 over `fadeLength`
  /// seconds of game time; those reaching 0 stop. A length of 0 or less plays at once.
  bool crossFade(std::string_view clip, float fadeLength);
  /// Stops every clip; their times go back to 0 and the pose stays where it is.
  void stop();
  /// Stops one clip, as stop() does. False for an unknown name.
  bool stop(std::string_view clip);

  /// True while the clip plays (also while it fades out).
  bool isPlaying(std::string_view clip) const;
  /// True while any clip plays.
  bool isPlaying() const;

  /// Playback speed of a clip: 1 as authored, 2 twice as fast, negative backward. 0 if unknown.
  float speed(std::string_view clip) const;
  /// Sets a clip's playback speed; kept when the clip stops and plays again. False if unknown.
  bool setSpeed(std::string_view clip, float speed);
  /// Clip time in seconds from its start, 0..length. 0 if unknown.
  float clipTime(std::string_view clip) const;
  /// Moves a clip's time (clamped to 0..length); the pose follows at the next late pass.
  bool setClipTime(std::string_view clip, float seconds);
  /// Blend weight of a clip, 0..1; 0 when stopped.
  float weight(std::string_view clip) const;

  /// Plays playOnStart, if set.
  void start() override;
  /// The late pass: advances the playing clips by speed × scaled frame time, writes the pose,
  /// then calls the events passed.
  void lateUpdate() override;

 private:
  struct State {
    const AnimationClip* clip;
    float time = 0.0f;
    float speed = 1.0f;
    float weight = 0.0f;
    float targetWeight = 0.0f;
    float fadeRate = 0.0f;  ///< weight per second toward targetWeight; 0 means at once
    bool playing = false;
    bool holding = false;
  };
  struct FiredEvent {
    const AnimationClip* clip;
    std::size_t index;
  };

  /// The clip's state, made on first use; nullptr (with a log line) for an unknown clip.
  State* state(std::string_view clip);
  const State* findState(std::string_view clip) const;
  static void halt(State& s);
  static void fade(State& s, float dt);
  void advance(State& s, float dt, PoseBlend& pose, std::vector<FiredEvent>& fired);
  void dispatch(const std::vector<FiredEvent>& fired);
  void warnOnce(const std::string& key, const std::string& message);
  std::string where() const;

  std::vector<State> states_;
  std::vector<std::string> warned_;
};

}  // namespace engine
