/*
 * Turns the clip event "play" into a start of the sound source beside it. Without a source it logs
 * a line, and the event still counts as handled.
 */
#include "day_cycle/playEndMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace brekka {

void playEndMusic::registerType(engine::ComponentRegistry& registry) { registry.add<playEndMusic>(); }

void playEndMusic::play() {
  if (auto* source = object().getComponent<engine::AudioSource>()) source->play();
  else engine::logLine("day", engine::describe(*this) + " has no sound source to play");
}

bool playEndMusic::onAnimationEvent(std::string_view operation) {
  if (operation != "play") return false;
  play();
  return true;
}

}  // namespace brekka
