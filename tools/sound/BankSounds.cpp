// The sound banks' one-shots and the small holders: weapons (crossbow, shotgun, sword), the
// remote, the pepper spray, a button click, a painting piece set in its frame, the mannequin's
// neck, planks torn off a window, bats under the roof and the ghost girl's cries.

#include <cmath>
#include <numbers>

#include "tools/sound/Envelope.h"
#include "tools/sound/Pieces.h"
#include "tools/sound/SoundBank.h"
#include "tools/sound/Voice.h"

namespace soundgen {
namespace {

using Kind = Biquad::Kind;
constexpr double kPi = std::numbers::pi;

// A small dry click of a switch or a trigger: a bright tick over a tiny knock.
Buffer click(engine::Random& r, double pitch) {
  Buffer out(0.3);
  layer(out, strike(r, {{3100.0 * pitch, 1.0f, 0.006}, {4700.0 * pitch, 0.6f, 0.004}, {1700.0 * pitch, 0.4f, 0.01}}, 0.05),
        1.0f);
  layer(out, thump(180.0 * pitch, 0.7, 0.012), 0.4f);
  return out;
}

Buffer buttonClick(engine::Random& r) { return click(r, 1.0); }

// The shotgun's trigger on an empty chamber: a click a little lower, with the hammer's ring.
Buffer shotgunEmpty(engine::Random& r) {
  Buffer out = click(r, 0.7);
  layer(out, strike(r, {{2600.0, 1.0f, 0.05}, {3900.0, 0.5f, 0.03}}, 0.2), 0.25f, 0.005);
  return out;
}

// The remote's rubber button pressed, and a faint electronic chirp.
Buffer remoteClick(engine::Random& r) {
  Buffer out = click(r, 0.55);
  Buffer chirp(0.12);
  for (std::size_t i = 0; i < chirp.size(); ++i) {
    const double t = Buffer::time(i);
    chirp[i] = static_cast<float>(std::sin(2.0 * kPi * 2400.0 * t)) * swell(t, 0.12, 0.01, 0.05);
  }
  layer(out, chirp, 0.2f, 0.04);
  return out;
}

// Metal on metal: a slide and a clack, as a pump or a bolt is worked.
Buffer metalClack(engine::Random& r, double at) {
  Buffer out(at + 0.35);
  Buffer slide = noise(r, 0.12);
  filter(slide, Kind::BandPass, 3200.0f, 2.0f);
  shape(slide, [](double t) { return swell(t, 0.12, 0.03, 0.05); });
  layer(out, slide, 0.3f, at);
  layer(out, strike(r, {{1900.0, 1.0f, 0.04}, {2950.0, 0.7f, 0.03}, {4400.0, 0.4f, 0.02}, {820.0, 0.4f, 0.05}}, 0.25),
        1.0f, at + 0.1);
  return out;
}

// A shell pushed in and the pump worked: back, then forward.
Buffer shotgunLoad(engine::Random& r) {
  Buffer out(0.8);
  layer(out, metalClack(r, 0.0), 0.8f);
  layer(out, metalClack(r, 0.0), 1.0f, 0.3);
  return out;
}

// A shotgun blast indoors: a hard crack, a deep boom and the room ringing after it.
Buffer shotgunShot(engine::Random& r) {
  Buffer out(1.8);
  layer(out, burst(r, 0.001, 0.03, Kind::HighPass, 1500.0f, 0.7f), 1.0f);
  layer(out, burst(r, 0.002, 0.18, Kind::LowPass, 400.0f, 0.8f), 0.9f);
  layer(out, thump(60.0, 0.5, 0.2), 0.9f);
  Buffer room = noise(r, 1.6);
  filter(room, Kind::LowPass, [](double t) { return static_cast<float>(200.0 + 1800.0 * std::exp(-3.0 * t)); }, 0.7f);
  shape(room, [](double t) { return hit(t, 0.01, 0.35); });
  layer(out, room, 0.35f, 0.02);
  return out;
}

// The same blast heard where it was fired as it rolls on through the rooms: a dark boom a moment
// late and a long, low tail.
Buffer shotgunEcho(engine::Random& r) {
  Buffer out(2.0);
  layer(out, burst(r, 0.01, 0.3, Kind::LowPass, 250.0f, 0.7f), 0.7f, 0.12);
  layer(out, thump(50.0, 0.8, 0.35), 0.6f, 0.12);
  Buffer tail = noise(r, 1.7);
  filter(tail, Kind::LowPass, [](double t) { return static_cast<float>(150.0 + 600.0 * std::exp(-2.0 * t)); }, 0.7f);
  shape(tail, [](double t) { return hit(t, 0.05, 0.6); });
  layer(out, tail, 0.3f, 0.15);
  return out;
}

// The crossbow's string let go: a low twang that wobbles, and the bolt's rush away.
Buffer crossbowShoot(engine::Random& r) {
  Buffer out(0.7);
  layer(out, strike(r, {{110.0, 1.0f, 0.12}, {221.0, 0.6f, 0.08}, {333.0, 0.35f, 0.05}}, 0.5), 1.0f);
  layer(out, thump(140.0, 0.8, 0.03), 0.5f);
  Buffer rush = noise(r, 0.3);
  filter(rush, Kind::BandPass, [](double t) { return static_cast<float>(2500.0 - 5000.0 * t); }, 1.5f);
  shape(rush, [](double t) { return swell(t, 0.3, 0.02, 0.2); });
  layer(out, rush, 0.35f, 0.01);
  return out;
}

// The string drawn back over the ratchet, then caught with a clack.
Buffer crossbowLoad(engine::Random& r) {
  Buffer out(0.9);
  for (int i = 0; i < 6; ++i) {
    layer(out, strike(r, {{2300.0, 1.0f, 0.01}, {3500.0, 0.5f, 0.008}}, 0.04), 0.35f, 0.05 + 0.07 * i);
  }
  layer(out, creak(r, 0.45, [](double) { return 60.0f; }, {700.0f, 1300.0f}, 12.0f), 0.4f, 0.03);
  layer(out, metalClack(r, 0.0), 1.0f, 0.42);
  return out;
}

// A swing through the air, short and sharp.
Buffer swordSwing(engine::Random& r) {
  const double length = 0.4;
  Buffer out = noise(r, length);
  filter(out, Kind::BandPass, [length](double t) {
    return static_cast<float>(600.0 + 3400.0 * std::sin(kPi * t / length));
  }, 3.0f);
  shape(out, [length](double t) { return swell(t, length, length * 0.55, length * 0.4); });
  return out;
}

// A wooden piece pushed into its frame: a knock and a little scrape.
Buffer piecePlace(engine::Random& r) {
  Buffer out(0.5);
  layer(out, strike(r, {{430.0, 1.0f, 0.05}, {910.0, 0.6f, 0.03}, {1620.0, 0.3f, 0.02}}, 0.3), 1.0f, 0.06);
  layer(out, creak(r, 0.12, [](double) { return 90.0f; }, {1100.0f, 2300.0f}, 10.0f), 0.3f);
  return out;
}

// A stiff wooden neck turning: a slow, dry creak that catches at the end.
Buffer mannequinTurn(engine::Random& r) {
  Buffer out(1.1);
  layer(out, creak(r, 0.9, [](double t) { return static_cast<float>(18.0 + 30.0 * std::sin(kPi * t / 0.9)); },
                   {300.0f, 760.0f, 1500.0f}, 16.0f),
        1.0f);
  layer(out, strike(r, {{520.0, 1.0f, 0.04}, {1180.0, 0.5f, 0.03}}, 0.15), 0.4f, 0.85);
  return out;
}

// Nails pulled out squealing, then the plank drops against the wall.
Buffer plankOff(engine::Random& r) {
  Buffer out(1.1);
  layer(out, creak(r, 0.45, [](double t) { return static_cast<float>(120.0 + 260.0 * t); }, {2100.0f, 3300.0f}, 30.0f),
        0.6f);
  layer(out, thump(85.0, 0.7, 0.08), 1.0f, 0.5);
  layer(out, strike(r, {{240.0, 1.0f, 0.12}, {530.0, 0.6f, 0.08}, {980.0, 0.3f, 0.05}}, 0.5), 0.6f, 0.5);
  return out;
}

// A pressurised can emptied: a hiss that rises and tails off with a splutter.
Buffer sprayHiss(engine::Random& r) {
  const double length = 1.4;
  Buffer out = noise(r, length);
  filter(out, Kind::HighPass, 3000.0f, 0.7f);
  shape(out, [&r, length](double t) {
    const float splutter = t > 1.0 ? r.range(0.5f, 1.0f) : 1.0f;
    return swell(t, length, 0.03, 0.4) * splutter;
  });
  return out;
}

// Wings beating under the roof and thin squeaks, as a two-second loop.
Buffer batsFlutter(engine::Random& r) {
  Buffer out(2.0, true);
  for (int i = 0; i < 26; ++i) {
    layer(out, burst(r, 0.004, 0.015, Kind::BandPass, r.range(500.0f, 900.0f), 1.2f), r.range(0.3f, 0.6f),
          r.range(0.0f, 2.0f));
  }
  for (int i = 0; i < 4; ++i) {
    const double hz = r.range(5500.0f, 8000.0f);
    Buffer squeak(0.05);
    for (std::size_t j = 0; j < squeak.size(); ++j) {
      const double t = Buffer::time(j);
      squeak[j] = static_cast<float>(std::sin(2.0 * kPi * hz * (1.0 - 2.0 * t) * t)) * swell(t, 0.05, 0.01, 0.03);
    }
    layer(out, squeak, 0.25f, r.range(0.0f, 2.0f));
  }
  return out;
}

Speaker girl() {
  Speaker s;
  s.formantScale = 1.3f;
  s.vibratoHz = 5.0;
  s.vibratoDepth = 0.03;
  s.jitter = 0.02;
  return s;
}

// The ghost girl hurt: a short, high "ah!".
Buffer girlPain(engine::Random& r) {
  Speaker cry = girl();
  cry.harshness = 0.35f;
  Buffer out(0.6);
  layer(out, speak({{0.02, 0.35, 'a', 620.0, 480.0, 1.0f, 0.3f, 'h'}}, cry, r), 1.0f);
  return out;
}

// Her last cry: a long wail that sinks and breaks into breath.
Buffer girlDie(engine::Random& r) {
  Speaker wail = girl();
  wail.vibratoDepth = 0.05;
  Buffer out(1.9);
  layer(out, speak({{0.02, 1.1, 'o', 560.0, 300.0, 1.0f, 0.35f, 'h'}, {1.2, 0.4, 'a', 280.0, 210.0, 0.5f, 0.7f, 0}},
                   wail, r),
        1.0f);
  return out;
}

}  // namespace

void addBankSounds(std::vector<SoundRecipe>& list) {
  list.push_back({"button_click", false, 0.6f, buttonClick});
  list.push_back({"remote_click", false, 0.6f, remoteClick});
  list.push_back({"shotgun_shot", false, 0.98f, shotgunShot});
  list.push_back({"shotgun_echo", false, 0.6f, shotgunEcho});
  list.push_back({"shotgun_load", false, 0.8f, shotgunLoad});
  list.push_back({"shotgun_empty", false, 0.7f, shotgunEmpty});
  list.push_back({"crossbow_shoot", false, 0.85f, crossbowShoot});
  list.push_back({"crossbow_load", false, 0.75f, crossbowLoad});
  list.push_back({"sword_swing", false, 0.7f, swordSwing});
  list.push_back({"painting_piece_place", false, 0.7f, piecePlace});
  list.push_back({"mannequin_turn", false, 0.6f, mannequinTurn});
  list.push_back({"plank_off", false, 0.8f, plankOff});
  list.push_back({"spray_hiss", false, 0.6f, sprayHiss});
  list.push_back({"bats_flutter", true, 0.5f, batsFlutter});
  list.push_back({"ghost_girl_pain", false, 0.8f, girlPain});
  list.push_back({"ghost_girl_die", false, 0.8f, girlDie});
}

}  // namespace soundgen
