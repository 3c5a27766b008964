/*
 * Switches an object's music source and keeps the choice in the preferences under kMusicKey, where
 * 0 means on; startNewDay reads the same key before it shows a music holder.
 */
#include "day_cycle/stopMusik.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/PreferenceKeys.h"

namespace brekka {
void stopMusik::registerType(engine::ComponentRegistry& registry) {
  registry.add<stopMusik>().field("musicOnOff", &stopMusik::musicOnOff);
}

// Looked up at each use, so the order the scene adds the two components in does not matter.
engine::AudioSource* stopMusik::source() const { return object().getComponent<engine::AudioSource>(); }

void stopMusik::start() {
  engine::AudioSource* music = source();
  if (!music) {
    engine::logLine("day", engine::describe(*this) + " has no sound source to switch");
    return;
  }
  if (engine().preferences().getInt(kMusicKey, 0) == 0) music->play();
  else music->stop();
}

void stopMusik::turnOn() {
  musicOnOff = true;
  // Stored before the source is looked up, so the choice is kept even on an object without one.
  // turnOff works the same way.
  engine().preferences().setInt(kMusicKey, 0);
  if (engine::AudioSource* music = source()) music->play();
}

void stopMusik::turnOff() {
  musicOnOff = false;
  engine().preferences().setInt(kMusicKey, 1);
  if (engine::AudioSource* music = source()) music->stop();
}

}  // namespace brekka
