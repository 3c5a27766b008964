#pragma once
// The night ambience: swells to 0.4 at the start of the game, then rises to 0.4 and sinks to
// 0.15 as the player passes the trigger areas of TriggerNightSoundHigh and TriggerNightSoundLow.

#include <cstdint>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Night ambience on its object's own source, run every frame. Of a fade-up and a fade-down both
/// under way, the one asked for last wins, and a fade-down asked for in the same frame as a
/// fade-up wins.
class FadeNightSound : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "FadeNightSound";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  static constexpr float kHighVolume = 0.4f;   ///< the level of fade-ups and of the swell
  static constexpr float kLowVolume = 0.15f;   ///< the level of fade-downs
  static constexpr float kFadeRate = 0.4f;     ///< volume per second of fade-ups and fade-downs
  static constexpr float kSwellRate = 0.05f;   ///< volume per second of the game-start swell

  const engine::SoundClip* nightSound = nullptr;  ///< the ambience (the scene puts it on the source)
  float volume = 0.0f;      ///< kept for the scene; the fade does not read it
  bool fading = false;      ///< kept for the scene; the fade does not read it
  bool soundLow = false;    ///< a fade-down to 0.15 is under way
  bool soundHigh = false;   ///< a fade-up to 0.4 is under way
  bool gameStart = false;   ///< the game-start swell to 0.4 is under way

  /// Asks for a fade-up to 0.4; called by TriggerNightSoundHigh.
  void fadeUp();
  /// Asks for a fade-down to 0.15; called by TriggerNightSoundLow.
  void fadeDown();
  /// Stops the source.
  void stopAudio();

  /// Takes the sound source of its own object.
  void awake() override;
  /// Begins the game-start swell.
  void start() override;
  /// Fade-up, fade-down, the settling of both requests, then the swell.
  void update() override;

 private:
  void riseOnRequest(float seconds);
  void sinkOnRequest(float seconds);
  void settleRequests();
  void swellAtGameStart(float seconds);

  engine::Ref<engine::AudioSource> source_;
  std::uint64_t highAskedFrame_ = 0;  // the frame of the last fadeUp call
  std::uint64_t lowAskedFrame_ = 0;   // the frame of the last fadeDown call
};

}  // namespace brekka
