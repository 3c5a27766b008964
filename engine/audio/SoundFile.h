#pragma once
// Reading sound files (WAV, OGG Vorbis and the other formats libsndfile knows) into clips.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/SoundClip.h"

namespace engine {

/// Decodes a mono or stereo sound file into a clip named `name` (the file's stem when empty).
/// 8- and 16-bit files keep 16-bit samples, every other encoding becomes float. On failure
/// returns nullptr and sets `error` to a message naming the file: a missing file or anything
/// but a regular file (read as a ContentFile), libsndfile's own message when it cannot decode
/// it, or an empty file, no samples, more than two channels, or more than
/// SoundClip::kMaxSampleBytes of decoded samples. Called by asset loaders and tools.
std::unique_ptr<SoundClip> loadSound(const std::filesystem::path& path, std::string& error,
                                     std::string name = {});

}  // namespace engine
