// More music: the book's slow theme (played once), the fight's driving loop, the head's hunt
// (a heartbeat pulse under a grinding drone) and the bed of a full-screen set (a cold, wide drone).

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

// A hammered string: a few harmonics that fade at their own rates, struck once.
Buffer piano(engine::Random& r, double note, double decay) {
  const double f = noteHz(note);
  return strike(r, {{f, 1.0f, decay}, {f * 2.0, 0.45f, decay * 0.6}, {f * 3.0, 0.2f, decay * 0.35},
                    {f * 4.01, 0.1f, decay * 0.2}},
                decay * 4.0);
}

// A sine drone on every note of `notes`, a whole number of cycles over the loop, slowly beating
// against a copy detuned by `beat` Hz.
Buffer sineBed(double seconds, const std::vector<double>& notes, double beat) {
  Buffer out(seconds, true);
  for (double note : notes) {
    const double f = periodicHz(noteHz(note), seconds);
    const double g = periodicHz(noteHz(note) + beat, seconds);
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = Buffer::time(i);
      out[i] += static_cast<float>(std::sin(kTwoPi * f * t) + 0.7 * std::sin(kTwoPi * g * t));
    }
  }
  return out;
}

// A minor theme of single notes over low octaves, slowing at the end and left to ring out.
Buffer musicBook(engine::Random& r) {
  Buffer out(20.0);
  const std::pair<double, double> melody[] = {{0.0, 69}, {1.0, 72}, {2.0, 71}, {3.0, 69}, {4.5, 64}, {6.0, 65},
                                              {7.0, 69}, {8.0, 67}, {9.0, 64}, {10.5, 62}, {12.0, 64},
                                              {13.2, 65}, {14.6, 64}, {16.2, 57}};
  for (auto [at, note] : melody) layer(out, piano(r, note, 0.7), 0.35f, 0.3 + at);
  const std::pair<double, double> bass[] = {{0.0, 45}, {4.5, 41}, {9.0, 43}, {12.0, 40}, {16.2, 33}};
  for (auto [at, note] : bass) layer(out, piano(r, note, 1.4), 0.3f, 0.3 + at);
  return out;
}

// 150 beats a minute: a low drum on every beat, a snapping off-beat and a rising minor riff.
Buffer musicFight(engine::Random& r) {
  const double L = 6.4;
  const double beat = 0.4;
  Buffer out(L, true);
  for (int i = 0; i < 16; ++i) {
    layer(out, thump(58.0, 0.45, 0.09), i % 4 == 0 ? 0.7f : 0.5f, i * beat);
    layer(out, burst(r, 0.001, 0.02, Kind::BandPass, 2200.0f, 0.9f), 0.2f, i * beat + beat / 2);
  }
  const double riff[] = {45, 48, 50, 51, 50, 48, 45, 44};
  for (int i = 0; i < 16; ++i) layer(out, piano(r, riff[i % 8] + (i >= 8 ? 3 : 0), 0.25), 0.3f, i * beat);
  layer(out, sineBed(L, {33}, 0.5), 0.25f);
  return out;
}

// A slow double heartbeat under a low drone and a high, grinding semitone.
Buffer musicHeadHunt(engine::Random& r) {
  const double L = 12.0;
  Buffer out(L, true);
  for (int i = 0; i < 12; ++i) {
    layer(out, thump(50.0, 0.6, 0.07), 0.7f, i * 1.0);
    layer(out, thump(45.0, 0.6, 0.06), 0.5f, i * 1.0 + 0.28);
  }
  layer(out, sineBed(L, {36, 43}, 0.25), 0.3f);
  layer(out, sineBed(L, {63, 64}, 0.5), 0.08f);
  layer(out, burst(r, 0.5, 1.0, Kind::BandPass, 1400.0f, 3.0f), 0.05f, 6.0);
  return out;
}

// A cold, wide drone of fifths with a breath of wind through it.
Buffer musicScreen(engine::Random& r) {
  const double L = 12.0;
  Buffer out(L, true);
  layer(out, sineBed(L, {38, 45, 52}, 0.2), 0.5f);
  Buffer air = noise(r, L, true);
  filter(air, Kind::BandPass, [L](double t) { return static_cast<float>(700.0 + 400.0 * std::sin(kTwoPi * t / L)); },
         2.0f);
  layer(out, air, 0.12f);
  return out;
}

}  // namespace

void addScoreSounds(std::vector<SoundRecipe>& list) {
  list.push_back({"music_book", false, 0.6f, musicBook});
  list.push_back({"music_fight", true, 0.6f, musicFight});
  list.push_back({"music_head_hunt", true, 0.6f, musicHeadHunt});
  list.push_back({"music_screen", true, 0.5f, musicScreen});
}

}  // namespace soundgen
