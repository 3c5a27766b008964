// The generated sounds: every name the house uses exists as a WAV file the game's loader reads,
// is audible, loops where it should without a seam, and is made the same every time.

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <set>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "app/ContentSetup.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Engine.h"
#include "tests/support/ContentFolder.h"
#include "tools/sound/SoundBank.h"

namespace {

namespace fs = std::filesystem;

// The names scene files use, as the house's sound list gives them, and whether each loops.
const std::map<std::string, bool>& expectedSounds() {
  static const std::map<std::string, bool> sounds = [] {
    std::map<std::string, bool> s;
    for (const char* name :
         {"step_floor_1", "step_floor_2", "step_floor_3", "step_floor_4", "step_gravel_1", "step_gravel_2",
          "step_gravel_3", "step_gravel_4", "brekka_step_1", "brekka_step_2", "floor_creak", "door_creak_open",
          "door_close", "door_locked", "clock_ring", "brekka_laugh", "brekka_voice_1", "brekka_voice_2",
          "brekka_voice_3", "brekka_hunt_scream", "day_title", "caught_sting", "caught_sting_nightmare",
          "player_hurt", "fall_thud", "jump_land", "bed_creak", "whoosh", "button_click", "remote_click",
          "shotgun_shot", "shotgun_echo", "shotgun_load", "shotgun_empty", "crossbow_shoot", "crossbow_load", "sword_swing",
          "painting_piece_place", "mannequin_turn", "plank_off", "spray_hiss", "ghost_girl_pain", "ghost_girl_die",
          "music_book", "camera_beep", "cardboard_thud", "planks_clatter", "fall_wood", "fall_metal",
          "fall_china", "fall_glass", "fall_frame_1", "fall_frame_2", "generator_start", "crouch_down",
          "stand_up", "under_bed", "from_bed", "coffin_in", "coffin_out", "car_in", "car_out", "bed_caught",
          "pick_up", "pick_up_key", "pick_up_crossbow", "pick_up_teddy", "cable_cut", "safe_locked",
          "safe_open", "cabinet_open", "camera_smash", "battery_place", "part_fit", "melon_place", "lever_pull",
          "door_unlock", "drawer_out", "drawer_in", "cupboard_door", "secret_door_open", "plate_click",
          "microwave_door", "fan_hurt", "guillotine_drop", "secret_click", "garage_port_open", "trunk_locked",
          "car_door_break", "heater_switch", "sauna_bar_drop", "bookshelf_slide", "crow_attack", "cage_door",
          "grille_move", "car_engine_start", "car_reverse", "car_forward", "car_crash", "beartrap_snap",
          "beartrap_floor", "beartrap_remove", "spider_see", "spider_attack", "spider_die", "cell_door_open",
          "cell_door_shut", "melon_cut", "tile_slide"}) {
      s[name] = false;
    }
    for (const char* name : {"clock_tick", "heartbeat", "ambience_house", "ambience_forest", "crickets", "night_wind",
                             "music_calm", "music_hunt", "music_teddy", "generator_hum", "bats_flutter",
                             "music_fight", "music_head_hunt", "music_screen", "fan_hum", "forest_creak",
                             "pipe_drip", "stone_slide", "car_engine", "winch_crank"}) {
      s[name] = true;
    }
    return s;
  }();
  return sounds;
}

std::vector<std::int16_t> samplesOf(const engine::SoundClip& clip) {
  return std::get<std::vector<std::int16_t>>(clip.samples());
}

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The jump from the last sample back to the first, against the largest jump between
// neighbouring samples within 5 ms either side: a seamless loop's wrap looks like any other step.
struct Seam {
  int wrap = 0;
  int largestNearby = 0;
};

Seam seamOf(const std::vector<std::int16_t>& s) {
  const std::size_t window = 44100 / 200;
  Seam seam{std::abs(s.front() - s.back()), 0};
  for (std::size_t i = 1; i < window; ++i) {
    seam.largestNearby = std::max({seam.largestNearby, std::abs(s[i] - s[i - 1]),
                                   std::abs(s[s.size() - i] - s[s.size() - i - 1])});
  }
  return seam;
}

double rms(std::span<const std::int16_t> s) {
  double sum = 0.0;
  for (std::int16_t v : s) sum += static_cast<double>(v) * v;
  return std::sqrt(sum / static_cast<double>(s.size())) / 32767.0;
}

int peakOf(std::span<const std::int16_t> s) {
  int peak = 0;
  for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
  return peak;
}

// Seconds until the sound first reaches a twentieth of its peak.
double onsetOf(std::span<const std::int16_t> s) {
  const int peak = peakOf(s);
  const auto first = std::find_if(s.begin(), s.end(), [peak](std::int16_t v) { return std::abs(v) * 20 > peak; });
  return static_cast<double>(first - s.begin()) / soundgen::kSampleRate;
}

// Where the loudest 50 ms of the sound begin, in seconds (windows 25 ms apart).
double loudestAt(std::span<const std::int16_t> s) {
  const std::size_t window = soundgen::kSampleRate / 20;
  std::size_t best = 0;
  double loudest = -1.0;
  for (std::size_t at = 0; at + window <= s.size(); at += window / 2) {
    const double level = rms(s.subspan(at, window));
    if (level > loudest) {
      loudest = level;
      best = at;
    }
  }
  return static_cast<double>(best) / soundgen::kSampleRate;
}

// The sound's brightness in Hz: the frequency of a sine whose sample-to-sample steps are as large
// against its level as the sound's are (the power-weighted mean frequency).
double brightnessOf(std::span<const std::int16_t> s) {
  double level = 0.0, steps = 0.0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    level += static_cast<double>(s[i]) * s[i];
    steps += static_cast<double>(s[i] - s[i - 1]) * (s[i] - s[i - 1]);
  }
  return soundgen::kSampleRate / std::numbers::pi * std::asin(std::min(1.0, std::sqrt(steps / level) / 2.0));
}

// An engine wired as the game wires it, over a content folder of the test's own.
struct GameAssets {
  testing_support::ContentFolder content;
  engine::Engine engine{1};
  GameAssets() { app::prepareEngine(engine, content.root()); }
  const engine::SoundClip* load(const std::string& name, std::string& error) {
    return dynamic_cast<const engine::SoundClip*>(engine.assets().load("sound", name, error));
  }
};

TEST(SoundGen, MakesExactlyTheHouseSoundsWithTheirLoopFlags) {
  std::map<std::string, bool> made;
  for (const auto& recipe : soundgen::soundRecipes()) {
    EXPECT_TRUE(made.emplace(recipe.name, recipe.loop).second) << "two recipes named " << recipe.name;
  }
  EXPECT_EQ(made, expectedSounds());
}

// The build wrote every sound; the game's loader reads each one from the generated folder, and
// each is mono, long enough to hear and loud enough to hear; the loops close without a seam.
TEST(SoundGen, EverySoundIsAnAudibleWavTheGameLoads) {
  GameAssets game;
  for (const auto& [name, loop] : expectedSounds()) {
    SCOPED_TRACE(name);
    std::string error;
    const engine::SoundClip* clip = game.load(name, error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->sampleRate(), soundgen::kSampleRate);
    EXPECT_GT(clip->length(), 0.25);
    const std::vector<std::int16_t> s = samplesOf(*clip);
    const int peak = peakOf(s);
    EXPECT_GT(peak, 32767 / 4) << "too quiet";
    EXPECT_GT(rms(s), 0.01) << "almost silent";
    if (loop) {
      const Seam seam = seamOf(s);
      EXPECT_LE(seam.wrap, seam.largestNearby + 64) << "a click where the loop starts again";
    } else {
      EXPECT_LE(std::abs(s.back()), 64) << "a one-shot that ends on a click";
    }
  }
}

TEST(SoundGen, BedsAndMusicLastAsLongAsTheyShould) {
  GameAssets game;
  struct Case {
    const char* name;
    double shortest, longest;  // seconds
  };
  const Case cases[] = {{"ambience_house", 8, 10}, {"ambience_forest", 8, 10}, {"crickets", 8, 10},
                        {"night_wind", 8, 10},     {"music_calm", 8, 16},       {"music_hunt", 8, 16},
                        {"music_teddy", 8, 16},    {"clock_tick", 2, 2},        {"floor_creak", 0.6, 1.0},
                        {"music_fight", 6, 16},    {"music_head_hunt", 8, 16},  {"music_screen", 8, 16},
                        {"music_book", 15, 30},    {"forest_creak", 8, 10}};
  for (const Case& c : cases) {
    std::string error;
    const engine::SoundClip* clip = game.load(c.name, error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_GE(clip->length(), c.shortest) << c.name;
    EXPECT_LE(clip->length(), c.longest) << c.name;
  }
}

// The hiding, pick-up, tool, open-button, secret-door and creature sounds, each as the player would hear
// it: it starts at once, is loudest where its main event falls (a knee, the lid, the slam, the
// stab, the first knock or clink, the squeeze, the snap, the seating clack, the lever's stop, the
// blade's blow, the port's stop at the top, the car door's crash, the bar in its brackets, the
// grille's clank, the shelf door coming to rest, the bite, its cry), has the colour of what makes it (bright keys,
// cut wire and cage wire, a dark plush, a dull safe, melon, rolling port and a wooden shelf, a
// hiss), is
// not clipped and has died away before its end instead of being cut off.
TEST(SoundGen, HidingSoundsHaveTheShapeOfWhatTheyAre) {
  GameAssets game;
  struct Case {
    const char* name;
    double shortest, longest;    // seconds
    double loudFrom, loudTo;     // seconds: where the loudest 50 ms begin
    double darkest, brightest;   // Hz of brightness
  };
  const Case cases[] = {{"crouch_down", 0.4, 1.0, 0.1, 0.25, 1500, 5000}, {"stand_up", 0.5, 1.2, 0.1, 0.6, 1800, 6000},
                        {"under_bed", 1.0, 2.0, 0.0, 1.2, 1500, 4500},    {"from_bed", 1.0, 2.0, 0.6, 0.8, 1000, 3500},
                        {"coffin_in", 1.5, 3.0, 0.9, 1.1, 1000, 3500},    {"coffin_out", 1.5, 3.0, 0.0, 1.8, 1200, 4000},
                        {"car_in", 1.0, 2.2, 0.75, 0.95, 400, 1800},      {"car_out", 1.2, 2.5, 1.05, 1.25, 500, 2000},
                        {"bed_caught", 1.7, 2.5, 0.0, 0.1, 400, 1600},   {"pick_up", 0.3, 0.5, 0.0, 0.05, 1500, 4000},
                        {"pick_up_key", 0.4, 0.6, 0.0, 0.05, 3500, 7000}, {"pick_up_crossbow", 0.6, 0.8, 0.0, 0.05, 300, 1200},
                        {"pick_up_teddy", 0.5, 0.7, 0.1, 0.4, 300, 1200}, {"cable_cut", 0.3, 0.5, 0.0, 0.05, 4000, 9000},
                        {"safe_locked", 0.4, 0.6, 0.0, 0.05, 150, 800},   {"safe_open", 1.0, 1.4, 0.0, 0.05, 600, 2000},
                        {"cabinet_open", 0.8, 1.0, 0.0, 0.1, 1500, 4000}, {"camera_smash", 0.7, 0.9, 0.0, 0.05, 2500, 6000},
                        {"battery_place", 0.6, 0.8, 0.0, 0.05, 250, 1000}, {"part_fit", 0.4, 0.6, 0.1, 0.2, 1000, 3000},
                        {"melon_place", 0.3, 0.5, 0.0, 0.05, 80, 400},    {"lever_pull", 0.8, 1.0, 0.45, 0.6, 600, 1800},
                        {"microwave_door", 0.5, 0.7, 0.0, 0.05, 1200, 3000}, {"fan_hurt", 0.6, 0.8, 0.0, 0.1, 400, 1200},
                        {"guillotine_drop", 1.2, 1.6, 0.3, 0.45, 900, 2200}, {"secret_click", 0.3, 0.5, 0.0, 0.12, 1000, 2500},
                        {"garage_port_open", 2.8, 3.3, 2.3, 2.6, 150, 500}, {"trunk_locked", 0.4, 0.5, 0.0, 0.2, 250, 700},
                        {"car_door_break", 1.2, 1.4, 0.45, 0.6, 500, 1400}, {"heater_switch", 0.25, 0.35, 0.0, 0.05, 800, 1800},
                        {"sauna_bar_drop", 0.8, 1.0, 0.35, 0.5, 600, 1600}, {"bookshelf_slide", 3.0, 3.5, 0.0, 0.1, 800, 2000},
                        {"crow_attack", 0.8, 1.0, 0.1, 0.4, 900, 2200}, {"cage_door", 0.6, 0.8, 0.1, 0.45, 2200, 4500},
                        {"grille_move", 0.9, 1.1, 0.55, 0.7, 1500, 3500},
                        {"secret_door_open", 2.1, 2.3, 1.4, 1.6, 400, 1400},
                        {"beartrap_snap", 0.6, 0.8, 0.0, 0.05, 1500, 5000}, {"beartrap_floor", 0.4, 0.6, 0.0, 0.05, 150, 900},
                        {"beartrap_remove", 1.0, 1.2, 0.8, 0.95, 800, 3000},
                        {"spider_see", 1.1, 1.3, 0.0, 0.8, 3500, 7500}, {"spider_attack", 0.7, 0.9, 0.0, 0.15, 5000, 10000},
                        {"spider_die", 1.5, 1.7, 0.0, 0.3, 1500, 3500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const engine::SoundClip* clip = game.load(c.name, error);
    ASSERT_NE(clip, nullptr) << error;
    const std::vector<std::int16_t> s = samplesOf(*clip);
    EXPECT_GE(clip->length(), c.shortest);
    EXPECT_LE(clip->length(), c.longest);
    EXPECT_LE(onsetOf(s), 0.005) << "starts late";
    EXPECT_LT(peakOf(s), 32767 * 99 / 100) << "clipped";
    const double loudest = loudestAt(s);
    EXPECT_GE(loudest, c.loudFrom);
    EXPECT_LE(loudest, c.loudTo);
    const double brightness = brightnessOf(s);
    EXPECT_GE(brightness, c.darkest);
    EXPECT_LE(brightness, c.brightest);
    // The 50 ms before the closing fade: the ring must be gone by then (quieter than -46 dB).
    const std::span<const std::int16_t> tail = std::span(s).last(soundgen::kSampleRate * 6 / 100).first(soundgen::kSampleRate / 20);
    EXPECT_LT(rms(tail), 0.005 * peakOf(s) / 32767.0) << "cut off while still sounding";
  }
}

// The sting under the bed is meant to cut through: louder than any footstep, at its peak and
// over its whole length.
TEST(SoundGen, TheBedStingIsLouderThanTheSteps) {
  GameAssets game;
  std::string error;
  const engine::SoundClip* sting = game.load("bed_caught", error);
  ASSERT_NE(sting, nullptr) << error;
  const std::vector<std::int16_t> stab = samplesOf(*sting);
  for (const char* name : {"step_floor_1", "step_floor_2", "step_floor_3", "step_floor_4", "step_gravel_1",
                           "step_gravel_2", "step_gravel_3", "step_gravel_4", "brekka_step_1", "brekka_step_2"}) {
    SCOPED_TRACE(name);
    const engine::SoundClip* step = game.load(name, error);
    ASSERT_NE(step, nullptr) << error;
    const std::vector<std::int16_t> s = samplesOf(*step);
    EXPECT_GT(peakOf(stab), peakOf(s));
    EXPECT_GT(rms(stab), 1.25 * rms(s));
  }
}

// Rendered again in this process, every file has the same bytes as the build's own run.
TEST(SoundGen, GivesTheSameBytesOnEveryRun) {
  testing_support::ContentFolder again;
  std::string error;
  ASSERT_TRUE(soundgen::writeAll(again.root() / "sounds", error)) << error;
  const fs::path built = app::soundFolders(again.root()).back();
  for (const auto& [name, loop] : expectedSounds()) {
    const std::string file = name + ".wav";
    const std::string bytes = bytesOf(built / file);
    EXPECT_FALSE(bytes.empty()) << file;
    EXPECT_TRUE(bytes == bytesOf(again.root() / "sounds" / file)) << file << " differs between runs";
  }
}

// A sound in the content folder wins over the generated one of the same name; a name found in
// neither folder is an error that names both.
TEST(SoundGen, TheContentFolderComesBeforeTheGeneratedSounds) {
  GameAssets game;
  SF_INFO info{};
  info.samplerate = 8000;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  fs::create_directories(game.content.root() / "sounds");
  SNDFILE* file = sf_open((game.content.root() / "sounds" / "door_close.wav").c_str(), SFM_WRITE, &info);
  ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
  const std::vector<short> own(800, 1000);
  sf_writef_short(file, own.data(), static_cast<sf_count_t>(own.size()));
  sf_close(file);

  std::string error;
  const engine::SoundClip* clip = game.load("door_close", error);
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_EQ(clip->sampleRate(), 8000);
  EXPECT_EQ(clip->frames(), 800u);

  EXPECT_EQ(game.load("no_such_sound", error), nullptr);
  const auto folders = app::soundFolders(game.content.root());
  ASSERT_EQ(folders.size(), 2u);
  EXPECT_NE(error.find("no sound \"no_such_sound\""), std::string::npos) << error;
  EXPECT_NE(error.find(folders[0].string()), std::string::npos) << error;
  EXPECT_NE(error.find(folders[1].string()), std::string::npos) << error;
}

}  // namespace
