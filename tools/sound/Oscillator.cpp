/*
 * Reads a waveform at a running phase and then advances that phase, so pitch may change with each
 * sample and the wave stays unbroken.
 */
#include "tools/sound/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sound/Buffer.h"

namespace soundgen {
namespace {

// The polyBLEP correction at a jump of the waveform: t is the phase, dt the phase step.
double blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

float Oscillator::next(double hz) {
  // At half a cycle per sample at most, one subtraction below is enough to wrap the phase.
  const double dt = std::clamp(hz / kSampleRate, 0.0, 0.5);
  const double t = phase_;
  double y = 0.0;
  switch (wave_) {
    case Wave::Sine: y = std::sin(2.0 * std::numbers::pi * t); break;
    case Wave::Saw: y = 2.0 * t - 1.0 - blep(t, dt); break;
    case Wave::Square:
      y = (t < 0.5 ? 1.0 : -1.0) + blep(t, dt) - blep(std::fmod(t + 0.5, 1.0), dt);
      break;
    case Wave::Triangle: y = 1.0 - 4.0 * std::abs(t - 0.5); break;
  }
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return static_cast<float>(y);
}

double noteHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// 100.3 Hz over 2 s is 200.6 cycles, rounded to 201, giving 100.5 Hz; very low tones still get one
// cycle.
double periodicHz(double hz, double loopSeconds) {
  return std::max(1.0, std::round(hz * loopSeconds)) / loopSeconds;
}

}  // namespace soundgen
