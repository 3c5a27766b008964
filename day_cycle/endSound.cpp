/*
 * Clears the fog when the ending starts, then lets the clip's event time the closing sound. Any
 * other event name returns false and plays nothing.
 */
#include "day_cycle/endSound.h"

#include "audio/OneShotHere.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderWorld.h"

namespace brekka {

void endSound::registerType(engine::ComponentRegistry& registry) {
  registry.add<endSound>().field("playerEnd", &endSound::playerEnd);
}

void endSound::start() {
  if (auto* world = engine().system<engine::RenderWorld>()) world->fog.enabled = false;
}

void endSound::startEndSound() { playOnceHere(*this, playerEnd, "playerEnd"); }

bool endSound::onAnimationEvent(std::string_view operation) {
  if (operation != "startEndSound") return false;
  startEndSound();
  return true;
}

}  // namespace brekka
