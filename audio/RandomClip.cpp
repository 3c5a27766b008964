/*
 * Draws a clip from a list and turns a draw that cannot be played into a log line and a null
 * result, so callers need only test the pointer. A separate check finds null entries when a
 * scene's fields are checked.
 */
#include "audio/RandomClip.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace brekka {
namespace {

void reportNothingPlays(const engine::Component& owner, std::string_view field, std::string_view why) {
  engine::logLine("audio", engine::describe(owner) + ": " +
                               std::string(field) + " " + std::string(why) + ", so nothing plays");
}

}  // namespace

const engine::SoundClip* randomClip(const engine::Component& owner, const ClipList& clips, std::string_view field) {
  if (clips.empty()) {
    // Drawing from an empty range would index past the list.
    reportNothingPlays(owner, field, "holds no clips");
    return nullptr;
  }
  // The upper bound is exclusive: three clips give 0, 1 or 2.
  const int index = owner.random().range(0, static_cast<int>(clips.size()));
  const engine::SoundClip* picked = clips[static_cast<std::size_t>(index)];
  if (!picked) reportNothingPlays(owner, field, "has an entry without a clip");
  return picked;
}

void checkClipList(const ClipList& clips, const std::string& field, engine::FieldChecks& checks) {
  // An empty list passes here; randomClip reports it when a sound is asked for.
  if (std::ranges::find(clips, nullptr) != clips.end()) checks.fail(field, "a list of sounds with none left empty");
}

}  // namespace brekka
