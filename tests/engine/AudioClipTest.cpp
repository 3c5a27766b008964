/*
 * Writes small sound files with libsndfile, loads them through the engine and compares the clip
 * with what was written. Files that cannot be used must give a null clip and an error text naming
 * the file and the reason. Clips built directly from samples are checked too; there a bad argument
 * throws instead. The fixture gives each file test its own folder, and its write helpers must run
 * before the load they serve.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundFile.h"

namespace {

namespace fs = std::filesystem;
using engine::SoundClip;
using ::testing::HasSubstr;

// A fresh temporary folder for the sound files a test writes, removed afterwards.
class SoundFiles : public ::testing::Test {
 protected:
  // Two random numbers in the name keep test processes that run side by side out of each other's
  // folder.
  SoundFiles() {
    std::random_device seed;
    folder_ = fs::temp_directory_path() / ("brekka-audio-" + std::to_string(seed()) + std::to_string(seed()));
    fs::create_directories(folder_);
  }
  ~SoundFiles() override {
    // With an error code remove_all reports failure instead of throwing, and an exception leaving
    // a destructor would end the program.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  fs::path path(const std::string& name) const { return folder_ / name; }

  // Writes `frames` frames of a sine (or silence) with libsndfile; returns the samples written.
  std::vector<float> writeSound(const fs::path& file, int format, int rate, int channels, sf_count_t frames,
                                bool silent = false) const {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    // For writing, libsndfile reads the rate, channels and format from info, so they must be set
    // before this call.
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    // ASSERT_NE cannot be used in a function that returns a value, so a failed open is recorded
    // here and the writing is skipped below.
    EXPECT_NE(out, nullptr) << sf_strerror(nullptr);
    std::vector<float> samples(static_cast<std::size_t>(frames * channels));
    for (std::size_t i = 0; i < samples.size() && !silent; ++i) {
      // Samples are interleaved: i / channels is the frame and i % channels the channel. Each
      // channel is shifted by one radian, so swapped channels would not compare equal. For silence
      // the loop is skipped and the zeros stay.
      samples[i] = 0.5f * std::sin(static_cast<float>(i / channels) * 0.05f + static_cast<float>(i % channels));
    }
    if (out) {
      // This call counts frames, not samples: 100 frames of six channels are 600 floats.
      EXPECT_EQ(sf_writef_float(out, samples.data(), frames), frames);
      sf_close(out);
    }
    return samples;
  }

  void writeBytes(const fs::path& file, const std::string& bytes) const {
    std::ofstream(file, std::ios::binary) << bytes;
  }

 private:
  fs::path folder_;
};

// Brings both sample kinds to floats for comparison. Dividing by 32768 maps the 16-bit range to -1
// up to just below 1, so 16384 becomes 0.5.
std::vector<float> asFloats(const SoundClip::Samples& samples) {
  if (const auto* f = std::get_if<std::vector<float>>(&samples)) return *f;
  std::vector<float> out;
  for (std::int16_t s : std::get<std::vector<std::int16_t>>(samples)) out.push_back(s / 32768.0f);
  return out;
}

TEST_F(SoundFiles, LoadsFilesWrittenWithLibsndfile) {
  struct Case {
    const char* file;
    int format;
    int rate;
    int channels;
    sf_count_t frames;
    bool sixteenBit;  // kept as 16-bit samples
    float tolerance;  // of the decoded samples against those written
  };
  // The tolerance follows the format: a 16-bit step is about 0.00003, float samples must come back
  // unchanged, and Vorbis is lossy. Only the 16-bit file stays 16-bit; the other two become
  // floats.
  const Case cases[] = {
      {"mono16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 11025, true, 1e-4f},
      {"stereo_float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, 24000, false, 0.0f},
      {"stereo.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, 44100, false, 0.05f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::vector<float> written = writeSound(path(c.file), c.format, c.rate, c.channels, c.frames);
    std::string error;
    auto clip = engine::loadSound(path(c.file), error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->name(), fs::path(c.file).stem().string());
    EXPECT_EQ(clip->kind(), "sound");
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->sampleRate(), c.rate);
    EXPECT_EQ(clip->frames(), static_cast<std::size_t>(c.frames));
    EXPECT_DOUBLE_EQ(clip->length(), static_cast<double>(c.frames) / c.rate);
    EXPECT_EQ(std::holds_alternative<std::vector<std::int16_t>>(clip->samples()), c.sixteenBit);
    const std::vector<float> decoded = asFloats(clip->samples());
    // Must stop the test on a mismatch, because the loop below indexes both vectors with one
    // counter.
    ASSERT_EQ(decoded.size(), written.size());
    float worst = 0.0f;
    // Keeping only the largest difference gives one failure per file instead of one per sample.
    for (std::size_t i = 0; i < decoded.size(); ++i) worst = std::max(worst, std::abs(decoded[i] - written[i]));
    EXPECT_LE(worst, c.tolerance);
  }
}

TEST_F(SoundFiles, ANameGivenByTheLoaderReplacesTheFileStem) {
  writeSound(path("door.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, 800);
  std::string error;
  auto clip = engine::loadSound(path("door.wav"), error, "sounds/door.wav");
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_EQ(clip->name(), "sounds/door.wav");
}

TEST_F(SoundFiles, UnreadableFilesGiveTheFileAndWhatIsWrong) {
  writeBytes(path("garbage.wav"), "this is not a sound file, only some words in a row");
  SF_INFO info{};
  // Opens the file directly to learn the library's own message, so the test does not depend on its
  // wording. With a null handle sf_strerror describes the last failed open, so it has to be read
  // before any other open.
  ASSERT_EQ(sf_open(path("garbage.wav").c_str(), SFM_READ, &info), nullptr);
  const std::string libraryMessage = sf_strerror(nullptr);
  const std::pair<const char*, std::string> cases[] = {
      {"missing.wav", "does not exist"},
      {"garbage.wav", libraryMessage},
  };
  for (const auto& [name, message] : cases) {
    SCOPED_TRACE(name);
    std::string error;
    EXPECT_EQ(engine::loadSound(path(name), error), nullptr);
    EXPECT_THAT(error, HasSubstr(path(name).string()));
    EXPECT_THAT(error, HasSubstr(message));
  }
}

TEST_F(SoundFiles, EmptyHugeAndOddFilesAreRefused) {
  writeBytes(path("empty.wav"), "");
  writeSound(path("no_frames.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, 0);
  writeSound(path("six.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 6, 100);
  // One u-law byte decodes to a 4-byte float: just over the limit, from a 16 MiB file.
  const sf_count_t tooMany = static_cast<sf_count_t>(SoundClip::kMaxSampleBytes / sizeof(float)) + 1;
  writeSound(path("huge.wav"), SF_FORMAT_WAV | SF_FORMAT_ULAW, 8000, 1, tooMany, true);
  struct Case {
    const char* file;
    const char* says;
  };
  const Case cases[] = {
      {"empty.wav", "is empty"},
      {"no_frames.wav", "holds no samples"},
      {"six.wav", "has 6 channels"},
      {"huge.wav", "more than 64 MiB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string error;
    EXPECT_EQ(engine::loadSound(path(c.file), error), nullptr);
    EXPECT_THAT(error, HasSubstr(path(c.file).string()));
    EXPECT_THAT(error, HasSubstr(c.says));
  }
}

TEST(SoundClip, ClipsMadeInCodeHaveALengthAndAreChecked) {
  // 3000 samples in two channels are 1500 frames, 1.5 s at 1000 Hz, and 6000 bytes at two bytes
  // each.
  SoundClip stereo("made", 1000, 2, std::vector<std::int16_t>(3000, 7));
  EXPECT_EQ(stereo.frames(), 1500u);
  EXPECT_DOUBLE_EQ(stereo.length(), 1.5);
  EXPECT_EQ(stereo.sampleBytes(), 6000u);
  SoundClip other("made", 1000, 1, std::vector<float>(10, 0.0f));
  // The names are equal, so the id is what tells the two clips apart.
  EXPECT_NE(stereo.id(), other.id());

  struct Case {
    int rate;
    int channels;
    SoundClip::Samples samples;
    const char* says;
  };
  // Each case breaks one rule. 31 samples in two channels leave half a frame over, and the last
  // case is a single 16-bit sample past the limit.
  const Case cases[] = {
      {1000, 3, std::vector<float>(30, 0.0f), "has 3 channels"},
      {0, 1, std::vector<float>(30, 0.0f), "sample rate 0 Hz"},
      {1000, 1, std::vector<float>{}, "has no samples"},
      {1000, 2, std::vector<float>(31, 0.0f), "not whole frames"},
      {1000, 1, std::vector<std::int16_t>(SoundClip::kMaxSampleBytes / 2 + 1, 0), "the limit is"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    try {
      SoundClip bad("bad one", c.rate, c.channels, c.samples);
      // Reached only when the constructor accepts the bad input.
      ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
      EXPECT_THAT(e.what(), HasSubstr("sound \"bad one\""));
      EXPECT_THAT(e.what(), HasSubstr(c.says));
    }
  }
}

}  // namespace
