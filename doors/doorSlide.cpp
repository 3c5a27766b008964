/*
 * Slides a door between two local x positions, towards kShutX while plattaTryck is set and towards
 * kOpenX otherwise. Each update moves x by one step and then derives maxH, maxV and stopsound from
 * where the door stands. Those flags gate the next frame's movement and let the sound be stopped
 * once per arrival.
 */
#include "doors/doorSlide.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace brekka {

void doorSlide::registerType(engine::ComponentRegistry& registry) {
  using T = doorSlide;
  registry.add<T>()
      .field("plattaTryck", &T::plattaTryck)
      .field("maxH", &T::maxH)
      .field("maxV", &T::maxV)
      .field("slidingDoor", &T::slidingDoor)
      .field("stopsound", &T::stopsound)
      .field("startsound", &T::startsound);
}

void doorSlide::start() { setX(kOpenX); }

void doorSlide::update() {
  if (!slidingDoor) return;
  float x = slidingDoor->transform().localPosition().x;
  // A frame of 0.02 s moves the door 0.06 m; the whole way of about 4.3 m takes some 1.4 s.
  const float step = kSpeed * time().deltaTime();
  // The step stops at the end it runs to, so the door never passes its slot or the far wall.
  if (plattaTryck && !maxH) x = std::max(x - step, kShutX);
  else if (!plattaTryck && !maxV) x = std::min(x + step, kOpenX);
  setX(x);
  if (x <= kShutX) {
    maxH = true;
    stopSound();
  } else if (x < kOpenX) {
    // Cleared between the ends, so the door can turn back midway and the next end stops the sound
    // again.
    stopsound = maxH = maxV = false;
  } else {
    maxV = true;
    stopSound();
  }
}

void doorSlide::StartSound() {
  if (auto* source = object().getComponent<engine::AudioSource>()) source->play();
  startsound = true;
}

void doorSlide::setX(float x) {
  if (!slidingDoor) return;
  engine::Transform& t = slidingDoor->transform();
  glm::vec3 p = t.localPosition();
  p.x = x;
  t.setLocalPosition(p);
}

void doorSlide::stopSound() {
  if (stopsound) return;
  stopsound = true;
  if (auto* source = object().getComponent<engine::AudioSource>()) source->stop();
}

}  // namespace brekka
