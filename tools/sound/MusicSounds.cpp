// Music beds: a calm minor drone with slow chords, a tense pulsing hunt and the teddy's music
// box lullaby. Notes are events on a loop buffer (a note that runs past the end wraps to the
// start); the drones have a whole number of cycles per loop.

#include <cmath>
#include <numbers>

#include "tools/sound/Envelope.h"
#include "tools/sound/Oscillator.h"
#include "tools/sound/Pieces.h"
#include "tools/sound/SoundBank.h"

namespace soundgen {
namespace {

using Kind = Biquad::Kind;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A soft string-like pad note: three detuned saws, darkened, swelling in and out.
Buffer padNote(double note, double seconds, double attack, double release, float brightness) {
  Buffer out(seconds);
  for (double detune : {-0.07, 0.0, 0.07}) {
    Oscillator saw(Oscillator::Wave::Saw, 0.3 + detune);
    const double hz = noteHz(note + detune);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] += saw.next(hz);
  }
  filter(out, Kind::LowPass, brightness, 0.7f);
  shape(out, [=](double t) { return swell(t, seconds, attack, release); });
  return out;
}

// A music-box tine: a bright, slightly inharmonic ping that rings for a while.
Buffer tine(engine::Random& r, double note, double decay) {
  const double f = noteHz(note);
  return strike(r, {{f, 1.0f, decay}, {f * 3.01, 0.3f, decay * 0.4}, {f * 5.98, 0.12f, decay * 0.2}}, decay * 5.0);
}

// A drone on `notes` that lasts the whole loop.
Buffer drone(double seconds, const std::vector<double>& notes) {
  Buffer out(seconds, true);
  for (double note : notes) {
    const double f = periodicHz(noteHz(note), seconds);
    const double wobble = periodicHz(0.25, seconds);
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = Buffer::time(i);
      out[i] += static_cast<float>(std::sin(kTwoPi * f * t) * (0.8 + 0.2 * std::sin(kTwoPi * wobble * t)));
    }
  }
  return out;
}

// D minor, four chords of four seconds over a low D, and a few far-off tines.
Buffer musicCalm(engine::Random& r) {
  const double L = 16.0;
  Buffer out(L, true);
  const std::vector<std::vector<double>> chords{{50, 53, 57}, {46, 50, 53}, {43, 46, 50}, {45, 49, 52}};
  for (std::size_t c = 0; c < chords.size(); ++c) {
    for (double note : chords[c]) layer(out, padNote(note, 5.5, 1.8, 2.2, 900.0f), 0.22f, 4.0 * c);
  }
  layer(out, drone(L, {38, 26}), 0.3f);
  for (auto [at, note] : {std::pair{1.0, 74.0}, {5.5, 72.0}, {9.0, 70.0}, {13.5, 69.0}}) {
    layer(out, tine(r, note, 0.9), 0.12f, at);
  }
  return out;
}

// A plucked bass note: a saw whose brightness snaps shut.
Buffer pluck(double note, double seconds) {
  Buffer out(seconds);
  Oscillator saw(Oscillator::Wave::Saw);
  const double hz = noteHz(note);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = saw.next(hz) * hit(Buffer::time(i), 0.003, seconds * 0.4);
  filter(out, Kind::LowPass, [](double t) { return static_cast<float>(200.0 + 1800.0 * std::exp(-t / 0.08)); }, 2.0f);
  return out;
}

// 120 beats a minute: a driving low ostinato, a drum on every beat, a dissonant string cluster
// and a high slide every bar.
Buffer musicHunt(engine::Random& r) {
  const double L = 8.0;
  const double eighth = 0.25;
  Buffer out(L, true);
  const double pattern[] = {38, 38, 38, 39, 38, 38, 41, 39};
  for (int i = 0; i < 32; ++i) layer(out, pluck(pattern[i % 8], 0.24), i % 8 == 0 ? 0.5f : 0.38f, i * eighth);
  for (int beat = 0; beat < 16; ++beat) layer(out, thump(55.0, 0.5, 0.1), beat % 4 == 0 ? 0.6f : 0.4f, beat * 0.5);
  for (int beat = 0; beat < 16; ++beat) layer(out, burst(r, 0.001, 0.01, Kind::HighPass, 6000.0f, 0.7f), 0.08f, beat * 0.5 + 0.25);
  for (int half = 0; half < 2; ++half) {
    for (double note : {50.0, 51.0, 57.0}) layer(out, padNote(note, 4.6, 1.0, 1.2, 1600.0f), 0.16f, 4.0 * half);
  }
  for (int bar = 0; bar < 4; ++bar) {
    Buffer slide(1.6);
    Oscillator tone(Oscillator::Wave::Sine);
    for (std::size_t i = 0; i < slide.size(); ++i) {
      const double t = Buffer::time(i);
      slide[i] = tone.next(noteHz(81.0 + t / 1.6)) * swell(t, 1.6, 0.6, 0.6);
    }
    layer(out, slide, 0.07f, bar * 2.0 + 0.5);
  }
  return out;
}

// A slow waltz on a slightly warped music box over a soft drone.
Buffer musicTeddy(engine::Random& r) {
  const double L = 12.0;
  const double beat = L / 18.0;
  Buffer out(L, true);
  const std::pair<int, double> melody[] = {{0, 69}, {1, 74}, {2, 77}, {3, 76}, {5, 74}, {6, 73}, {7, 76}, {8, 69},
                                            {9, 70}, {11, 69}, {12, 67}, {13, 70}, {14, 74}, {15, 73}};
  for (auto [at, note] : melody) {
    const double warp = 0.1 * std::sin(kTwoPi * at / 18.0);  // the box runs a little off pitch
    layer(out, tine(r, note + warp, 0.8), 0.3f, at * beat);
  }
  const double bass[] = {50, 45, 45, 43, 43, 45};
  for (int bar = 0; bar < 6; ++bar) layer(out, tine(r, bass[bar], 1.5), 0.16f, bar * 3 * beat);
  layer(out, drone(L, {50, 57}), 0.1f);
  return out;
}

}  // namespace

void addMusicSounds(std::vector<SoundRecipe>& list) {
  list.push_back({"music_calm", true, 0.6f, musicCalm});
  list.push_back({"music_hunt", true, 0.6f, musicHunt});
  list.push_back({"music_teddy", true, 0.6f, musicTeddy});
}

}  // namespace soundgen
