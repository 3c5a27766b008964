#pragma once
// A sound clip: decoded samples in memory, shared by every source that plays it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

/// Interleaved samples of a mono or stereo sound, as float (-1..1) or 16-bit integers.
class SoundClip : public Asset {
 public:
  static constexpr std::string_view kKind = "sound";
  /// Largest amount of sample data one clip may hold, in bytes (files and code alike).
  static constexpr std::size_t kMaxSampleBytes = std::size_t{64} << 20;
  static constexpr int kMinSampleRate = 1;
  static constexpr int kMaxSampleRate = 192000;

  using Samples = std::variant<std::vector<float>, std::vector<std::int16_t>>;

  /// Makes a clip from interleaved samples (the sound generator and tests build clips so).
  /// Throws std::invalid_argument, naming the clip, for no samples, a channel count other
  /// than 1 or 2, a sample count that is not a whole number of frames, a sample rate outside
  /// 1..192000 Hz, or more than kMaxSampleBytes of samples.
  SoundClip(std::string name, int sampleRate, int channels, Samples samples);
  SoundClip(const SoundClip&) = delete;
  SoundClip& operator=(const SoundClip&) = delete;

  std::string_view kind() const override { return kKind; }

  /// Frames per second of the samples, in Hz.
  int sampleRate() const { return sampleRate_; }
  /// 1 (mono) or 2 (stereo, left first).
  int channels() const { return channels_; }
  /// Sample frames (one sample per channel each).
  std::size_t frames() const { return frames_; }
  /// Playing time at pitch 1, in seconds.
  double length() const { return static_cast<double>(frames_) / sampleRate_; }
  const Samples& samples() const { return samples_; }
  /// Bytes of sample data.
  std::size_t sampleBytes() const;
  /// Unique for the life of the process: backends key what they upload by it, never by address.
  std::uint64_t id() const { return id_; }

 private:
  int sampleRate_;
  int channels_;
  std::size_t frames_ = 0;
  Samples samples_;
  std::uint64_t id_;
};

}  // namespace engine
