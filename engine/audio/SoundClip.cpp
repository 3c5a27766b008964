/*
 * Checks a clip's samples once, in the constructor, so that code holding a SoundClip can rely on
 * one or two channels, at least one frame and no partial frame. Each clip also gets a process-wide
 * id that stays unique after the clip is gone.
 */
#include "engine/audio/SoundClip.h"

#include <atomic>
#include <stdexcept>

namespace engine {
namespace {

// Atomic, so clips made on different threads cannot share an id. A clip refused by the constructor
// has already used one, which only leaves a gap.
std::uint64_t nextClipId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

std::size_t sampleCount(const SoundClip::Samples& samples) {
  return std::visit([](const auto& v) { return v.size(); }, samples);
}

std::size_t bytesPerSample(const SoundClip::Samples& samples) {
  return std::holds_alternative<std::vector<float>>(samples) ? sizeof(float) : sizeof(std::int16_t);
}

}  // namespace

SoundClip::SoundClip(std::string name, int sampleRate, int channels, Samples samples)
    : Asset(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      samples_(std::move(samples)),
      id_(nextClipId()) {
  // The parameter has been moved from by now, so the name is read back from the Asset.
  const std::string what = "sound \"" + this->name() + "\": ";
  if (channels_ != 1 && channels_ != 2) {
    throw std::invalid_argument(what + "has " + std::to_string(channels_) +
                                " channels; a sound is mono (1) or stereo (2)");
  }
  if (sampleRate_ < kMinSampleRate || sampleRate_ > kMaxSampleRate) {
    throw std::invalid_argument(what + "sample rate " + std::to_string(sampleRate_) +
                                " Hz is outside 1 to 192000 Hz");
  }
  const std::size_t count = sampleCount(samples_);
  if (count == 0) throw std::invalid_argument(what + "has no samples");
  // The channel check above has ruled out a division by zero. Five stereo samples are refused
  // here, while 88200 make 44100 frames.
  if (count % static_cast<std::size_t>(channels_) != 0) {
    throw std::invalid_argument(what + std::to_string(count) + " samples are not whole frames of " +
                                std::to_string(channels_) + " channels");
  }
  if (sampleBytes() > kMaxSampleBytes) {
    throw std::invalid_argument(what + "holds " + std::to_string(sampleBytes()) +
                                " bytes of samples; the limit is " + std::to_string(kMaxSampleBytes));
  }
  frames_ = count / static_cast<std::size_t>(channels_);
}

std::size_t SoundClip::sampleBytes() const { return sampleCount(samples_) * bytesPerSample(samples_); }

}  // namespace engine
