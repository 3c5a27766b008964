/*
 * Turns a sound file into a SoundClip, or into a null pointer and an error text. Control passes a
 * chain of early exits: open the file, let libsndfile parse the header, check it against the
 * clip's limits, decode, build the clip. The size limit and the choice of reader both depend on
 * keepsSixteenBits, so the check measures the format that is then decoded.
 */
#include "engine/audio/SoundFile.h"

#include <sndfile.h>

#include <memory>
#include <stdexcept>

#include "engine/assets/ContentFile.h"

namespace engine {
namespace {

struct SndFileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndFile = std::unique_ptr<SNDFILE, SndFileCloser>;

bool keepsSixteenBits(const SF_INFO& info) {
  const int subtype = info.format & SF_FORMAT_SUBMASK;
  return subtype == SF_FORMAT_PCM_16 || subtype == SF_FORMAT_PCM_S8 || subtype == SF_FORMAT_PCM_U8;
}

// Reads every frame; a file shorter than its header says keeps what could be read.
template <typename T, typename Read>
std::vector<T> readFrames(SNDFILE* file, const SF_INFO& info, Read read) {
  std::vector<T> samples(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
  const sf_count_t got = read(file, samples.data(), info.frames);
  // A negative count becomes zero, so a failed read yields an empty vector, which loadSound
  // reports as an error.
  samples.resize(static_cast<std::size_t>(got > 0 ? got : 0) * static_cast<std::size_t>(info.channels));
  return samples;
}

// Checks what the header promises before anything is decoded; empty when the file is usable.
std::string headerProblem(const SF_INFO& info) {
  if (info.channels != 1 && info.channels != 2) {
    return "has " + std::to_string(info.channels) + " channels; a sound is mono or stereo";
  }
  if (info.frames <= 0) return "holds no samples";
  const std::size_t bytesPerSample = keepsSixteenBits(info) ? sizeof(std::int16_t) : sizeof(float);
  // Dividing the limit avoids multiplying an untested frame count, which could overflow; the
  // channel check above rules out a zero divisor. For 16-bit stereo, 67108864 / 2 / 2 allows
  // 16777216 frames; for float stereo, half that.
  const auto limitFrames = SoundClip::kMaxSampleBytes / bytesPerSample / static_cast<std::size_t>(info.channels);
  if (static_cast<unsigned long long>(info.frames) > limitFrames) {
    return "decodes to more than " + std::to_string(SoundClip::kMaxSampleBytes >> 20) +
           " MiB of samples, the limit for one sound";
  }
  if (info.samplerate < SoundClip::kMinSampleRate || info.samplerate > SoundClip::kMaxSampleRate) {
    return "has a sample rate of " + std::to_string(info.samplerate) + " Hz, outside 1 to 192000 Hz";
  }
  return {};
}

}  // namespace

std::unique_ptr<SoundClip> loadSound(const std::filesystem::path& path, std::string& error,
                                     std::string name) {
  const std::string where = "sound file \"" + path.string() + "\": ";
  ContentFile content = ContentFile::open(path);
  if (!content.isOpen()) {
    error = where + content.problem();
    return nullptr;
  }
  if (content.size() == 0) {
    error = where + "is empty (0 bytes)";
    return nullptr;
  }
  SF_INFO info{};
  // SF_FALSE leaves the descriptor open when libsndfile closes its handle, so it stays with
  // `content`. `content` is declared first and therefore outlives `file`.
  SndFile file(sf_open_fd(content.descriptor(), SFM_READ, &info, SF_FALSE));
  if (!file) {
    error = where + sf_strerror(nullptr);
    return nullptr;
  }
  if (std::string problem = headerProblem(info); !problem.empty()) {
    error = where + problem;
    return nullptr;
  }
  SoundClip::Samples samples;
  if (keepsSixteenBits(info)) samples = readFrames<std::int16_t>(file.get(), info, sf_readf_short);
  else samples = readFrames<float>(file.get(), info, sf_readf_float);
  if (std::visit([](const auto& v) { return v.empty(); }, samples)) {
    error = where + "no samples could be decoded: " + sf_strerror(file.get());
    return nullptr;
  }
  if (name.empty()) name = path.stem().string();
  try {
    // The constructor checks the samples again and throws; catching that here keeps one way of
    // reporting failure.
    return std::make_unique<SoundClip>(std::move(name), info.samplerate, info.channels, std::move(samples));
  } catch (const std::invalid_argument& e) {
    error = where + e.what();
    return nullptr;
  }
}

}  // namespace engine
