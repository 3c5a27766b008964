/*
 * Takes three blood overlays through one cycle of show, hold and fade, each described by a
 * constant row of member pointers. The public calls start showOverlay as a sequence, which shows
 * the overlay, waits and begins the cross-fade. From then on update watches the alpha and hides
 * the overlay. The fading flag is the hand-over: showOverlay raises it and fadeOut clears it.
 */
#include "player/playerInBeartrap.h"

#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"

namespace brekka {

// Pass these rows themselves, never a copy: fullAlphaOf recognises them by address, and a running
// sequence keeps its reference across the waits.
const playerInBeartrap::Overlay playerInBeartrap::kStuck{&playerInBeartrap::bloodScreen,
                                                         &playerInBeartrap::bloodScreenTexture, &playerInBeartrap::bloodON};
const playerInBeartrap::Overlay playerInBeartrap::kHit{&playerInBeartrap::bloodScreenHit,
                                                       &playerInBeartrap::bloodScreenHitTexture, &playerInBeartrap::bloodHitON};
const playerInBeartrap::Overlay playerInBeartrap::kBiten{
    &playerInBeartrap::bloodScreenBiten, &playerInBeartrap::bloodScreenBitenTexture, &playerInBeartrap::bloodBitenON};

namespace {
// Below this alpha an overlay counts as gone, so hiding does not depend on reaching exactly zero.
constexpr float kGoneAlpha = 0.1f;
}  // namespace

void playerInBeartrap::registerType(engine::ComponentRegistry& registry) {
  using T = playerInBeartrap;
  registry.add<T>()
      .field("bloodScreen", &T::bloodScreen)
      .field("bloodScreenHit", &T::bloodScreenHit)
      .field("bloodScreenBiten", &T::bloodScreenBiten)
      .field("bloodScreenTexture", &T::bloodScreenTexture)
      .field("bloodScreenHitTexture", &T::bloodScreenHitTexture)
      .field("bloodScreenBitenTexture", &T::bloodScreenBitenTexture)
      .field("bloodON", &T::bloodON)
      .field("bloodHitON", &T::bloodHitON)
      .field("bloodBitenON", &T::bloodBitenON);
}

void playerInBeartrap::start() {
  // Read before an overlay is shown, since showOverlay restores this value; a missing image leaves
  // the default of 1.
  if (bloodScreen) stuckAlpha_ = bloodScreen->alpha();
  if (bloodScreenHit) hitAlpha_ = bloodScreenHit->alpha();
  if (bloodScreenBiten) bitenAlpha_ = bloodScreenBiten->alpha();
}

void playerInBeartrap::update() {
  for (const Overlay* overlay : {&kStuck, &kHit, &kBiten}) fadeOut(*overlay);
}

void playerInBeartrap::playerStuck() { startSequence(showOverlay(kStuck, 0.0f)); }
// The overlay appears at 0.8 s, starts fading at 3.8 s and is due to be clear at 4.6 s.
void playerInBeartrap::playerHit() { startSequence(showOverlay(kHit, kHitDelay)); }
void playerInBeartrap::playerBiten() { startSequence(showOverlay(kBiten, 0.0f)); }

// Shown at its full colour (a fade before may have left it clear), then left to fade.
engine::Sequence playerInBeartrap::showOverlay(const Overlay& overlay, float delay) {
  if (delay > 0.0f) co_await engine::waitSeconds(delay);
  // The image is fetched from its reference again after the later wait, so no raw pointer is held
  // while the sequence is suspended.
  if (engine::UiImage* image = (this->*overlay.image).get()) image->color.w = fullAlphaOf(overlay);
  engine::show(this->*overlay.texture, true);
  co_await engine::waitSeconds(kShowSeconds);
  this->*overlay.fading = true;
  if (engine::UiImage* image = (this->*overlay.image).get()) image->crossFadeAlpha(0.0f, kFadeSeconds, false);
}

float playerInBeartrap::fullAlphaOf(const Overlay& overlay) const {
  if (&overlay == &kStuck) return stuckAlpha_;
  // Whatever is neither kStuck nor kHit gets the bite alpha, so a fourth row would need its own
  // case here.
  return &overlay == &kHit ? hitAlpha_ : bitenAlpha_;
}

void playerInBeartrap::fadeOut(const Overlay& overlay) {
  if (!(this->*overlay.fading)) return;
  engine::UiImage* image = (this->*overlay.image).get();
  // A missing image counts as gone, so its overlay is hidden on the first update after the flag is
  // raised.
  if (image && image->alpha() >= kGoneAlpha) return;
  engine::show(this->*overlay.texture, false);
  // Clearing the flag ends the watch, so later frames leave the overlay alone until its next fade.
  this->*overlay.fading = false;
}

}  // namespace brekka
