/*
 * Polls a request flag every frame and answers it with one sound and one animation clip, each
 * played independently of the other.
 */
#include "enemy/klockaRinger.h"

#include <string>

#include "enemy/NoiseSound.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace brekka {

void klockaRinger::registerType(engine::ComponentRegistry& registry) {
  registry.add<klockaRinger>()
      .field("startKlock", &klockaRinger::startKlock)
      .field("klockljud", &klockaRinger::klockljud)
      .playsClip(std::string(kClockClip));
}

void klockaRinger::update() {
  if (!startKlock) return;
  // Cleared before playing, so one request gives one ring; several requests made before the next
  // update merge into one.
  startKlock = false;
  playOnOwnSource(*this, klockljud, "klockljud");
  auto* clips = object().getComponent<engine::ClipPlayer>();
  if (clips) clips->play(kClockClip);
  else engine::logLine("enemy", engine::describe(*this) + ": no clip player for \"Klocka\"");
}

}  // namespace brekka
