#pragma once
// The output side of audio: what the audio world asks a backend to play, frame by frame.
//
// A voice is one playing instance of a clip. The audio world keeps the game's own clock for
// every voice (position in the clip, when it ends) and tells the backend each frame where the
// voice is, how loud, how fast and whether it is held; the backend only makes it heard.

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SoundClip;

/// How a voice sounds this frame, in engine coordinates.
struct VoiceParams {
  glm::vec3 position{0.0f};   ///< world position of the source, metres
  float volume = 1.0f;        ///< gain 0..1 before the listener's overall gain
  float pitch = 1.0f;         ///< playback rate: the source's pitch times the time scale
  bool loop = false;
  float spatialBlend = 0.0f;  ///< 0 plays flat at the listener, 1 fully positioned
  bool paused = false;        ///< held in place (source paused, global pause, time scale 0)
};

/// Where a new voice begins.
struct VoiceStart {
  double startedAt = 0.0;  ///< scaled game time when it started, seconds
  double offset = 0.0;     ///< seconds into the clip
};

/// Plays voices for the audio world. Implementations: NullAudioBackend, OpenALAudioBackend.
class AudioBackend {
 public:
  /// Names one voice; never reused by a backend.
  using VoiceId = std::uint64_t;

  virtual ~AudioBackend() = default;
  /// Starts a voice of `clip`; the clip must outlive the voice.
  virtual VoiceId play(const SoundClip& clip, const VoiceParams& params, const VoiceStart& start) = 0;
  /// Applies this frame's settings to a voice; unknown or stopped voices are ignored.
  virtual void update(VoiceId voice, const VoiceParams& params) = 0;
  /// Moves a voice to `offset` seconds into its clip.
  virtual void seek(VoiceId voice, double offset) = 0;
  /// Ends a voice for good.
  virtual void stop(VoiceId voice) = 0;
  /// Places the listener: world position and rotation (engine coordinates, facing +z).
  virtual void setListener(glm::vec3 position, glm::quat rotation) = 0;
  /// Sets the gain applied to everything heard, 0..1.
  virtual void setMasterGain(float gain) = 0;
};

}  // namespace engine
