/*
 * Runs the voices of one source: at most one main voice, plus any number of one-shots. Starting a
 * voice creates it in the backend and records the game time; each advance adds the time passed
 * since, ends finished voices and sends the others their current settings. Voices exist only while
 * the source is joined to the world, so awake must find the world and onEnable must join before
 * anything can play.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioWorld.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Summed frame times drift by a few ulps; a clip must not outlive its length for that.
constexpr double kEndEpsilon = 1e-7;

// NaN counts as the low end: a broken computation must not make a source blare.
float clampValue(float value, float low, float high) {
  return std::isnan(value) ? low : std::clamp(value, low, high);
}

}  // namespace

AudioSource::~AudioSource() { leaveWorld(); }

void AudioSource::awake() {
  world_ = engine().system<AudioWorld>();
  if (!world_) {
    logLine("audio", describe(*this) +
                         ": the engine has no AudioWorld, so this source stays silent");
  }
}

void AudioSource::onEnable() {
  if (!world_) return;
  world_->addSource(*this);
  // Set before play, which ignores a source that has not joined.
  joined_ = true;
  if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
  if (!joined_) return;
  // Leaves paused_ as it is; a later play, stop or unPause ends the pause.
  stopVoices();
  world_->removeSource(*this);
  joined_ = false;
}

void AudioSource::onDestroy() { leaveWorld(); }

// Called from both onDestroy and the destructor. Clearing world_ makes the second call do nothing.
void AudioSource::leaveWorld() {
  onDisable();
  if (world_) world_->forget(*this);
  world_ = nullptr;
}

bool AudioSource::ready(std::string_view operation) const {
  if (!world_) return false;  // said once at awake
  if (joined_) return true;
  logLine("audio", describe(*this) + ": " + std::string(operation) +
                       " ignored, the source is disabled or its object inactive");
  return false;
}

void AudioSource::play() {
  if (!ready("play")) return;
  if (!clip) {
    logLine("audio", describe(*this) + ": play ignored, it has no clip");
    return;
  }
  if (main_) world_->backend().stop(main_->id);
  // Cleared before the pause ends, so that hold advances only the one-shots, which go on playing
  // too. The new voice then starts with paused_ already false.
  main_.reset();
  if (paused_) hold(false);
  main_ = startVoice(*clip, 1.0f, false);
}

void AudioSource::stop() {
  if (joined_) stopVoices();
  paused_ = false;
}

void AudioSource::pause() {
  if (ready("pause") && !paused_) hold(true);
}

void AudioSource::unPause() {
  if (ready("unPause") && paused_) hold(false);
}

// A voice at 2.0 s held since game time 10 and released at 15 has its clock moved to 15 by the
// first advance and stays at 2.0 s, so the pause is not skipped over.
void AudioSource::hold(bool paused) {
  advance();  // the time up to now counts as it was: played, or held
  paused_ = paused;
  advance();  // tells the backend at once
}

bool AudioSource::isPlaying() const { return !paused_ && (main_ || !oneShots_.empty()); }

void AudioSource::playOneShot(const SoundClip& oneShot, float volumeScale) {
  if (!ready("playOneShot")) return;
  oneShots_.push_back(startVoice(oneShot, clampValue(volumeScale, 0.0f, 1.0f), true));
}

// Only stored, as in the other setters; the backend hears of it at the next advance.
void AudioSource::setVolume(float volume) { volume_ = clampValue(volume, 0.0f, 1.0f); }

void AudioSource::setPitch(float pitch) { pitch_ = clampValue(pitch, kMinPitch, kMaxPitch); }

void AudioSource::setSpatialBlend(float blend) { spatialBlend_ = clampValue(blend, 0.0f, 1.0f); }

double AudioSource::time() const { return main_ ? main_->time : 0.0; }

void AudioSource::setTime(double seconds) {
  if (!main_ || !world_) return;
  // Brings the voice's clock up to now; otherwise the time since the last advance would be added
  // on top of the new position.
  advance();
  if (!main_) return;  // it ended just now
  // NaN is replaced first because clamp would let it through. A time at the full length ends the
  // voice at the next advance, or wraps it to 0 when looping.
  main_->time = std::clamp(std::isnan(seconds) ? 0.0 : seconds, 0.0, main_->clip->length());
  world_->backend().seek(main_->id, main_->time);
}

void AudioSource::advance() {
  if (main_ && !advanceVoice(*main_)) main_.reset();
  std::erase_if(oneShots_, [this](Voice& v) { return !advanceVoice(v); });
}

// Uses world_ unchecked, so call it only for a source that has its world.
bool AudioSource::held() const {
  return paused_ || world_->paused() || clock().timeScale <= 0.0f;
}

VoiceParams AudioSource::paramsFor(const Voice& voice) const {
  VoiceParams params;
  params.position = transform().position();
  params.volume = volume_ * voice.volumeScale;
  // The backend plays in real time and needs the time scale here, while advanceVoice leaves it out
  // because game time is already scaled.
  params.pitch = pitch_ * clock().timeScale;
  params.loop = !voice.oneShot && loop;
  params.spatialBlend = spatialBlend_;
  params.paused = held();
  return params;
}

AudioSource::Voice AudioSource::startVoice(const SoundClip& voiceClip, float volumeScale, bool oneShot) {
  Voice voice;
  voice.clip = &voiceClip;
  voice.clockAt = clock().time;
  voice.volumeScale = volumeScale;
  voice.oneShot = oneShot;
  voice.id = world_->backend().play(voiceClip, paramsFor(voice), {clock().time, 0.0});
  world_->noteStart({voiceClip.name(), transform().position(), spatialBlend_ >= 0.5f});
  return voice;
}

// False when the voice reached the end of a clip it does not loop; the backend voice is stopped.
bool AudioSource::advanceVoice(Voice& voice) {
  const double now = clock().time;
  // With pitch 2, half a second of game time moves the voice 1 second into the clip. The current
  // pitch and held state apply to the whole step, which is why hold advances before changing
  // paused_.
  if (!held()) voice.time += (now - voice.clockAt) * pitch_;
  // Moves on even while held, so that held time is never added later.
  voice.clockAt = now;
  const double length = voice.clip->length();
  if (voice.time + kEndEpsilon >= length) {
    if (voice.oneShot || !loop) {
      world_->backend().stop(voice.id);
      return false;
    }
    // Keeps the overshoot: 2.3 s into a looping 2 s clip becomes 0.3 s, so the loop does not
    // drift.
    voice.time = std::fmod(voice.time, length);
  }
  world_->backend().update(voice.id, paramsFor(voice));
  return true;
}

// Every voice is stopped in the backend before its record, which holds the only id, is dropped.
void AudioSource::stopVoices() {
  if (main_) world_->backend().stop(main_->id);
  for (const Voice& v : oneShots_) world_->backend().stop(v.id);
  main_.reset();
  oneShots_.clear();
}

}  // namespace engine
