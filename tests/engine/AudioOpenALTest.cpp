#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/OpenALAudioBackend.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Math.h"
#include "tests/support/FrameDriver.h"

namespace {

using engine::OpenALAudioBackend;
using engine::SoundClip;
using engine::VoiceParams;
using ::testing::HasSubstr;

// OpenAL Soft picks its output drivers once, at its first call: these tests never reach a
// sound card, only the library's "No Output" driver and loopback devices that mix into memory.
const bool kNullOutputOnly = setenv("ALSOFT_DRIVERS", "null", 1) == 0;

constexpr int kRate = 48000;

// One second of a 440 Hz sine at amplitude 0.5, mono float.
SoundClip sine(const std::string& name = "sine", double seconds = 1.0) {
  std::vector<float> samples(static_cast<std::size_t>(kRate * seconds));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = 0.5f * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) / kRate);
  }
  return SoundClip(name, kRate, 1, std::move(samples));
}

// Loudness of the left and right channels over a mixed block.
struct Loudness {
  double left = 0.0;
  double right = 0.0;
};

Loudness loudness(const std::vector<float>& interleaved) {
  Loudness l;
  for (std::size_t i = 0; i + 1 < interleaved.size(); i += 2) {
    l.left += interleaved[i] * interleaved[i];
    l.right += interleaved[i + 1] * interleaved[i + 1];
  }
  const double frames = static_cast<double>(interleaved.size() / 2);
  return {std::sqrt(l.left / frames), std::sqrt(l.right / frames)};
}

// A loopback backend, mixed a tenth of a second at a time.
struct Loopback {
  Loopback() {
    std::string error;
    backend = OpenALAudioBackend::openLoopback(kRate, error);
    EXPECT_NE(backend, nullptr) << error;
  }
  // The next tenth of a second.
  Loudness mixNow() {
    std::vector<float> block(kRate / 10 * 2);
    backend->render(block);
    return loudness(block);
  }
  // The tenth after the next, once gain changes have settled.
  Loudness mix() {
    mixNow();
    return mixNow();
  }
  std::unique_ptr<OpenALAudioBackend> backend;
};

VoiceParams at(glm::vec3 position, float blend = 1.0f) {
  VoiceParams p;
  p.position = position;
  p.spatialBlend = blend;
  p.loop = true;
  return p;
}

TEST(OpenALAudio, EngineCoordinatesCrossToOpenALByNegatingZ) {
  EXPECT_EQ(OpenALAudioBackend::toOpenAL({1, 2, 3}), glm::vec3(1, 2, -3));
  EXPECT_EQ(OpenALAudioBackend::toOpenAL({-4, 0, -5}), glm::vec3(-4, 0, 5));

  struct Case {
    glm::vec3 euler;
    glm::vec3 at;
    glm::vec3 up;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, -1}, {0, 1, 0}},    // facing engine +z is OpenAL's default -z
      {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},    // a positive yaw turns toward +x
      {{0, 180, 0}, {0, 0, 1}, {0, 1, 0}},
      {{-90, 0, 0}, {0, 1, 0}, {0, 0, 1}},   // looking up, the head's top faces back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.euler.x << " " << c.euler.y << " " << c.euler.z);
    const auto o = OpenALAudioBackend::listenerOrientation(engine::fromEuler(c.euler));
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(o[i], c.at[i], 1e-6);
      EXPECT_NEAR(o[3 + i], c.up[i], 1e-6);
    }
  }
}

TEST(OpenALAudio, AMissingDeviceIsAnErrorToFallBackFrom) {
  ASSERT_TRUE(kNullOutputOnly);
  std::string error;
  // The search for the device keeps the libraries quiet, and stderr works again afterwards.
  testing::internal::CaptureStderr();
  EXPECT_EQ(OpenALAudioBackend::open("Brekka test: no such device", error), nullptr);
  std::fprintf(stderr, "after the search\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "after the search\n");
  EXPECT_EQ(error, "no sound device \"Brekka test: no such device\" to play on");
}

TEST(OpenALAudio, PlaysThroughOpenALSoftsNullOutput) {
  std::string error;
  auto backend = OpenALAudioBackend::open("", error);
  ASSERT_NE(backend, nullptr) << error;
  EXPECT_EQ(backend->deviceName(), "No Output");
  const SoundClip clip = sine();
  const auto voice = backend->play(clip, at({1, 0, 2}), {});
  EXPECT_TRUE(backend->isVoicePlaying(voice));
  VoiceParams held = at({1, 0, 2});
  held.paused = true;
  backend->update(voice, held);
  EXPECT_FALSE(backend->isVoicePlaying(voice));
  backend->update(voice, at({1, 0, 2}));
  EXPECT_TRUE(backend->isVoicePlaying(voice));
  backend->stop(voice);
  EXPECT_FALSE(backend->isVoicePlaying(voice));
}

// Which way each case is heard; the relations below carry the levels.
enum class Side { Left, Right, Centre };

TEST(OpenALAudio, LoopbackMixesPanAndDistanceInEngineCoordinates) {
  Loopback loop;
  const SoundClip clip = sine();
  struct Case {
    float listenerYaw;
    glm::vec3 source;
    float blend;
    Side side;
  };
  const Case cases[] = {
      {0, {2, 0, 0}, 1, Side::Right},   {0, {-2, 0, 0}, 1, Side::Left},
      {0, {0, 0, 2}, 1, Side::Centre},  {180, {2, 0, 0}, 1, Side::Left},
      {90, {0, 0, -2}, 1, Side::Right}, {90, {0, 0, 2}, 1, Side::Left},
      {0, {10, 0, 0}, 0, Side::Centre},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "yaw " << c.listenerYaw << ", source " << c.source.x << " " << c.source.z
                                    << ", blend " << c.blend);
    loop.backend->setListener({0, 0, 0}, engine::fromEuler({0, c.listenerYaw, 0}));
    const auto voice = loop.backend->play(clip, at(c.source, c.blend), {});
    const Loudness l = loop.mix();
    loop.backend->stop(voice);
    switch (c.side) {
      case Side::Right: EXPECT_LT(l.left, 0.01 * l.right); break;
      case Side::Left: EXPECT_LT(l.right, 0.01 * l.left); break;
      case Side::Centre: EXPECT_NEAR(l.left, l.right, 1e-4); break;
    }
    EXPECT_GT(l.left + l.right, 0.1);
  }

  // Twice as far is half as loud; a flat voice is as loud as one within a metre ahead.
  loop.backend->setListener({0, 0, 0}, engine::fromEuler({0, 0, 0}));
  auto levelAt = [&](glm::vec3 position, float blend) {
    const auto voice = loop.backend->play(clip, at(position, blend), {});
    const Loudness l = loop.mix();
    loop.backend->stop(voice);
    return l.left + l.right;
  };
  EXPECT_NEAR(levelAt({4, 0, 0}, 1) / levelAt({2, 0, 0}, 1), 0.5, 0.005);
  EXPECT_NEAR(levelAt({10, 0, 0}, 0), levelAt({0, 0, 1}, 1), 1e-4);
}

TEST(OpenALAudio, LoopbackFollowsVolumeMasterGainHoldAndTheClipsEnd) {
  Loopback loop;
  const SoundClip clip = sine();
  const auto voice = loop.backend->play(clip, at({0, 0, 1}), {});
  const double full = loop.mix().left;
  VoiceParams params = at({0, 0, 1});
  params.volume = 0.5f;
  loop.backend->update(voice, params);
  EXPECT_NEAR(loop.mix().left / full, 0.5, 0.005);
  loop.backend->setMasterGain(0.5f);
  EXPECT_NEAR(loop.mix().left / full, 0.25, 0.005);
  loop.backend->setMasterGain(0.0f);
  EXPECT_EQ(loop.mix().left, 0.0);
  loop.backend->setMasterGain(1.0f);
  params.paused = true;
  loop.backend->update(voice, params);
  EXPECT_EQ(loop.mix().left, 0.0);
  loop.backend->stop(voice);

  const SoundClip blip = sine("blip", 0.05);
  VoiceParams once = at({0, 0, 1});
  once.loop = false;
  const auto first = loop.backend->play(blip, once, {});
  const auto second = loop.backend->play(blip, once, {});
  EXPECT_EQ(loop.backend->bufferCount(), 2u);  // one per clip, however many voices
  loop.mix();
  EXPECT_FALSE(loop.backend->isVoicePlaying(first));
  loop.backend->update(first, once);  // an ended voice is not started again
  loop.backend->update(second, once);
  EXPECT_EQ(loop.mixNow().left, 0.0);
}

TEST(OpenALAudio, TheEngineFrameDrivesTheOpenALMix) {
  testing_support::FrameDriver driver(50.0);  // 960 mixed frames per engine frame
  Loopback loop;
  OpenALAudioBackend* backend = loop.backend.get();
  auto& world = driver.engine().addSystem<engine::AudioWorld>(std::move(loop.backend));
  const SoundClip clip = sine();
  auto& camera = driver.scene().create("camera");
  camera.transform().setEulerAngles({0, 90, 0});  // facing +x: -z is on the right
  camera.addComponent<engine::AudioListener>();
  auto& radio = driver.scene().create("radio");
  radio.transform().setPosition({0, 0, -3});
  auto& source = radio.addComponent<engine::AudioSource>();
  source.clip = &clip;
  source.loop = true;
  source.setSpatialBlend(1.0f);
  source.play();
  auto frameMix = [&](int frames) {
    std::vector<float> block(kRate / 50 * 2);
    for (int i = 0; i < frames; ++i) {
      driver.step();
      backend->render(block);
    }
    return loudness(block);
  };
  Loudness l = frameMix(10);
  EXPECT_GT(l.right, 0.05);
  EXPECT_LT(l.left, 0.01 * l.right);

  radio.transform().setPosition({0, 0, 3});
  l = frameMix(10);
  EXPECT_GT(l.left, 0.05);
  EXPECT_LT(l.right, 0.01 * l.left);

  world.setPaused(true);
  l = frameMix(10);
  EXPECT_EQ(l.left + l.right, 0.0);
}

}  // namespace
