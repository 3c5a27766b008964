#include "doors/openDoors.h"

#include <array>
#include <utility>

#include "engine/core/ObjectRefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Tags.h"
#include "player/PlayerWindowController.h"
#include "player/playerCrawl.h"

namespace brekka {

using engine::componentOf;

void openDoors::registerType(engine::ComponentRegistry& registry) {
  registry.add<openDoors>()
      .field("layerMask", &openDoors::layerMask)
      .field("openDoorButton", &openDoors::openDoorButton)
      .field("doorRay", &openDoors::doorRay)
      .field("openTheDoor", &openDoors::openTheDoor)
      .field("playerTaken", &openDoors::playerTaken)
      .field("playSound", &openDoors::playSound)
      .field("canJumpOut", &openDoors::canJumpOut)
      .field("canJumpIn", &openDoors::canJumpIn)
      .field("winController", &openDoors::winController)
      .field("checkPcrouch", &openDoors::checkPcrouch);
}

// The tags with a row, in the order the game tests them: the door, drawer and cabinet tags come
// before "window", the levers, hatches and cages after it.
openDoors::Row openDoors::rowFor(std::string_view tag) {
  static constexpr std::array<std::pair<std::string_view, Row>, 1> kRows{{
      {kWindowTag, &openDoors::window},
  }};
  for (const auto& [rowTag, row] : kRows) {
    if (rowTag == tag) return row;
  }
  return nullptr;
}

bool openDoors::dropsPress(std::string_view tag) {
  return tag == kFloorTag || tag == engine::SceneObject::kUntagged || tag == kRemoteLockTag;
}

void openDoors::start() { layerMask = ~layerMask; }

void openDoors::update() {
  if (!doorRay) return;
  const engine::Transform& ray = doorRay->transform();
  if (playerTaken) {
    showButton(false);
    return;
  }
  const auto hit = engine::PhysicsWorld::of(*this).raycast(ray.position(), ray.forward(), kRayLength,
                                                           static_cast<engine::LayerMask>(layerMask),
                                                           engine::QueryTriggers::Ignore);
  if (!hit) {
    showButton(false);
    openTheDoor = false;
    return;
  }
  const std::string& tag = hit->object->tag();
  if (Row row = rowFor(tag)) {
    (this->*row)(*hit->object);
  } else if (dropsPress(tag)) {
    showButton(false);
    openTheDoor = false;
  }
  // Any other tag (an item, say) leaves the button and a pending press as they are.
}

// A crouching player cannot climb: the window does nothing at all then.
void openDoors::window(engine::SceneObject&) {
  auto* crawl = componentOf<playerCrawl>(checkPcrouch);
  if (crawl && crawl->PlayerHukarSig) return;
  if (canJumpOut) {
    jumpThroughWindow(canJumpOut, &PlayerWindowController::jumpOut);
  } else if (canJumpIn) {
    jumpThroughWindow(canJumpIn, &PlayerWindowController::jumpIn);
  } else {
    showButton(false);
  }
}

void openDoors::jumpThroughWindow(bool& canJump, void (PlayerWindowController::*jump)()) {
  showButton(true);
  auto* controller = componentOf<PlayerWindowController>(winController);
  if (!openTheDoor || !controller || !guard()) return;
  (controller->*jump)();
  showButton(false);
  canJump = false;
  engine::show(checkPcrouch, false);
}

bool openDoors::guard() {
  if (playSound) return false;
  playSound = true;
  return true;
}

void openDoors::showButton(bool shown) { engine::show(openDoorButton, shown); }

}  // namespace brekka
