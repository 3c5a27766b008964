#pragma once
// The pieces most sounds are built from: noise, body blows, struck resonant objects (modal
// synthesis: each mode a decaying sine), wooden or metal creaks (stick-slip pulses ringing
// resonances) and clothes rustling.

#include <vector>

#include "engine/core/Random.h"
#include "tools/sound/Buffer.h"
#include "tools/sound/Filter.h"
#include "tools/sound/Oscillator.h"

namespace soundgen {

/// One resonance of a struck object.
struct Mode {
  double hz;     ///< frequency
  float gain;    ///< relative loudness
  double decay;  ///< seconds for the ring to fall to 1/e
};

/// White noise `seconds` long; a loop buffer when `loop`.
Buffer noise(engine::Random& random, double seconds, bool loop = false);

/// A blow on a body: a sine that falls from `hz` toward `hz * drop` as it fades with time
/// constant `decay` seconds.
Buffer thump(double hz, double drop, double decay);

/// White noise with a struck envelope (`attack`, `decay` seconds) through one filter.
Buffer burst(engine::Random& random, double attack, double decay, Biquad::Kind kind, float hz, float q);

/// `excitation` ringing every mode (a bank of resonators), `tail` seconds longer than it.
Buffer ring(const Buffer& excitation, const std::vector<Mode>& modes, double tail);

/// An object struck once: its modes rung by a short click.
Buffer strike(engine::Random& random, const std::vector<Mode>& modes, double seconds);

/// A creak `seconds` long: slip pulses at `rate(t)` Hz (with a little jitter) ringing
/// band-pass resonances of quality `q`, faded in and out.
Buffer creak(engine::Random& random, double seconds, const Curve& rate, const std::vector<float>& resonances, float q);

/// Clothes moving `seconds` long: bright noise crackling in uneven little grains, in at once
/// and dying away.
Buffer rustle(engine::Random& random, double seconds);

/// Steel struck once at `hz`: a plate's inharmonic modes, ringing for about `decay` seconds.
Buffer clack(engine::Random& random, double hz, double decay);

/// Something heavy meeting metal: a low blow with the metal's dull ring over it.
Buffer clunk(engine::Random& random, double hz, double decay);

/// `ticks` little sharp ticks of noise in a band at about `hz`, scattered over `seconds`,
/// thinning and fading out: sparks jumping, or shards skittering.
Buffer crackle(engine::Random& random, double seconds, int ticks, float hz);

/// A hinge turning slowly, `seconds` long, its slip rate rising from `rate` and settling; the
/// pitch of its groan set by `resonances`.
Buffer hinge(engine::Random& random, double seconds, float rate, const std::vector<float>& resonances, float q);

/// Multiplies every sample by `gain(t)`, t in seconds.
void shape(Buffer& buffer, const Curve& gain);

/// A voice of `wave` `seconds` long whose pitch follows `hz(t)`, swelling in over `attack` and
/// out over `release` seconds: cries, screeches and caws.
Buffer sweep(Oscillator::Wave wave, double seconds, const Curve& hz, double attack, double release);

/// Normalizes `part` to `level` and adds it to `out` at `at` seconds.
void layer(Buffer& out, Buffer part, float level, double at = 0.0);

}  // namespace soundgen
