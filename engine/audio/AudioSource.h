#pragma once
// A sound source on a scene object: its clip played with play(), plus overlapping one-shots.
//
// The source keeps the game's clock of each voice; the AudioWorld advances it in the late pass
// by scaled time × pitch, so a non-looping clip stops after length / pitch seconds of scaled
// game time and does not advance at time scale 0. The position comes from the object's world
// position every frame. A disabled source, or one on an inactive object, is silent: disabling
// stops it, and enabling it again starts its clip afresh when playOnAwake is set.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Component.h"

namespace engine {

class AudioWorld;
class SoundClip;

/// Plays clips at its object's position. Needs an AudioWorld in the engine.
class AudioSource : public Component {
 public:
  static constexpr std::string_view kTypeName = "AudioSource";
  static constexpr float kMinPitch = 0.01f;
  static constexpr float kMaxPitch = 3.0f;

  AudioSource() = default;
  ~AudioSource() override;
  std::string_view typeName() const override { return kTypeName; }

  /// The clip play() plays; changing it leaves a playing voice on the old clip.
  const SoundClip* clip = nullptr;
  /// Whether play() repeats the clip until stopped; read every frame.
  bool loop = false;
  /// Whether the clip starts each time the source is enabled.
  bool playOnAwake = true;

  /// Starts the clip from its beginning (restarting it if it plays) and ends a pause.
  void play();
  /// Ends the clip and every one-shot; the time goes back to 0.
  void stop();
  /// Holds the clip and the one-shots where they are.
  void pause();
  /// Lets a paused source go on from where it was held.
  void unPause();
  /// True while the clip or a one-shot plays and the source is not paused (a global pause
  /// does not change it).
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  /// Plays `clip` once over whatever plays, at volume × `volumeScale` (clamped to 0..1);
  /// several may overlap. pause, unPause and stop act on them too.
  void playOneShot(const SoundClip& clip, float volumeScale = 1.0f);

  /// Gain 0..1; values outside are clamped.
  float volume() const { return volume_; }
  void setVolume(float volume);
  /// Playback rate, clamped to kMinPitch..kMaxPitch; 2 plays twice as fast and an octave up.
  float pitch() const { return pitch_; }
  void setPitch(float pitch);
  /// 0 plays flat (no position), 1 fully positioned in the world; clamped to 0..1.
  float spatialBlend() const { return spatialBlend_; }
  void setSpatialBlend(float blend);
  /// Seconds into the clip of play(), 0 when it does not play. (The game clock stays at
  /// engine().time().)
  double time() const;
  /// Moves the playing clip to `seconds` (clamped to its length); ignored when nothing plays.
  void setTime(double seconds);

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  /// AudioWorld use: brings every voice up to the current game time, ends those that finished
  /// and sends the backend their settings for this frame.
  void advance();

 private:
  friend void registerAudioTypes(ComponentRegistry& registry);

  /// One playing instance of a clip, with its own clock.
  struct Voice {
    AudioBackend::VoiceId id = 0;
    const SoundClip* clip = nullptr;
    double time = 0.0;     ///< seconds into the clip
    double clockAt = 0.0;  ///< game time `time` has been brought up to
    float volumeScale = 1.0f;
    bool oneShot = false;
  };

  const Time& clock() const { return Component::time(); }
  bool ready(std::string_view operation) const;
  void hold(bool paused);
  bool held() const;
  VoiceParams paramsFor(const Voice& voice) const;
  Voice startVoice(const SoundClip& clip, float volumeScale, bool oneShot);
  bool advanceVoice(Voice& voice);
  void stopVoices();
  void leaveWorld();

  AudioWorld* world_ = nullptr;
  bool joined_ = false;  // in the world's late pass
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  float spatialBlend_ = 0.0f;
  bool paused_ = false;
  std::optional<Voice> main_;
  std::vector<Voice> oneShots_;
};

}  // namespace engine
