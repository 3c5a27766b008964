/*
 * Synthesizes an utterance sample by sample. For each instant speak looks up the governing
 * syllable, derives pitch, loudness and breath from it, and sends the mixed source through three
 * parallel filters whose frequencies glide toward that syllable's vowel. A second pass adds the
 * 's' and 'k' bursts, while 'h' is handled inside the main loop. All noise comes from the one
 * generator passed in, so changing the order of draws changes the sound.
 */
#include "tools/sound/Voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/sound/Envelope.h"
#include "tools/sound/Filter.h"
#include "tools/sound/Oscillator.h"
#include "tools/sound/RandomCurve.h"

namespace soundgen {
namespace {

struct Formants {
  std::array<float, 3> hz;
};

// Formant frequencies of an adult female voice; the speaker's scale moves them.
Formants formantsOf(char vowel) {
  switch (vowel) {
    case 'a': return {{850, 1250, 2800}};
    case 'e': return {{550, 2050, 2850}};
    case 'i': return {{350, 2600, 3150}};
    case 'o': return {{550, 900, 2700}};
    case 'u': return {{400, 800, 2600}};
    // Takes '@' and any letter not listed above.
    default: return {{600, 1500, 2700}};
  }
}

constexpr std::array<float, 3> kFormantGain{1.0f, 0.55f, 0.3f};
constexpr std::array<float, 3> kFormantBandwidth{90.0f, 120.0f, 180.0f};
constexpr std::size_t kRetune = 32;

// Gives the last syllable started by time t, so a pause still belongs to the one before it, and
// time before the first start belongs to the first. The list must be non-empty and sorted, since
// the search stops at the first later start.
const Syllable* current(const std::vector<Syllable>& syllables, double t) {
  const Syllable* last = &syllables.front();
  for (const Syllable& s : syllables) {
    if (s.start > t) break;
    last = &s;
  }
  return last;
}

// A short noise burst in front of a syllable: a hiss for 's', a click for 'k'.
void addOnset(Buffer& out, const Syllable& s, engine::Random& random) {
  const bool hiss = s.onset == 's';
  const double length = hiss ? 0.09 : 0.02;
  Buffer burst(length);
  for (std::size_t i = 0; i < burst.size(); ++i) {
    burst[i] = random.range(-1.0f, 1.0f) * swell(Buffer::time(i), length, length * 0.3, length * 0.5);
  }
  filter(burst, hiss ? Biquad::Kind::HighPass : Biquad::Kind::BandPass, hiss ? 4500.0f : 2200.0f, hiss ? 0.7f : 1.5f);
  // Four fifths of the burst precede the vowel: a hiss leads by 72 ms and overlaps by 18 ms. Near
  // the beginning the start is held at zero.
  out.mix(burst, std::max(0.0, s.start - length * 0.8), 0.25f * s.loudness);
}

}  // namespace

Buffer speak(const std::vector<Syllable>& syllables, const Speaker& speaker, engine::Random& random) {
  if (syllables.empty()) return Buffer(0.1);
  const Syllable& end = syllables.back();
  Buffer out(end.start + end.length + 0.15);
  RandomCurve wander(random, out.seconds(), 0.08, -1.0f, 1.0f, false);
  Oscillator glottis(Oscillator::Wave::Saw);
  std::array<Biquad, 3> tract;
  Formants shape = formantsOf(syllables.front().vowel);
  // Per-sample share of the remaining distance, about 63% covered after 30 ms: a formant going
  // from 850 to 350 Hz is then near 534.
  const float glide = 1.0f - std::exp(-1.0f / (0.03f * kSampleRate));  // ~30 ms vowel glides
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Buffer::time(i);
    const Syllable& s = *current(syllables, t);
    const double u = std::clamp((t - s.start) / s.length, 0.0, 1.0);
    const double hz = (s.pitch + (s.pitchEnd - s.pitch) * u) *
                      (1.0 + speaker.vibratoDepth * std::sin(2.0 * std::numbers::pi * speaker.vibratoHz * t) +
                       speaker.jitter * wander.at(t));
    const Formants target = formantsOf(s.vowel);
    for (int f = 0; f < 3; ++f) shape.hz[f] += glide * (target.hz[f] * speaker.formantScale - shape.hz[f]);
    // Includes sample 0, so the filters are tuned before their first use. Centre over bandwidth
    // gives the Q, for example 850 / 90 is about 9.4.
    if (i % kRetune == 0) {
      for (int f = 0; f < 3; ++f) tract[f].tune(Biquad::Kind::BandPass, shape.hz[f], shape.hz[f] / kFormantBandwidth[f]);
    }
    const float gain = swell(t - s.start, s.length, 0.025, 0.06) * s.loudness;
    float breathy = s.breath;
    // Falls from pure breath to the syllable's own level within 80 ms: with breath 0.3 it is 0.5
    // after 40 ms and settles at 56 ms.
    if (s.onset == 'h') breathy = std::clamp(1.0f - static_cast<float>((t - s.start) / 0.08), s.breath, 1.0f);
    float source = -glottis.next(hz) * (1.0f - breathy) + random.range(-1.0f, 1.0f) * breathy;
    // More harshness drives tanh harder, 0.8 giving a factor of 5.8, yet the source stays within
    // -1..1.
    if (speaker.harshness > 0.0f) source = std::tanh(source * (1.0f + 6.0f * speaker.harshness));
    float y = 0.0f;
    for (int f = 0; f < 3; ++f) y += kFormantGain[f] * tract[f].process(source * gain);
    out[i] = y;
  }
  // Must follow the main loop, which assigns each sample and would overwrite the bursts.
  for (const Syllable& s : syllables) {
    if (s.onset == 's' || s.onset == 'k') addOnset(out, s, random);
  }
  return out;
}

}  // namespace soundgen
