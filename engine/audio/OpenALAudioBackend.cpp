/*
 * Turns voice calls into OpenAL sources that share one uploaded buffer per clip. play creates a
 * source and hands it to apply, which update calls again to set position, gain and pitch and to
 * start or hold the source. Blended positions depend on the listener position last stored by
 * setListener, so the listener should be sent before the voices each frame. OpenAL works on a
 * current context, so the methods that touch sources, buffers or the listener select their own
 * first. A play that fails still returns an id, which later calls simply do not find.
 */
#include "engine/audio/OpenALAudioBackend.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <unordered_map>
#include <variant>

#include "engine/audio/SoundClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Gains stop falling beyond this distance, in metres.
constexpr float kMaxDistance = 500.0f;

// Reading the error also clears it. A code without a text is reported as its number.
std::string alcErrorText(ALCdevice* device) {
  const ALCenum code = alcGetError(device);
  const ALCchar* text = alcGetString(device, code);
  return text ? text : "ALC error " + std::to_string(code);
}

// While a device is looked for, the sound libraries underneath (ALSA, PulseAudio, OpenAL's own
// log) write their complaints straight to stderr; a machine without a sound card is normal for
// a player, so they are kept quiet and the caller says what happened in one line. Someone
// chasing a sound problem sets ALSOFT_LOGLEVEL and sees everything.
class QuietStderr {
 public:
  QuietStderr() {
    if (std::getenv("ALSOFT_LOGLEVEL")) return;
    // Text buffered before this point still belongs on the real stderr, so it is flushed before
    // the switch.
    std::fflush(stderr);
    int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // The duplicate remembers where stderr pointed. If either call fails, saved_ stays -1 and
    // stderr is left as it was.
    saved_ = sink < 0 ? -1 : ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ >= 0) ::dup2(sink, STDERR_FILENO);
    if (sink >= 0) ::close(sink);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    // Anything buffered during the quiet time is flushed into /dev/null here; otherwise it would
    // appear once stderr is back.
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

// True (with one log line) when the last OpenAL calls failed.
bool alFailed(const std::string& what) {
  // alGetError returns the first error recorded since it was last read and clears it. A group of
  // calls can therefore share one check, but an error left unread would be blamed on the next
  // group.
  const ALenum code = alGetError();
  if (code == AL_NO_ERROR) return false;
  const ALchar* text = alGetString(code);
  logLine("audio", "OpenAL: " + what + ": " + (text ? text : "error " + std::to_string(code)));
  return true;
}

// A clip that is not mono is stereo, because the SoundClip constructor refuses other channel
// counts.
ALenum bufferFormat(const SoundClip& clip) {
  const bool mono = clip.channels() == 1;
  if (std::holds_alternative<std::vector<std::int16_t>>(clip.samples())) {
    return mono ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
  }
  return mono ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
}

// The pointer is into the clip's own storage. alBufferData copies from it, so the clip need not
// outlive the upload.
const void* sampleData(const SoundClip& clip) {
  return std::visit([](const auto& v) -> const void* { return v.data(); }, clip.samples());
}

}  // namespace

struct OpenALAudioBackend::Impl {
  struct Voice {
    ALuint source = 0;
    double length = 0.0;  // seconds, for clamping seeks
  };

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  // Keyed by id rather than address, since a new clip may be allocated where a freed one stood and
  // would then play the old sound.
  std::unordered_map<std::uint64_t, ALuint> buffers;  // by clip id
  std::unordered_map<VoiceId, Voice> voices;
  VoiceId nextVoice = 1;
  glm::vec3 listenerPosition{0.0f};

  // The order matters: a buffer cannot be deleted while a source uses it, a context should not be
  // current when destroyed, and a device cannot close while it has contexts. The null checks let a
  // half-finished open clean up through here too.
  ~Impl() {
    if (context) {
      makeCurrent();
      for (auto& [id, v] : voices) alDeleteSources(1, &v.source);
      for (auto& [id, b] : buffers) alDeleteBuffers(1, &b);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  // OpenAL calls act on the current context; several backends may exist (tests, tools).
  void makeCurrent() const {
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
  }

  ALuint bufferFor(const SoundClip& clip);
  void apply(ALuint source, const VoiceParams& params) const;
  Voice* find(VoiceId id) {
    auto it = voices.find(id);
    return it == voices.end() ? nullptr : &it->second;
  }
};

// Uploads on first use and returns the stored buffer afterwards. A failure returns 0 and stores
// nothing, so the next play of the clip tries again.
ALuint OpenALAudioBackend::Impl::bufferFor(const SoundClip& clip) {
  if (auto it = buffers.find(clip.id()); it != buffers.end()) return it->second;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (alFailed("no buffer for sound \"" + clip.name() + "\"")) return 0;
  alBufferData(buffer, bufferFormat(clip), sampleData(clip), static_cast<ALsizei>(clip.sampleBytes()),
               clip.sampleRate());
  if (alFailed("could not upload sound \"" + clip.name() + "\"")) {
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  buffers.emplace(clip.id(), buffer);
  return buffer;
}

// Runs both at play and at each update, so it must cope with a source in any state.
void OpenALAudioBackend::Impl::apply(ALuint source, const VoiceParams& params) const {
  const float blend = std::clamp(params.spatialBlend, 0.0f, 1.0f);
  // With the listener at x = 0 and the source at x = 10, a blend of 0.5 places the sound at x = 5,
  // where its distance gain is 1/5 instead of 1/10.
  const glm::vec3 heardAt = listenerPosition + (params.position - listenerPosition) * blend;
  const glm::vec3 p = toOpenAL(heardAt);
  alSource3f(source, AL_POSITION, p.x, p.y, p.z);
  alSourcef(source, AL_GAIN, std::clamp(params.volume, 0.0f, 1.0f));
  // A pitch of 0, as at time scale 0, is not passed on: the source keeps its last pitch and is
  // held below instead.
  if (params.pitch > 0.0f) alSourcef(source, AL_PITCH, params.pitch);
  alSourcei(source, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
  ALint state = AL_INITIAL;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  const bool hold = params.paused || params.pitch <= 0.0f;
  // A source that ended on its own stays ended: playing it again would restart it.
  if (hold && state == AL_PLAYING) alSourcePause(source);
  // A voice that was held from the start is still AL_INITIAL, so its first update without a hold
  // begins it here.
  if (!hold && (state == AL_PAUSED || state == AL_INITIAL)) alSourcePlay(source);
}

OpenALAudioBackend::OpenALAudioBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
OpenALAudioBackend::~OpenALAudioBackend() = default;

std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::open(const std::string& device, std::string& error) {
  const std::string what = device.empty() ? "the default audio device" : "audio device \"" + device + "\"";
  auto impl = std::make_unique<Impl>();
  {
    // The scope is kept this narrow because stderr belongs to the whole process; it is restored
    // before the result is looked at.
    QuietStderr quiet;
    impl->device = alcOpenDevice(device.empty() ? nullptr : device.c_str());
  }
  if (!impl->device) {
    // OpenAL's own error text here is a generic code ("Out of Memory"), which misleads.
    error = device.empty() ? "no sound device to play on" : "no sound device \"" + device + "\" to play on";
    return nullptr;
  }
  impl->context = alcCreateContext(impl->device, nullptr);
  if (!impl->context) {
    error = "OpenAL could not make a context on " + what + " (" + alcErrorText(impl->device) + ")";
    // Dropping impl closes the device that was already opened.
    return nullptr;
  }
  impl->makeCurrent();
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  // The constructor is private, which std::make_unique could not reach.
  return std::unique_ptr<OpenALAudioBackend>(new OpenALAudioBackend(std::move(impl)));
}

std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::openLoopback(int sampleRate, std::string& error) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    error = "OpenAL has no loopback devices (ALC_SOFT_loopback)";
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->loopback = true;
  impl->device = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!impl->device) {
    // There is no device to ask, so the error is read with a null device.
    error = "OpenAL could not open a loopback device (" + alcErrorText(nullptr) + ")";
    return nullptr;
  }
  // Asked before the context is made, so an unsupported rate gets a message of its own.
  if (!alcIsRenderFormatSupportedSOFT(impl->device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
    error = "OpenAL cannot render stereo float at " + std::to_string(sampleRate) + " Hz";
    return nullptr;
  }
  // No head-related filtering: a loopback mix is plain left and right panning.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, ALC_HRTF_SOFT, ALC_FALSE, 0};
  impl->context = alcCreateContext(impl->device, attributes);
  if (!impl->context) {
    error = "OpenAL could not make a loopback context (" + alcErrorText(impl->device) + ")";
    return nullptr;
  }
  impl->makeCurrent();
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  return std::unique_ptr<OpenALAudioBackend>(new OpenALAudioBackend(std::move(impl)));
}

AudioBackend::VoiceId OpenALAudioBackend::play(const SoundClip& clip, const VoiceParams& params,
                                               const VoiceStart& start) {
  impl_->makeCurrent();
  // The id is taken before anything can fail, so failed plays use up ids as well and none is given
  // out twice.
  const VoiceId id = impl_->nextVoice++;
  const ALuint buffer = impl_->bufferFor(clip);
  if (!buffer) return id;  // logged; the voice is silent
  ALuint source = 0;
  alGenSources(1, &source);
  if (alFailed("no free source to play \"" + clip.name() + "\"")) return id;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(source, AL_REFERENCE_DISTANCE, 1.0f);
  // With the reference distance at 1 m, the gain is 1/4 at 4 m and stays at 1/500 from 500 m on.
  alSourcef(source, AL_MAX_DISTANCE, kMaxDistance);
  // The offset has to be set before apply, which may start the source at once.
  alSourcef(source, AL_SEC_OFFSET, static_cast<float>(std::clamp(start.offset, 0.0, clip.length())));
  impl_->apply(source, params);
  if (alFailed("could not play \"" + clip.name() + "\"")) {
    alDeleteSources(1, &source);
    return id;
  }
  impl_->voices.emplace(id, Impl::Voice{source, clip.length()});
  return id;
}

void OpenALAudioBackend::update(VoiceId voice, const VoiceParams& params) {
  Impl::Voice* v = impl_->find(voice);
  if (!v) return;
  impl_->makeCurrent();
  impl_->apply(v->source, params);
  alFailed("could not update a voice");
}

void OpenALAudioBackend::seek(VoiceId voice, double offset) {
  Impl::Voice* v = impl_->find(voice);
  if (!v) return;
  impl_->makeCurrent();
  alSourcef(v->source, AL_SEC_OFFSET, static_cast<float>(std::clamp(offset, 0.0, v->length)));
  alFailed("could not move a voice");
}

void OpenALAudioBackend::stop(VoiceId voice) {
  Impl::Voice* v = impl_->find(voice);
  // Unknown ids cover voices already stopped and voices that failed to play, so stopping twice
  // does nothing.
  if (!v) return;
  impl_->makeCurrent();
  alSourceStop(v->source);
  // Gives the source back to OpenAL, which has a limited number of them. The clip's buffer stays
  // for later plays.
  alDeleteSources(1, &v->source);
  alFailed("could not stop a voice");
  impl_->voices.erase(voice);
}

void OpenALAudioBackend::setListener(glm::vec3 position, glm::quat rotation) {
  impl_->makeCurrent();
  // Stored in engine coordinates, because apply blends before it converts.
  impl_->listenerPosition = position;
  const glm::vec3 p = toOpenAL(position);
  alListener3f(AL_POSITION, p.x, p.y, p.z);
  const std::array<float, 6> orientation = listenerOrientation(rotation);
  alListenerfv(AL_ORIENTATION, orientation.data());
  alFailed("could not place the listener");
}

void OpenALAudioBackend::setMasterGain(float gain) {
  impl_->makeCurrent();
  alListenerf(AL_GAIN, std::clamp(gain, 0.0f, 1.0f));
  alFailed("could not set the overall gain");
}

void OpenALAudioBackend::render(std::span<float> interleaved) {
  if (!impl_->loopback) throw std::logic_error("OpenALAudioBackend::render needs a loopback backend");
  impl_->makeCurrent();
  // OpenAL counts in stereo frames, so 960 floats are 480 frames. With an odd length the last
  // float is left untouched.
  alcRenderSamplesSOFT(impl_->device, interleaved.data(), static_cast<ALCsizei>(interleaved.size() / 2));
}

bool OpenALAudioBackend::isVoicePlaying(VoiceId voice) const {
  Impl::Voice* v = impl_->find(voice);
  if (!v) return false;
  impl_->makeCurrent();
  // Stays in place if the query fails, so the answer is then false.
  ALint state = AL_STOPPED;
  alGetSourcei(v->source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

std::size_t OpenALAudioBackend::bufferCount() const { return impl_->buffers.size(); }

std::string OpenALAudioBackend::deviceName() const {
  // With an open device this is that device's name; with a null device it would be a list of
  // devices.
  const ALCchar* name = alcGetString(impl_->device, ALC_ALL_DEVICES_SPECIFIER);
  return name ? name : "";
}

// Negating one axis switches handedness, and doing it twice gives the original back: (1, 2, 3)
// becomes (1, 2, -3).
glm::vec3 OpenALAudioBackend::toOpenAL(glm::vec3 v) { return {v.x, v.y, -v.z}; }

std::array<float, 6> OpenALAudioBackend::listenerOrientation(glm::quat rotation) {
  // An unrotated listener gives "at" (0, 0, -1) and "up" (0, 1, 0), which are OpenAL's defaults.
  const glm::vec3 at = toOpenAL(rotation * glm::vec3(0.0f, 0.0f, 1.0f));
  const glm::vec3 up = toOpenAL(rotation * glm::vec3(0.0f, 1.0f, 0.0f));
  return {at.x, at.y, at.z, up.x, up.y, up.z};
}

}  // namespace engine
