#pragma once
// The generated sounds of the game: every name with its recipe, and writing them as WAV files.
// tools/soundgen runs this at build time; tests render the same recipes.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "tools/sound/Buffer.h"

namespace soundgen {

/// How one sound is made.
struct SoundRecipe {
  std::string_view name;              ///< file name without ".wav"; scene files use it
  bool loop;                          ///< a bed that repeats seamlessly
  float level;                        ///< peak level of the written file, 0..1
  Buffer (*render)(engine::Random&);  ///< draws the sound (not yet normalized)
};

/// Every generated sound, in a fixed order. Each family file adds its own.
const std::vector<SoundRecipe>& soundRecipes();

/// Renders one sound at its peak level; the random source is seeded from its name, so a sound
/// never changes when others are added.
Buffer render(const SoundRecipe& recipe);

/// Writes `buffer` as a mono 16-bit WAV file; false with `error` naming the file on failure.
bool writeWav(const Buffer& buffer, const std::filesystem::path& file, std::string& error);

/// Renders and writes every sound as `<folder>/<name>.wav` (on several threads), creating the
/// folder; false with `error` naming the first file that failed.
bool writeAll(const std::filesystem::path& folder, std::string& error);

/// Family lists, in the order soundRecipes() gives them.
void addStepSounds(std::vector<SoundRecipe>& list);
void addHouseSounds(std::vector<SoundRecipe>& list);
void addVoiceSounds(std::vector<SoundRecipe>& list);
void addHitSounds(std::vector<SoundRecipe>& list);
void addBedSounds(std::vector<SoundRecipe>& list);
void addMusicSounds(std::vector<SoundRecipe>& list);
void addBankSounds(std::vector<SoundRecipe>& list);
void addScoreSounds(std::vector<SoundRecipe>& list);
void addAtticSounds(std::vector<SoundRecipe>& list);
void addGroundSounds(std::vector<SoundRecipe>& list);
void addOutsideSounds(std::vector<SoundRecipe>& list);
void addCellarSounds(std::vector<SoundRecipe>& list);
void addHidingSounds(std::vector<SoundRecipe>& list);
void addPickUpSounds(std::vector<SoundRecipe>& list);
void addTargetSounds(std::vector<SoundRecipe>& list);
void addDoorSounds(std::vector<SoundRecipe>& list);
void addOpenButtonSounds(std::vector<SoundRecipe>& list);
void addCreatureSounds(std::vector<SoundRecipe>& list);
void addCarSounds(std::vector<SoundRecipe>& list);
void addTrapSounds(std::vector<SoundRecipe>& list);
void addPropSounds(std::vector<SoundRecipe>& list);

}  // namespace soundgen
