#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/SoundClip.h"

namespace engine {

AudioBackend::VoiceId NullAudioBackend::play(const SoundClip& clip, const VoiceParams& params,
                                             const VoiceStart& start) {
  Voice voice;
  voice.id = voices_.size() + 1;
  voice.clip = &clip;
  voice.clipName = clip.name();
  voice.params = params;
  voice.startedAt = start.startedAt;
  voice.offset = start.offset;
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
  if (Voice* v = find(id)) v->playing = false;
}

void NullAudioBackend::setListener(glm::vec3 position, glm::quat rotation) {
  listenerPosition_ = position;
  listenerRotation_ = rotation;
}

std::vector<const NullAudioBackend::Voice*> NullAudioBackend::playing() const {
  std::vector<const Voice*> found;
  for (const Voice& v : voices_) {
    if (v.playing) found.push_back(&v);
  }
  return found;
}

const NullAudioBackend::Voice* NullAudioBackend::voice(VoiceId id) const {
  return id >= 1 && id <= voices_.size() ? &voices_[id - 1] : nullptr;
}

NullAudioBackend::Voice* NullAudioBackend::find(VoiceId id) {
  return id >= 1 && id <= voices_.size() ? &voices_[id - 1] : nullptr;
}

}  // namespace engine
