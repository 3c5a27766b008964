/*
 * Turns contacts with the cell volume into changes on the brain found through brekka. Her
 * colliders are counted so that one visit acts once, and firstTime splits the first visit from
 * later ones. The player's entry clears the prison and hiding flags and sets playerEscaped, which
 * ends her visits' effect for good.
 */
#include "enemy/brekkaClosePrisondoor.h"

#include "enemy/EnemyAIBrekka.h"
#include "enemy/camLampBlink.h"
#include "engine/core/SceneObject.h"
#include "game/Tags.h"

namespace brekka {

void brekkaClosePrisondoor::registerType(engine::ComponentRegistry& registry) {
  registry.add<brekkaClosePrisondoor>()
      .field("brekka", &brekkaClosePrisondoor::brekka)
      .field("noiceObjects", &brekkaClosePrisondoor::noiceObjects)
      .field("camSound", &brekkaClosePrisondoor::camSound)
      .field("firstTime", &brekkaClosePrisondoor::firstTime)
      .field("playerEscaped", &brekkaClosePrisondoor::playerEscaped);
}

void brekkaClosePrisondoor::onTriggerEnter(engine::SceneObject& other) {
  auto* brain = brekka ? brekka->getComponent<EnemyAIBrekka>() : nullptr;
  if (!brain) return;
  if (other.compareTag(kBrekkaTag)) {
    // Body in: 0 to 1, the visit runs; proximity volume in: 1 to 2, nothing more happens.
    if (brekkaColliders_++ == 0) herVisit(*brain);
  } else if (other.compareTag(kPlayerTag)) {
    brain->playerInPrison = brain->playerHiding = false;
    playerEscaped = true;
  }
}

void brekkaClosePrisondoor::onTriggerExit(engine::SceneObject& other) {
  // The guard keeps the count from going negative when an exit arrives after onDisable has zeroed
  // it.
  if (other.compareTag(kBrekkaTag) && brekkaColliders_ > 0) --brekkaColliders_;
}

void brekkaClosePrisondoor::onDisable() { brekkaColliders_ = 0; }

void brekkaClosePrisondoor::herVisit(EnemyAIBrekka& brain) {
  // Returning before firstTime is set means a visit made while she sees the player does not use up
  // the first one.
  if (playerEscaped || brain.seePlayer) return;
  if (firstTime) {
    brain.prisondoorClosed = false;
  } else {
    firstTime = true;
    firstVisit();
  }
}

// She stands at the cell: a 4 s search, then (the brain decides) a laugh at the shut-in player.
void brekkaClosePrisondoor::firstVisit() const {
  auto* brain = brekka->getComponent<EnemyAIBrekka>();
  brain->prisondoorClosed = true;
  brain->brekkaHearObject = false;
  brain->startTimerSearch = true;
  brain->timerSearch = kSearchStart;
  if (noiceObjects) noiceObjects->setActive(false);
  if (auto* lamp = camSound ? camSound->getComponent<camLampBlink>() : nullptr) lamp->soundOff = true;
}

}  // namespace brekka
