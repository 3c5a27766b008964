#pragma once
// Test fixture: a real engine with an audio world on the recording backend, and test clips.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundClip.h"
#include "tests/support/FrameDriver.h"

namespace testing_support {

/// An engine at `fps` frames a second whose audio world plays on a NullAudioBackend.
struct AudioRig {
  explicit AudioRig(double fps = 60.0, std::uint64_t seed = 1) : driver(fps, seed) {
    auto recording = std::make_unique<engine::NullAudioBackend>();
    backend = recording.get();
    world = &driver.engine().addSystem<engine::AudioWorld>(std::move(recording));
  }
  engine::Scene& scene() { return driver.scene(); }
  /// The engine's scaled time in seconds.
  double now() { return driver.engine().time().time; }
  /// A new object `name` with an AudioSource on `clip` (not yet playing).
  engine::AudioSource& source(const std::string& name, const engine::SoundClip& clip) {
    auto& s = scene().create(name).addComponent<engine::AudioSource>();
    s.clip = &clip;
    return s;
  }
  /// The one voice that plays; fails the test when there is not exactly one.
  const engine::NullAudioBackend::Voice& onlyVoice() const {
    auto playing = backend->playing();
    EXPECT_EQ(playing.size(), 1u);
    static const engine::NullAudioBackend::Voice none;
    return playing.empty() ? none : *playing.front();
  }

  FrameDriver driver;
  engine::NullAudioBackend* backend = nullptr;
  engine::AudioWorld* world = nullptr;
};

/// How many voices of the clip named `clipName` the backend was ever asked to start.
inline int voicesStarted(const engine::NullAudioBackend& backend, const std::string& clipName) {
  return static_cast<int>(backend.startedCount(clipName));
}

/// A mono clip of `seconds` at 1000 Hz, so lengths are exact to the millisecond.
inline engine::SoundClip clipOf(double seconds, const std::string& name = "tone") {
  const auto samples = static_cast<std::size_t>(std::lround(seconds * 1000));
  return engine::SoundClip(name, 1000, 1, std::vector<float>(samples, 0.1f));
}

}  // namespace testing_support
