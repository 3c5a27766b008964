#pragma once
// A mono buffer of float samples that the sound recipes draw into.
//
// A loop buffer is circular: what is mixed past its end wraps to its start, and the filters run
// over it as a ring (see Filter.h), so the last sample runs straight on into the first and the
// sound repeats without a seam.

#include <cstddef>
#include <vector>

namespace soundgen {

/// Samples per second of every generated sound, in Hz.
inline constexpr int kSampleRate = 44100;

/// Mono samples, nominally -1..1, at kSampleRate.
class Buffer {
 public:
  /// A silent buffer `seconds` long (at least one sample); `loop` makes it circular.
  explicit Buffer(double seconds, bool loop = false);

  std::size_t size() const { return samples_.size(); }
  bool loop() const { return loop_; }
  /// Length in seconds.
  double seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }
  /// Time of sample `i` in seconds.
  static double time(std::size_t i) { return static_cast<double>(i) / kSampleRate; }

  float& operator[](std::size_t i) { return samples_[i]; }
  float operator[](std::size_t i) const { return samples_[i]; }
  const std::vector<float>& samples() const { return samples_; }

  /// Adds `part` times `gain` from `at` seconds on; a loop wraps what runs past its end, a
  /// one-shot drops it.
  void mix(const Buffer& part, double at, float gain = 1.0f);
  /// Multiplies every sample by `gain`.
  void scale(float gain);
  /// The largest absolute sample.
  float peak() const;
  /// Scales the buffer so its loudest sample is `level` (nothing for a silent buffer).
  void normalize(float level);

 private:
  std::vector<float> samples_;
  bool loop_;
};

}  // namespace soundgen
