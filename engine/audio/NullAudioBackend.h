#pragma once
// A backend that plays nothing but records every voice, for tests and headless runs.

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Records what would be heard: each voice's clip, where, how loud, and the listener's pose.
/// Every voice stays on the record, stopped ones too (about a hundred bytes each).
class NullAudioBackend : public AudioBackend {
 public:
  /// One voice as last told: its start and its most recent frame's settings.
  struct Voice {
    VoiceId id = 0;
    const SoundClip* clip = nullptr;
    std::string clipName;
    VoiceParams params;  ///< the latest settings (position, volume, pitch, loop, blend, paused)
    double startedAt = 0.0;  ///< scaled game seconds
    double offset = 0.0;     ///< seconds into the clip where it began or was last moved to
    bool playing = true;     ///< false once stopped
  };

  VoiceId play(const SoundClip& clip, const VoiceParams& params, const VoiceStart& start) override;
  void update(VoiceId voice, const VoiceParams& params) override;
  void seek(VoiceId voice, double offset) override;
  void stop(VoiceId voice) override;
  void setListener(glm::vec3 position, glm::quat rotation) override;
  void setMasterGain(float gain) override { masterGain_ = gain; }

  /// Every voice ever started, in start order (stopped ones included).
  const std::vector<Voice>& voices() const { return voices_; }
  /// The voices not yet stopped, in start order.
  std::vector<const Voice*> playing() const;
  /// The voice with this id, or nullptr.
  const Voice* voice(VoiceId id) const;

  glm::vec3 listenerPosition() const { return listenerPosition_; }
  glm::quat listenerRotation() const { return listenerRotation_; }
  float masterGain() const { return masterGain_; }

 private:
  Voice* find(VoiceId id);

  std::vector<Voice> voices_;
  glm::vec3 listenerPosition_{0.0f};
  glm::quat listenerRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  float masterGain_ = 1.0f;
};

}  // namespace engine
