#pragma once
// The particle emitter: makes particles at a rate while it plays with emission on; each lives a
// fixed time. Headless it keeps only their birth times, so the count rises while emitting and
// drains after stop() as the particles run out their lives; the drawing backend shows them.

#include <deque>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

/// Emits particles from its object; added to scene objects under the "particles" block.
class ParticleEmitter : public Component {
 public:
  static constexpr std::string_view kTypeName = "ParticleEmitter";
  std::string_view typeName() const override { return kTypeName; }

  /// The emission switch: particles are made only while it is on and the emitter plays.
  bool emission = true;
  /// Particles per second of game time while emitting, 0 or more.
  float rate = 10.0f;
  /// Seconds each particle lives, above 0.
  float lifetime = 1.0f;
  /// Most particles alive at once, 0 or more; at the cap no new ones are made.
  int maxParticles = 1000;
  /// Starts playing when the component starts.
  bool playOnStart = true;

  /// Starts emitting (with emission on).
  void play();
  /// Stops emitting; live particles run out their lifetime.
  void stop();
  /// True between play() and stop().
  bool isPlaying() const { return playing_; }
  /// True while new particles are being made: playing with emission on.
  bool isEmitting() const { return playing_ && emission; }
  /// Particles alive now.
  int particleCount() const { return static_cast<int>(births_.size()); }

  /// Plays when playOnStart is set.
  void start() override;
  /// Ages the particles by scaled frame time and makes new ones at the rate while emitting.
  void update() override;

 private:
  bool playing_ = false;
  double clock_ = 0.0;    // seconds of game time this emitter has run
  double pending_ = 0.0;  // fraction of a particle owed by the rate
  std::deque<double> births_;
};

}  // namespace engine
