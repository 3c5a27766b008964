/*
 * Drives the registered sources once per frame through the backend it owns. lateUpdate sends the
 * listener's pose first, then advances the sources, and last destroys finished one-shot objects,
 * so expiries are judged on clocks that have already moved. The lists hold plain pointers without
 * ownership.
 */
#include "engine/audio/AudioWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace engine {

AudioWorld::AudioWorld(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
  backend_->setMasterGain(volume_);
}

// The engine frees the scene, and with it every source and listener, before its modules.
AudioWorld::~AudioWorld() = default;

// The first pass runs under the old state and the second under the new one, so the flag must
// change between them.
void AudioWorld::setPaused(bool paused) {
  if (paused == paused_) return;
  for (AudioSource* s : sources_) s->advance();  // time up to now counts as it was
  paused_ = paused;
  for (AudioSource* s : sources_) s->advance();  // the backend holds or resumes at once
}

void AudioWorld::setVolume(float volume) {
  // std::clamp would let NaN through, since comparisons with it are false, so NaN becomes silence.
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  backend_->setMasterGain(volume_);
}

void AudioWorld::lateUpdate(Engine& engine) {
  sendListener();
  for (AudioSource* s : sources_) s->advance();
  destroyFinished(engine.time().time);
}

void AudioWorld::noteStart(SoundStart start) {
  if (starts_.size() >= kStartsKept) starts_.erase(starts_.begin());
  starts_.push_back(std::move(start));
}

std::vector<SoundStart> AudioWorld::takeStarts() { return std::exchange(starts_, {}); }

void AudioWorld::sendListener() {
  if (AudioListener* l = listener()) {
    backend_->setListener(l->transform().position(), l->transform().rotation());
  }
}

void AudioWorld::destroyFinished(double now) {
  // Destroying runs the sources' onDisable and onDestroy, which edit the lists: collect first.
  std::vector<AudioSource*> done;
  for (const Expiry& e : expiries_) {
    // A paused source is not finished. The small tolerance absorbs rounding in the clock: with
    // notBefore 2.01, a time of 2.00999995 already counts.
    if (!e.source->isPlaying() && !e.source->isPaused() && now + 1e-7 >= e.notBefore) {
      done.push_back(e.source);
    }
  }
  for (AudioSource* s : done) s->scene().destroy(s->object());
}

void AudioWorld::addSource(AudioSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioWorld::removeSource(AudioSource& source) { std::erase(sources_, &source); }

// A source that is only disabled keeps its expiry; a dying one must lose it, or destroyFinished
// would follow a dangling pointer.
void AudioWorld::forget(AudioSource& source) {
  removeSource(source);
  std::erase_if(expiries_, [&source](const Expiry& e) { return e.source == &source; });
}

void AudioWorld::addListener(AudioListener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) {
    listeners_.push_back(&listener);
  }
}

void AudioWorld::removeListener(AudioListener& listener) { std::erase(listeners_, &listener); }

void AudioWorld::destroyWhenDone(AudioSource& source, double notBefore) {
  expiries_.push_back({&source, notBefore});
}

}  // namespace engine
