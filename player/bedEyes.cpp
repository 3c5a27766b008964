/*
 * Turns an under-bed camera towards brekka, with one template body for three beds. While
 * lookAtBrekka is set, update swings the view by a limited angle per frame and disables the touch
 * look that start found.
 */
#include "player/bedEyes.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "player/CameraFollowExample.h"

namespace brekka {

template <int Bed>
void BedEyes<Bed>::registerType(engine::ComponentRegistry& registry) {
  using T = BedEyes;
  registry.add<T>()
      .field("lookAtBrekka", &T::lookAtBrekka)
      .field("brekka", &T::brekka)
      .field("speed", &T::speed)
      .field("playerStop", &T::playerStop)
      .optional()
      .field("playerStopscript", &T::playerStopscript)
      .optional()
      .looksUpObject(std::string(kBedCamNames[Bed - 1]));
}

template <int Bed>
void BedEyes<Bed>::start() {
  // 270 and -90 degrees are the same direction, a full turn apart.
  transform().setLocalEulerAngles({0.0f, Bed == 3 ? 270.0f : -90.0f, 0.0f});
  playerStop = scene().find(kBedCamNames[Bed - 1]);
  playerStopscript = engine::componentOf<CameraFollowExample>(playerStop);
}

template <int Bed>
void BedEyes<Bed>::update() {
  if (!lookAtBrekka || !brekka) return;
  glm::vec3 toHer = brekka->position() - transform().position();
  // Closer than 0.0001 units there is no usable direction, and normalizing a zero vector would
  // give NaN.
  if (glm::dot(toHer, toHer) < 1e-8f) return;
  // At speed 2 and a frame of 0.02 s the view turns at most 0.04 radians, about 2.3 degrees.
  glm::vec3 facing = engine::rotateTowards(engine::forward(transform().rotation()), glm::normalize(toHer),
                                           speed * time().deltaTime(), 0.0f);
  transform().setRotation(engine::lookRotation(facing));
  // Repeated on each turning frame, so lookAtBrekka must be cleared before the touch look can stay
  // on.
  if (playerStopscript) playerStopscript->setEnabled(false);
}

template class BedEyes<1>;
template class BedEyes<2>;
template class BedEyes<3>;

}  // namespace brekka
