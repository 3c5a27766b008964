#include "player/playerCrawl.h"

#include "audio/soundEffects.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterMover.h"
#include "game/ScreenButtons.h"
#include "player/FPSControllerNEW.h"

namespace brekka {

using engine::componentOf;

void playerCrawl::registerType(engine::ComponentRegistry& registry) {
  using T = playerCrawl;
  registry.add<T>()
      .field("player", &T::player)
      .field("playerHead", &T::playerHead)
      .field("soundHolder", &T::soundHolder)
      .field("PlayerHukarSig", &T::PlayerHukarSig)
      .field("standTexture", &T::standTexture)
      .field("crouchTexture", &T::crouchTexture)
      .field("button", &T::button);
}

void playerCrawl::update() {
  const int presses = touchesEndingOn(engine().system<engine::Input>(), button.get());
  for (int i = 0; i < presses; ++i) {
    if (!PlayerHukarSig) crouch();
    else stand(false);
  }
  showPicture();
}

void playerCrawl::crouch() {
  if (auto* mover = componentOf<engine::CharacterMover>(player)) mover->setHeight(kCrouchHeight);
  setSpeeds(1.0f, 1.0f, 1.0f, true);
  if (playerHead) playerHead->setLocalPosition({0.0f, kCrouchHead, 0.0f});
  PlayerHukarSig = true;
  if (auto* sounds = componentOf<soundEffects>(soundHolder)) sounds->hukarSig();
}

// A capsule that cannot grow under what is above it (a low door, a crawl hole) keeps the player
// crouched: standing there would put the head through the ceiling. Forced (the catches), the
// player stands in every flag, speed and the head; only the capsule keeps its crouched height.
void playerCrawl::stand(bool force) {
  auto* mover = componentOf<engine::CharacterMover>(player);
  if (mover && !mover->setHeight(kStandHeight) && !force) return;
  setSpeeds(5.0f, 4.0f, 5.0f, false);
  if (playerHead) playerHead->setLocalPosition({0.0f, kStandHead, 0.0f});
  PlayerHukarSig = false;
  if (auto* sounds = componentOf<soundEffects>(soundHolder)) sounds->standUp();
}

void playerCrawl::setSpeeds(float forward, float backward, float sidestep, bool crouched) {
  auto* controller = componentOf<FPSControllerNEW>(player);
  if (!controller) return;
  controller->forwardSpeed = forward;
  controller->backwardSpeed = backward;
  controller->sidestepSpeed = sidestep;
  controller->playerCrouch = crouched;
}

void playerCrawl::showPicture() {
  if (button) button->sprite = PlayerHukarSig ? crouchTexture : standTexture;
}

void playerCrawl::standUp() { stand(true); }

}  // namespace brekka
