#pragma once
// Oscillators: a phase that runs at a frequency given sample by sample, read as a waveform.
// Saw and square are smoothed at their jumps (polyBLEP), so high notes do not alias harshly.

namespace soundgen {

/// One oscillator; its phase runs 0..1.
class Oscillator {
 public:
  enum class Wave { Sine, Saw, Square, Triangle };

  explicit Oscillator(Wave wave, double phase = 0.0) : wave_(wave), phase_(phase) {}

  /// The next sample (-1..1) at `hz`.
  float next(double hz);

 private:
  Wave wave_;
  double phase_;
};

/// The frequency of a MIDI note number in Hz (69 is A at 440 Hz).
double noteHz(double note);

/// `hz` moved to the nearest frequency with a whole number of cycles in `loopSeconds`, so a
/// tone that runs the whole loop meets itself at the seam.
double periodicHz(double hz, double loopSeconds);

}  // namespace soundgen
