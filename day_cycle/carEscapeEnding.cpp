/*
 * Plays the end of the car escape as a timed sequence: it journals the escape, waits, fades to
 * black and goes to the main menu. The sequence begins as soon as the component starts.
 */
#include "day_cycle/carEscapeEnding.h"

#include "engine/core/Engine.h"
#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRefs.h"
#include "front_end/FetchAds.h"

namespace brekka {

void carEscapeEnding::registerType(engine::ComponentRegistry& registry) {
  using E = carEscapeEnding;
  registry.add<E>()
      .field("blackScreenTexture", &E::blackScreenTexture)
      .field("gameController", &E::gameController)
      .field("escapeSeconds", &E::escapeSeconds)
      .field("fadeSeconds", &E::fadeSeconds);
}

void carEscapeEnding::start() {
  engine().journal().post("escaped in the car");
  startSequence(toTheMenu());
}

engine::Sequence carEscapeEnding::toTheMenu() {
  co_await engine::waitSeconds(escapeSeconds);
  if (blackScreenTexture) blackScreenTexture->crossFadeAlpha(1.0f, fadeSeconds, false);
  // The fade is not awaited itself, so this wait of the same length keeps the menu from coming
  // before the screen is black.
  co_await engine::waitSeconds(fadeSeconds);
  if (auto* ads = engine::componentOf<FetchAds>(gameController)) ads->toMainMenu();
  else engine::logLine("day", "carEscapeEnding: gameController has no FetchAds; the game stays on the black screen");
}

}  // namespace brekka
