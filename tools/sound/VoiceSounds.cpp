// Voices: Brekka's cackle, her mutters and her hunting shout (an old woman: a high, quavering,
// breathy voice), and the player's grunt of pain.

#include "tools/sound/Envelope.h"
#include "tools/sound/Pieces.h"
#include "tools/sound/SoundBank.h"
#include "tools/sound/Voice.h"

namespace soundgen {
namespace {

using Kind = Biquad::Kind;

Speaker oldWoman() {
  Speaker s;
  s.vibratoHz = 6.2;
  s.vibratoDepth = 0.035;
  s.jitter = 0.03;
  s.formantScale = 1.05f;
  s.harshness = 0.15f;
  return s;
}

// "heh-heh-heh-hah-haaa" falling in pitch, then a wheezing breath in.
Buffer laugh(engine::Random& r) {
  std::vector<Syllable> ha;
  const int count = 9;
  for (int i = 0; i < count; ++i) {
    const double fall = 1.0 - 0.3 * i / count;
    const float loud = i < 3 ? 0.7f + 0.1f * static_cast<float>(i) : 1.0f - 0.04f * static_cast<float>(i);
    ha.push_back({0.05 + 0.13 * i, 0.085, i % 2 ? 'a' : 'e', 470.0 * fall, 430.0 * fall, loud, 0.3f, 'h'});
  }
  ha.push_back({1.3, 0.35, 'a', 380.0, 300.0, 0.85f, 0.35f, 'h'});
  Speaker cackle = oldWoman();
  cackle.harshness = 0.25f;
  Buffer out(2.3);
  layer(out, speak(ha, cackle, r), 1.0f);
  Buffer wheeze = noise(r, 0.4);
  filter(wheeze, Kind::BandPass, [](double t) { return static_cast<float>(1200.0 + 2500.0 * t); }, 4.0f);
  shape(wheeze, [](double t) { return swell(t, 0.4, 0.15, 0.15); });
  layer(out, wheeze, 0.2f, 1.8);
  return out;
}

// A mumbled phrase: random syllables, falling at the end, with hisses and clicks between.
Buffer mutter(engine::Random& r) {
  static constexpr char kVowels[] = {'a', 'e', 'o', 'u', '@', 'i'};
  static constexpr char kOnsets[] = {0, 's', 'k', 'h', 0, 'k'};
  std::vector<Syllable> phrase;
  const int count = r.range(5, 9);
  const double base = r.range(200.0f, 235.0f);
  double at = 0.05;
  for (int i = 0; i < count; ++i) {
    Syllable s;
    s.start = at;
    s.length = r.range(0.09f, 0.22f);
    s.vowel = kVowels[r.range(0, 6)];
    s.onset = kOnsets[r.range(0, 6)];
    const double contour = 1.0 + 0.12 * (1.0 - 2.0 * i / count);
    s.pitch = base * contour * r.range(0.9f, 1.12f);
    s.pitchEnd = s.pitch * r.range(0.88f, 1.0f);
    s.loudness = r.range(0.55f, 1.0f);
    s.breath = 0.2f;
    phrase.push_back(s);
    at += s.length + r.range(0.03f, 0.09f) + (s.onset == 's' ? 0.08 : 0.0);
  }
  return speak(phrase, oldWoman(), r);
}

// A harsh, rough shout that starts the chase.
Buffer huntScream(engine::Random& r) {
  Speaker shout = oldWoman();
  shout.harshness = 0.8f;
  shout.vibratoHz = 7.0;
  shout.vibratoDepth = 0.045;
  Buffer out(1.3);
  layer(out, speak({{0.02, 0.95, 'a', 560.0, 430.0, 1.0f, 0.2f, 'h'}}, shout, r), 1.0f);
  Buffer rasp = noise(r, 1.0);
  filter(rasp, Kind::BandPass, 1800.0f, 1.2f);
  shape(rasp, [](double t) { return swell(t, 1.0, 0.05, 0.4); });
  layer(out, rasp, 0.25f, 0.02);
  return out;
}

// The player hurt: a short low "uhh" forced out, over a body thud.
Buffer playerHurt(engine::Random& r) {
  Speaker man;
  man.formantScale = 0.85f;
  man.vibratoDepth = 0.01;
  man.harshness = 0.3f;
  Buffer out(0.55);
  layer(out, speak({{0.02, 0.28, 'u', 170.0, 115.0, 1.0f, 0.25f, 'h'}}, man, r), 1.0f);
  layer(out, thump(70.0, 0.6, 0.05), 0.5f);
  return out;
}

}  // namespace

void addVoiceSounds(std::vector<SoundRecipe>& list) {
  list.push_back({"brekka_laugh", false, 0.8f, laugh});
  list.push_back({"brekka_voice_1", false, 0.8f, mutter});
  list.push_back({"brekka_voice_2", false, 0.8f, mutter});
  list.push_back({"brekka_voice_3", false, 0.8f, mutter});
  list.push_back({"brekka_hunt_scream", false, 0.95f, huntScream});
  list.push_back({"player_hurt", false, 0.8f, playerHurt});
}

}  // namespace soundgen
