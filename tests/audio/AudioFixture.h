#pragma once
// The audio components' fixture: a real engine with an audio world on the recording backend,
// clips of a given length, sound sources on objects, and a capture of log lines.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundClip.h"
#include "tests/support/AudioRig.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"

namespace audio_fixture {

inline constexpr double kFps = 60.0;
inline constexpr std::uint64_t kSeed = 7;

/// Log lines captured while it lives; the audio tests ask whether some line holds all pieces.
struct LogCapture : testing_support::LogCapture {
  bool has(std::initializer_list<std::string_view> pieces) const { return count(pieces) > 0; }
};

/// A real engine at 60 frames a second with an audio world that records every voice.
struct AudioRig : testing_support::AudioRig {
  AudioRig() : testing_support::AudioRig(kFps, kSeed) {}

  /// A silent mono clip of `seconds`, kept in the engine's asset library.
  const engine::SoundClip& clip(const std::string& name, double seconds = 1.0) {
    const auto frames = static_cast<std::size_t>(seconds * 1000.0);
    auto made = std::make_unique<engine::SoundClip>(name, 1000, 1, std::vector<float>(frames, 0.0f));
    return static_cast<const engine::SoundClip&>(driver.engine().assets().add(std::move(made)));
  }

  /// An object with a sound source (not started on enable) at `volume`, playing `clip` when asked.
  engine::AudioSource& sourceOn(engine::SceneObject& object, float volume, const engine::SoundClip* clip = nullptr) {
    auto& source = object.addComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.clip = clip;
    source.setVolume(volume);
    return source;
  }

  /// The voices not yet stopped whose clip has this name.
  std::vector<const engine::NullAudioBackend::Voice*> playing(const std::string& clipName) const {
    std::vector<const engine::NullAudioBackend::Voice*> found;
    for (const auto* voice : backend->playing()) {
      if (voice->clipName == clipName) found.push_back(voice);
    }
    return found;
  }
  /// How many voices of this clip were ever started.
  int started(const std::string& clipName) const {
    return testing_support::voicesStarted(*backend, clipName);
  }
};

}  // namespace audio_fixture
