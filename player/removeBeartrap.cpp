/*
 * Turns touches on the remove button into a hold flag and drains the progress bar when nobody
 * holds it. The work is split with seeBearTrap: that component sets seeTrap here and fills the
 * bar, while this one sets destroyTrap there and empties the bar.
 */
#include "player/removeBeartrap.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/input/Input.h"
#include "engine/ui/UiImage.h"
#include "game/ScreenButtons.h"
#include "player/seeBearTrap.h"

namespace brekka {

void removeBeartrap::registerType(engine::ComponentRegistry& registry) {
  using T = removeBeartrap;
  registry.add<T>()
      .field("layerMask", &T::layerMask)
      .field("removeBar", &T::removeBar)
      .field("PressButton", &T::PressButton)
      .field("rayHolder", &T::rayHolder)
      .field("seeTrap", &T::seeTrap)
      .field("playerTaken", &T::playerTaken);
}

seeBearTrap* removeBeartrap::aim() const { return engine::componentOf<seeBearTrap>(rayHolder); }

void removeBeartrap::update() {
  if (playerTaken) return;
  seeBearTrap* ray = aim();
  if (!seeTrap) {
    // With no trap in view, progress is dropped at once rather than drained.
    if (removeBar) removeBar->fillAmount = 0.0f;
    if (ray) ray->destroyTrap = false;
    return;
  }
  if (const auto* image = object().getComponent<engine::UiImage>()) pressedBy(*image);
  // While held, the bar belongs to seeBearTrap; draining here as well would work against its
  // filling.
  if (PressButton) return;
  // A bar at 0.5 is empty after half a second; the clamp keeps a long frame from taking it below
  // 0.
  if (removeBar) removeBar->fillAmount = std::max(0.0f, removeBar->fillAmount - time().deltaTime() * kDrainRate);
  if (ray) ray->destroyTrap = false;
}

// A finger resting on the button holds it; one lifted or cancelled on it lets go.
void removeBeartrap::pressedBy(const engine::UiImage& image) {
  const engine::Input* input = engine().system<engine::Input>();
  seeBearTrap* ray = aim();
  const bool rests = touchesOn(input, &image, engine::TouchPhase::Stationary) > 0;
  const bool lifted = touchesEndingOn(input, &image) > 0 || touchesOn(input, &image, engine::TouchPhase::Cancelled) > 0;
  if (rests) PressButton = true;
  // Checked after the resting touch, so when one finger rests and another lifts in the same frame,
  // the lift wins. A touch in some other phase leaves the flag as it was.
  if (lifted) PressButton = false;
  if (ray && (rests || lifted)) ray->destroyTrap = PressButton;
}

}  // namespace brekka
