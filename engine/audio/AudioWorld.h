#pragma once
// The audio module: owns the backend, keeps the sources' clocks and the listener's pose.
//
// Sources follow scaled game time like everything else: a voice advances by the frame's scaled
// time times its pitch, so at time scale 0.5 a clip plays at half speed (the backend is told
// pitch × time scale) and at time scale 0 it holds where it is. In the late pass, after every
// component's late update, the world advances each source's voices, ends the non-looping ones
// that reached their clip's length, and sends the backend the frame's positions and gains.
//
// Global pause holds every voice, including ones started while it is on: they begin when the
// pause ends. Global volume is the listener's gain, 0..1.
//
// The world also keeps a list of the clips that began to play, for whoever shows sounds as
// text (captions): each start with its clip's name and where it played. The list keeps the
// latest kStartsKept starts until they are taken.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioBackend.h"
#include "engine/core/System.h"

namespace engine {

class AudioListener;
class AudioSource;
class Engine;

/// A clip that began to play.
struct SoundStart {
  std::string clip;        ///< the clip's name ("door_close")
  glm::vec3 position{0.0f};  ///< where its source stood, world metres
  bool positioned = false;   ///< heard at its place (spatial blend at least one half), else flat
};

/// The audio system, added once with engine.addSystem<AudioWorld>(backend); components find
/// it with engine().system<AudioWorld>().
class AudioWorld : public System {
 public:
  explicit AudioWorld(std::unique_ptr<AudioBackend> backend);
  AudioWorld(const AudioWorld&) = delete;
  AudioWorld& operator=(const AudioWorld&) = delete;
  ~AudioWorld() override;

  AudioBackend& backend() const { return *backend_; }

  /// Holds (true) or resumes (false) every source at once; each source's own pause stays as is.
  void setPaused(bool paused);
  bool paused() const { return paused_; }
  /// Sets the overall gain, clamped to 0..1.
  void setVolume(float volume);
  float volume() const { return volume_; }

  /// The listener whose pose the backend takes: the earliest enabled one, or nullptr.
  AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.front(); }

  /// Step 5: advances every voice to the frame's game time and updates the backend.
  void lateUpdate(Engine& engine) override;

  /// AudioSource use: an enabled source joins the late pass; a disabled one leaves it.
  void addSource(AudioSource& source);
  void removeSource(AudioSource& source);
  /// AudioSource use: a source being destroyed drops out of everything the world holds.
  void forget(AudioSource& source);
  /// AudioListener use: an enabled listener joins; a disabled one leaves.
  void addListener(AudioListener& listener);
  void removeListener(AudioListener& listener);

  /// Starts kept until taken; older ones give way.
  static constexpr std::size_t kStartsKept = 256;
  /// AudioSource use: a voice of a clip began.
  void noteStart(SoundStart start);
  /// The clips begun since the last call, oldest first.
  std::vector<SoundStart> takeStarts();

  /// Destroys the source's object once it has stopped playing, and not before game time
  /// `notBefore` (scaled seconds). Used by playClipAtPoint.
  void destroyWhenDone(AudioSource& source, double notBefore);

 private:
  struct Expiry {
    AudioSource* source;
    double notBefore;
  };

  void sendListener();
  void destroyFinished(double now);

  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  std::vector<Expiry> expiries_;
  std::vector<SoundStart> starts_;
  bool paused_ = false;
  float volume_ = 1.0f;
};

}  // namespace engine
