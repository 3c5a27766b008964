/*
 * Runs the crow's attack as a timed sequence between two idle states. A set playerSteal starts it
 * from the frame update, isAttacking keeps it single, and its end clears both flags before a copy
 * of the hearing volume is placed. Without an animation holder the timing and the flags work the
 * same.
 */
#include "enemy/CrowControl.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace brekka {

void CrowControl::registerType(engine::ComponentRegistry& registry) {
  registry.add<CrowControl>()
      .field("CrowAnimHolder", &CrowControl::CrowAnimHolder)
      .field("playerSteal", &CrowControl::playerSteal)
      .field("isAttacking", &CrowControl::isAttacking)
      .field("BrekkaHear", &CrowControl::BrekkaHear)
      .field("BrekkaHearSP", &CrowControl::BrekkaHearSP)
      .field("burdoorIsOpen", &CrowControl::burdoorIsOpen)
      .check([](const CrowControl& crow, engine::FieldChecks& checks) {
        if (!crow.BrekkaHear) checks.fail("BrekkaHear", "the template of the hearing volume it leaves");
      });
}

void CrowControl::start() {
  if (CrowAnimHolder) CrowAnimHolder->play("CrowIdle");
}

void CrowControl::update() {
  if (!playerSteal || isAttacking) return;
  // Must be set before the sequence starts: playerSteal stays true for the whole 1.5 s, and each
  // frame would start another attack.
  isAttacking = true;
  startSequence(crowProtectItem());
}

engine::Sequence CrowControl::crowProtectItem() {
  if (CrowAnimHolder) CrowAnimHolder->play("Attack");
  engine().journal().post("crow attacks");
  co_await engine::waitSeconds(kAttackSeconds);
  if (CrowAnimHolder) CrowAnimHolder->play("CrowIdle");
  isAttacking = false;
  // Cleared together with isAttacking, with no wait between; left set, it would start a new attack
  // on the next update.
  playerSteal = false;
  if (BrekkaHear && BrekkaHearSP) {
    scene().instantiate(*BrekkaHear, BrekkaHearSP->position(), BrekkaHearSP->rotation());
  }
}

}  // namespace brekka
