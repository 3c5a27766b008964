/*
 * Blinks a lamp by swapping its texture between grey and red, with a beep on red. Each blink is a
 * sequence that raises startBlink at its end, and update answers that by starting the next.
 */
#include "enemy/camLampBlink.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace brekka {

void camLampBlink::registerType(engine::ComponentRegistry& registry) {
  registry.add<camLampBlink>()
      .field("startBlink", &camLampBlink::startBlink)
      .field("soundOff", &camLampBlink::soundOff)
      .field("red", &camLampBlink::red)
      .field("grey", &camLampBlink::grey)
      .field("pipljud", &camLampBlink::pipljud);
}


void camLampBlink::update() {
  if (!startBlink) return;
  // Cleared before the sequence starts, so that later frames do not start overlapping blinks.
  startBlink = false;
  startSequence(blink());
}

engine::Sequence camLampBlink::blink() {
  show(grey);
  // Leaving here keeps the lamp grey and startBlink false, so blinking stops until something sets
  // it again.
  if (soundOff) co_return;
  co_await engine::waitSeconds(kHalfBlink);
  show(red);
  if (!soundOff) beep();
  co_await engine::waitSeconds(kHalfBlink);
  startBlink = true;
}

void camLampBlink::show(const engine::Texture* texture) const {
  if (auto* renderer = object().getComponent<engine::Renderer>()) renderer->material().mainTexture = texture;
}

void camLampBlink::beep() const {
  auto* source = object().getComponent<engine::AudioSource>();
  if (source && pipljud) source->playOneShot(*pipljud);
}

}  // namespace brekka
