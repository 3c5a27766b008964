#include "day_cycle/gameOverScene4.h"

#include <string>

#include "day_cycle/playerDead.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRefs.h"

namespace brekka {

using engine::componentOf;
using engine::waitSeconds;

void gameOverScene4::registerType(engine::ComponentRegistry& registry) {
  registry.add<gameOverScene4>()
      .field("blackScreenTexture", &gameOverScene4::blackScreenTexture)
      .field("brekkaAnim", &gameOverScene4::brekkaAnim)
      .field("laughSound", &gameOverScene4::laughSound)
      .field("gameController", &gameOverScene4::gameController)
      .field("playerInBed", &gameOverScene4::playerInBed)
      .playsClip(std::string(kWalkClip));
}

// The days end with the player in bed: the set's own camera takes the view from the bed's.
void gameOverScene4::start() {
  engine::show(playerInBed, false);
  startSequence(comeToTheGate());
}

// The scene fades in over 6 s (playerDead starts the fade); she stands still a moment after it.
engine::Sequence gameOverScene4::comeToTheGate() {
  co_await waitSeconds(7.0);
  if (auto* walk = componentOf<engine::ClipPlayer>(brekkaAnim)) walk->play(kWalkClip);
  co_await waitSeconds(3.5);
  engine::show(laughSound, true);
  co_await waitSeconds(1.2);
  if (blackScreenTexture) blackScreenTexture->crossFadeAlpha(1.0f, 0.2f, false);
  co_await waitSeconds(3.0);
  auto* ending = componentOf<playerDead>(gameController);
  if (!ending) {
    engine::logLine("day", "gameOverScene4: gameController has no playerDead; the game stays on the black screen");
    co_return;
  }
  co_await ending->showGameOver();
}

}  // namespace brekka
