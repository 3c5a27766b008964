/*
 * Keeps a bounded record of voices instead of making sound. play appends a voice, update and seek
 * change it only while it plays, and stop marks it and trims the oldest stopped ones. Lookups are
 * binary searches, which depend on the record staying in id order.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

#include "engine/audio/SoundClip.h"

namespace engine {

AudioBackend::VoiceId NullAudioBackend::play(const SoundClip& clip, const VoiceParams& params,
                                             const VoiceStart& start) {
  Voice voice;
  // Ids start at 1 and are never reused, so appending keeps the record sorted, and the last id is
  // also the total number of starts.
  voice.id = ++started_;
  voice.clip = &clip;
  voice.clipName = clip.name();
  voice.params = params;
  voice.startedAt = start.startedAt;
  voice.offset = start.offset;
  ++startsPerClip_[voice.clipName];
  voices_.push_back(std::move(voice));
  return voices_.back().id;
}

void NullAudioBackend::update(VoiceId id, const VoiceParams& params) {
  if (Voice* v = find(id); v && v->playing) v->params = params;
}

void NullAudioBackend::seek(VoiceId id, double offset) {
  if (Voice* v = find(id); v && v->playing) v->offset = offset;
}

void NullAudioBackend::stop(VoiceId id) {
  Voice* v = find(id);
  // A second stop must not count again, or stopped_ would exceed the stopped voices present and
  // the search in forgetOldStopped could find none.
  if (!v || !v->playing) return;
  v->playing = false;
  ++stopped_;
  forgetOldStopped();
}

// Ids grow with the record's order, so the oldest stopped voice is the first stopped one.
void NullAudioBackend::forgetOldStopped() {
  while (stopped_ > kKeptStopped) {
    auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.playing; });
    // Erasing invalidates pointers handed out by voice() and playing(). The voice just stopped can
    // itself go: if voice 1 stops after 1024 later ones have, it is the first stopped entry.
    voices_.erase(oldest);
    --stopped_;
  }
}

void NullAudioBackend::setListener(glm::vec3 position, glm::quat rotation) {
  listenerPosition_ = position;
  listenerRotation_ = rotation;
}

std::size_t NullAudioBackend::startedCount(std::string_view clipName) const {
  auto it = startsPerClip_.find(clipName);
  return it == startsPerClip_.end() ? 0 : it->second;
}

std::vector<const NullAudioBackend::Voice*> NullAudioBackend::playing() const {
  std::vector<const Voice*> found;
  for (const Voice& v : voices_) {
    if (v.playing) found.push_back(&v);
  }
  return found;
}

const NullAudioBackend::Voice* NullAudioBackend::voice(VoiceId id) const {
  return const_cast<NullAudioBackend*>(this)->find(id);
}

NullAudioBackend::Voice* NullAudioBackend::find(VoiceId id) {
  auto it = std::lower_bound(voices_.begin(), voices_.end(), id, [](const Voice& v, VoiceId wanted) { return v.id < wanted; });
  return it != voices_.end() && it->id == id ? &*it : nullptr;
}

}  // namespace engine
