#pragma once
// The chase music faders: the hunt track and the teddy track share one fade, run every frame.
//
// First matching branch: a catch fades the track out (the hunt track fast when Brekka struck the
// player); Brekka knocked out fades it out (hunt track only); no chase fades it out; a chase fades
// it in to 0.7 and starts it once. A fade-out that reaches 0 stops the source and ends the chase.

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// The shared shape of the two chase music components; acts on its object's own sound source.
class ChaseMusicFader : public engine::Component {
 public:
  static constexpr float kChaseVolume = 0.7f;    ///< where the fade-in stops
  static constexpr float kFadeInRate = 0.2f;     ///< volume per second while a chase runs
  static constexpr float kChaseEndRate = 0.1f;   ///< volume per second once the chase is over
  static constexpr float kCaughtRate = 0.05f;    ///< volume per second after a catch
  static constexpr float kKnockedOutRate = 0.05f;  ///< volume per second after Brekka is knocked out

  bool playerCaught = false;  ///< the player was caught: fade out; set by the end of day
  bool startFade = false;     ///< a chase runs: fade in; set and cleared by the enemy brain
  bool musicOn = false;       ///< the fade-in has reached 0.7
  bool startMusic = false;    ///< the track was started in this chase
  bool stopMusic = false;     ///< kept for the scene; the fade does not read it
  float volume = 0.0f;        ///< kept for the scene; the fade does not read it

  /// Takes the sound source of its own object.
  void awake() override;

 protected:
  /// One frame of the fade; `caughtRate` is the fade-out after a catch and `knockedOut` picks the
  /// knock-out fade-out. Called from the components' update.
  void fadeFrame(float caughtRate, bool knockedOut);

 private:
  void fadeOut(float ratePerSecond);
  void fadeIn();

  engine::Ref<engine::AudioSource> source_;
};

/// The hunt track: fades in while Brekka hunts the player and out when she gives up, catches or
/// strikes the player, or is knocked out.
class fadeUpDownBrekkaHunt : public ChaseMusicFader {
 public:
  static constexpr std::string_view kTypeName = "fadeUpDownBrekkaHunt";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Volume per second of the fade-out after she struck the player, about twenty times the catch's.
  static constexpr float kStrikeRate = 1.05f;

  bool brekkaSmackPlayer = false;  ///< she struck the player; set by the enemy brain
  bool brekkaDead = false;         ///< she is knocked out; set by the enemy brain

  /// Runs the fade with this frame's time.
  void update() override;
};

/// The teddy track: the hunt fade without the knock-out branch and with one catch fade-out rate.
class fadeUpDownTeddyMusic : public ChaseMusicFader {
 public:
  static constexpr std::string_view kTypeName = "fadeUpDownTeddyMusic";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Runs the fade with this frame's time.
  void update() override;
};

}  // namespace brekka
