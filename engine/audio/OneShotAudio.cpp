/*
 * Plays a clip on a temporary object and leaves its removal to the AudioWorld, which is looked up
 * first so that a failure leaves no object behind.
 */
#include "engine/audio/OneShotAudio.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

SceneObject* playClipAtPoint(Scene& scene, const SoundClip& clip, glm::vec3 position, float volume) {
  AudioWorld* world = scene.engine().system<AudioWorld>();
  if (!world) {
    logLine("audio", "playClipAtPoint(\"" + clip.name() + "\") ignored: the engine has no AudioWorld");
    return nullptr;
  }
  SceneObject& object = scene.create(std::string(kOneShotObjectName));
  object.transform().setPosition(position);
  auto& source = object.addComponent<AudioSource>();
  // Only the clip's address is stored, so the clip must outlive the object's playback.
  source.clip = &clip;
  source.setSpatialBlend(1.0f);
  source.setVolume(volume);
  source.play();
  // Started at game time 12.0, the object stays until at least 12.01.
  world->destroyWhenDone(source, scene.engine().time().time + kOneShotMinLifetime);
  return &object;
}

}  // namespace engine
