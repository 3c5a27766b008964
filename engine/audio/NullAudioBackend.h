#pragma once
// A backend that plays nothing but records the voices, for tests and headless runs.
//
// A headless run plays voices for hours, so the record is bounded: every voice still playing,
// and of the stopped ones the kKeptStopped most recent; a count of starts per clip is never
// forgotten.

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Records what would be heard: each voice's clip, where, how loud, and the listener's pose.
class NullAudioBackend : public AudioBackend {
 public:
  /// Stopped voices kept on the record, the most recent ones (about a hundred bytes each).
  static constexpr std::size_t kKeptStopped = 1024;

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

  /// The voices on the record in start order: all that still play, and the kKeptStopped most
  /// recently started of those stopped. Stopping a voice may forget an older stopped one.
  const std::deque<Voice>& voices() const { return voices_; }
  /// How many voices of the clip named `clipName` were ever started, forgotten ones included.
  std::size_t startedCount(std::string_view clipName) const;
  /// How many voices were ever started.
  std::size_t startedCount() const { return started_; }
  /// The voices not yet stopped, in start order.
  std::vector<const Voice*> playing() const;
  /// The voice with this id, or nullptr (also for one no longer on the record).
  const Voice* voice(VoiceId id) const;

  glm::vec3 listenerPosition() const { return listenerPosition_; }
  glm::quat listenerRotation() const { return listenerRotation_; }
  float masterGain() const { return masterGain_; }

 private:
  Voice* find(VoiceId id);
  void forgetOldStopped();

  std::deque<Voice> voices_;  // in id order
  std::size_t started_ = 0;
  std::size_t stopped_ = 0;   // stopped voices on the record
  std::map<std::string, std::size_t, std::less<>> startsPerClip_;
  glm::vec3 listenerPosition_{0.0f};
  glm::quat listenerRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  float masterGain_ = 1.0f;
};

}  // namespace engine
