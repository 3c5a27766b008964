#pragma once
// A speaking voice by formant synthesis: a buzzing glottal source (a smoothed saw with vibrato
// and jitter, plus breath noise) through three band-pass filters at the formants of each
// syllable's vowel. Consonant onsets are short noise bursts mixed in front of the vowel.

#include <vector>

#include "engine/core/Random.h"
#include "tools/sound/Buffer.h"

namespace soundgen {

/// One syllable of speech.
struct Syllable {
  double start = 0.0;     ///< seconds from the start of the utterance
  double length = 0.2;    ///< seconds of voicing
  char vowel = 'a';       ///< 'a', 'e', 'i', 'o', 'u' or '@' (a neutral vowel)
  double pitch = 220.0;   ///< Hz at its start
  double pitchEnd = 220.0;///< Hz at its end
  float loudness = 1.0f;  ///< 0..1
  float breath = 0.1f;    ///< 0..1, how much of the source is breath noise
  char onset = 0;         ///< 0 (none), 'h' (breathy start), 's' (hiss) or 'k' (click)
};

/// How the speaker sounds overall.
struct Speaker {
  double vibratoHz = 5.5;       ///< wobble rate of the pitch, Hz
  double vibratoDepth = 0.02;   ///< wobble depth, share of the pitch
  double jitter = 0.015;        ///< slow random pitch wander, share of the pitch
  float formantScale = 1.0f;    ///< >1 for a smaller throat, <1 for a larger one
  float harshness = 0.0f;       ///< 0..1, saturation of the source (shouts)
};

/// Renders the syllables (sorted by start, not overlapping) as one utterance.
Buffer speak(const std::vector<Syllable>& syllables, const Speaker& speaker, engine::Random& random);

}  // namespace soundgen
