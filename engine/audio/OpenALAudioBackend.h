#pragma once
// Playback through OpenAL Soft: one device and its context, one OpenAL buffer per clip
// (uploaded on the clip's first play and kept until the backend closes), one OpenAL source per
// voice (made at play, deleted at stop).
//
// Engine coordinates are left-handed with z forward; OpenAL's are right-handed with the
// listener looking down -z. Positions and directions cross over by negating z, which keeps x
// right and y up. OpenAL either positions a source or not; a spatial blend between 0 and 1 is
// heard by placing the source that fraction of the way from the listener to its real position
// (0: at the listener's head, unattenuated and centred). Distance attenuation is OpenAL's
// inverse-distance model, clamped: full gain within 1 m, 1/d beyond. Stereo clips are never
// positioned (OpenAL mixes them straight to the speakers); 3D sounds should be mono.

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// The audio backend that is heard: a sound card, or memory for loopback rendering.
class OpenALAudioBackend : public AudioBackend {
 public:
  /// Opens the device named `device` (empty: the system's default) and makes a context.
  /// Returns nullptr with `error` set when there is no such device or no sound card; the app
  /// then falls back to NullAudioBackend.
  static std::unique_ptr<OpenALAudioBackend> open(const std::string& device, std::string& error);
  /// Opens a loopback device that mixes into memory, stereo float at `sampleRate` Hz, only when
  /// render() asks; nothing reaches a sound card. For offline capture and tests.
  static std::unique_ptr<OpenALAudioBackend> openLoopback(int sampleRate, std::string& error);

  OpenALAudioBackend(const OpenALAudioBackend&) = delete;
  OpenALAudioBackend& operator=(const OpenALAudioBackend&) = delete;
  ~OpenALAudioBackend() override;

  VoiceId play(const SoundClip& clip, const VoiceParams& params, const VoiceStart& start) override;
  void update(VoiceId voice, const VoiceParams& params) override;
  void seek(VoiceId voice, double offset) override;
  void stop(VoiceId voice) override;
  void setListener(glm::vec3 position, glm::quat rotation) override;
  void setMasterGain(float gain) override;

  /// Loopback only: mixes the next stereo frames into `interleaved` (left, right, left, ...).
  /// Throws std::logic_error on a device backend.
  void render(std::span<float> interleaved);
  /// OpenAL's own state of a voice: true while its source plays (not held, stopped or ended).
  bool isVoicePlaying(VoiceId voice) const;
  /// Clip buffers uploaded so far.
  std::size_t bufferCount() const;
  /// The OpenAL name of the open device.
  std::string deviceName() const;

  /// An engine position or direction in OpenAL coordinates: (x, y, -z).
  static glm::vec3 toOpenAL(glm::vec3 engineVector);
  /// The OpenAL listener orientation for an engine rotation: "at" (forward) then "up".
  static std::array<float, 6> listenerOrientation(glm::quat rotation);

 private:
  struct Impl;
  explicit OpenALAudioBackend(std::unique_ptr<Impl> impl);

  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
