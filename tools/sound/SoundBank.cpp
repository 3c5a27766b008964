/*
 * Turns recipes into finished WAV files. The recipe list is built once, and writeAll lets several
 * threads claim indices from it; each index goes through render, which draws, normalizes and fades
 * the samples, then through writeWav, which converts them to 16-bit and saves them with
 * libsndfile. Every render owns a generator seeded from the recipe's name, so neither thread
 * timing nor list position changes a sound.
 */
#include "tools/sound/SoundBank.h"

#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <system_error>
#include <thread>

namespace soundgen {
namespace {

// FNV-1a: a stable seed per name, the same on every compiler.
std::uint64_t seedOf(std::string_view name) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return h;
}

// Clamping before scaling keeps the result inside 16 bits: 1.0 gives 32767, -1.0 gives -32767 and
// 1.3 also gives 32767.
std::vector<std::int16_t> toPcm16(const Buffer& buffer) {
  std::vector<std::int16_t> pcm(buffer.size());
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(buffer[i], -1.0f, 1.0f) * 32767.0f));
  }
  return pcm;
}

struct SndFileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};

}  // namespace

// Built on the first call; initialization of a local static is thread-safe, and later calls return
// the same vector.
const std::vector<SoundRecipe>& soundRecipes() {
  static const std::vector<SoundRecipe> list = [] {
    std::vector<SoundRecipe> all;
    addStepSounds(all);
    addHouseSounds(all);
    addVoiceSounds(all);
    addHitSounds(all);
    addBedSounds(all);
    addMusicSounds(all);
    addBankSounds(all);
    addScoreSounds(all);
    addAtticSounds(all);
    addGroundSounds(all);
    addOutsideSounds(all);
    addCellarSounds(all);
    addHidingSounds(all);
    addPickUpSounds(all);
    addTargetSounds(all);
    addDoorSounds(all);
    addOpenButtonSounds(all);
    addCarSounds(all);
    addTrapSounds(all);
    addCreatureSounds(all);
    addPropSounds(all);
    return all;
  }();
  return list;
}

Buffer render(const SoundRecipe& recipe) {
  engine::Random random(seedOf(recipe.name));
  Buffer out = recipe.render(random);
  out.normalize(recipe.level);
  // A one-shot ends on silence, so a tail cut short never clicks.
  if (!out.loop()) {
    // At most the last 10 ms, or the whole buffer if shorter. Counting back from the end, i = 0
    // scales the final sample to zero; an empty buffer skips the loop and its division.
    const std::size_t fade = std::min<std::size_t>(out.size(), kSampleRate / 100);
    for (std::size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
  return out;
}

bool writeWav(const Buffer& buffer, const std::filesystem::path& file, std::string& error) {
  SF_INFO info{};
  info.samplerate = kSampleRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  std::unique_ptr<SNDFILE, SndFileCloser> out(sf_open(file.c_str(), SFM_WRITE, &info));
  if (!out) {
    error = "cannot write \"" + file.string() + "\": " + sf_strerror(nullptr);
    return false;
  }
  // No PEAK chunk: it carries a time stamp, and the same sound must give the same bytes.
  sf_command(out.get(), SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
  const std::vector<std::int16_t> pcm = toPcm16(buffer);
  const auto frames = static_cast<sf_count_t>(pcm.size());
  if (sf_writef_short(out.get(), pcm.data(), frames) != frames) {
    error = "cannot write \"" + file.string() + "\": " + sf_strerror(out.get());
    return false;
  }
  return true;
}

bool writeAll(const std::filesystem::path& folder, std::string& error) {
  std::error_code ec;
  // The error code is tested, not the return value, which is also false when the folder already
  // exists.
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot create \"" + folder.string() + "\": " + ec.message();
    return false;
  }
  // Each sound is independent of the others, so they are drawn on every core at once.
  const auto& recipes = soundRecipes();
  // One slot per recipe, sized up front, lets threads store errors without a lock.
  std::vector<std::string> errors(recipes.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < recipes.size(); i = next++) {
      // The result can be ignored because both failure paths fill the error slot.
      writeWav(render(recipes[i]), folder / (std::string(recipes[i].name) + ".wav"), errors[i]);
    }
  };
  // hardware_concurrency may return 0, so 0 gives one worker, 4 gives four and 16 gives eight.
  std::vector<std::jthread> workers(std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
  for (auto& w : workers) w = std::jthread(work);
  // Destroying a jthread joins it, so all errors are in place before the scan below.
  workers.clear();
  for (const std::string& e : errors) {
    if (!e.empty()) {
      error = e;
      return false;
    }
  }
  return true;
}

}  // namespace soundgen
