/*
 * Turns the player's entry into an area into a change of ambience. The engine's trigger call
 * arrives in PlayerSoundTrigger, which filters by tag and calls the subclass's playerEntered; that
 * looks up its scene references and then requests a fade, sets flags or switches an object on.
 * Night volume is not changed here but in FadeNightSound's update. Only the forest sound keeps
 * something running after the entry, a timed sequence that switches it off again.
 */
#include "audio/SoundTriggers.h"

#include <string>

#include "audio/FadeNightSound.h"
#include "audio/backgroundSound.h"
#include "engine/core/Log.h"
#include "game/Tags.h"

namespace brekka {
void PlayerSoundTrigger::onTriggerEnter(engine::SceneObject& other) {
  // The tag is tested here once, so a subclass's playerEntered can take it that the player came
  // in.
  if (other.compareTag(kPlayerTag)) playerEntered();
}

// Hands the holder back unchanged, null included, so a caller can log, test and use it in a single
// if.
engine::SceneObject* PlayerSoundTrigger::required(engine::SceneObject* holder, std::string_view field) const {
  if (!holder) reportMissing(field, "scene object");
  return holder;
}

void PlayerSoundTrigger::reportMissing(std::string_view field, std::string_view what) const {
  engine::logLine("audio", engine::describe(*this) + ": " + std::string(field) +
                               " names no " + std::string(what) + ", so the player's entry changes nothing there");
}

void TriggerNightSoundHigh::registerType(engine::ComponentRegistry& registry) {
  registry.add<TriggerNightSoundHigh>()
      .field<engine::Ref<engine::SceneObject>>("nightSoundHolder", &TriggerNightSoundHigh::nightSoundHolder)
      .looksUpTag(std::string(kPlayerTag));
}

void TriggerNightSoundHigh::playerEntered() {
  // Entering again while the rise is pending renews its frame number, which lets it win over a
  // fade-down asked for in between.
  if (auto* night = componentOf<FadeNightSound>(nightSoundHolder, "nightSoundHolder")) night->fadeUp();
}

void TriggerNightSoundLow::registerType(engine::ComponentRegistry& registry) {
  registry.add<TriggerNightSoundLow>()
      .field<engine::Ref<engine::SceneObject>>("nightSoundHolder", &TriggerNightSoundLow::nightSoundHolder)
      .looksUpTag(std::string(kPlayerTag));
}

void TriggerNightSoundLow::playerEntered() {
  if (auto* night = componentOf<FadeNightSound>(nightSoundHolder, "nightSoundHolder")) night->fadeDown();
}

// Each side on its own: a broken reference on one still lets the other loop change.
void BackgroundSoundSwap::playerEntered() {
  // Only flags are set here; no volume changes in this method.
  if (auto* leaving = componentOf<backgroundSound>(Sound1, "Sound1")) leaving->fadeDown = true;
  if (auto* coming = componentOf<backgroundSound>(Sound2, "Sound2")) coming->fadeUp = true;
}

void fadeBGsounds::registerType(engine::ComponentRegistry& registry) {
  registry.add<fadeBGsounds>()
      .field<engine::Ref<engine::SceneObject>>("Sound1", &fadeBGsounds::Sound1)
      .field<engine::Ref<engine::SceneObject>>("Sound2", &fadeBGsounds::Sound2)
      .looksUpTag(std::string(kPlayerTag));
}

void fadeBGsoundsBR::registerType(engine::ComponentRegistry& registry) {
  registry.add<fadeBGsoundsBR>()
      .field<engine::Ref<engine::SceneObject>>("Sound1", &fadeBGsoundsBR::Sound1)
      .field<engine::Ref<engine::SceneObject>>("Sound2", &fadeBGsoundsBR::Sound2)
      .field("landSoundTrigger", &fadeBGsoundsBR::landSoundTrigger)
      .looksUpTag(std::string(kPlayerTag));
}

void fadeBGsoundsBR::playerEntered() {
  // The swap runs first and does not depend on landSoundTrigger, so a missing trigger object costs
  // only its own activation.
  BackgroundSoundSwap::playerEntered();
  if (auto* trigger = required(landSoundTrigger, "landSoundTrigger")) trigger->setActive(true);
}

void triggerForestSound::registerType(engine::ComponentRegistry& registry) {
  registry.add<triggerForestSound>()
      .field("soundHolder", &triggerForestSound::soundHolder)
      .looksUpTag(std::string(kPlayerTag));
}

// A new entry while the sound is on starts its 30 s afresh, so it does not stop on a player who
// came back to the trees a moment ago.
void triggerForestSound::playerEntered() {
  if (auto* holder = required(soundHolder, "soundHolder")) {
    holder->setActive(true);
    // The earlier wait has to end before a new one starts. With entries at 0 s and 20 s, the first
    // wait would otherwise switch the sound off at 30 s, only 10 s after the second entry; this
    // way it goes off at 50 s.
    stopAllSequences();
    startSequence(forestSoundOn());
  }
}

engine::Sequence triggerForestSound::forestSoundOn() {
  co_await engine::waitSeconds(kSoundSeconds);
  // The holder is tested anew because 30 s have passed since playerEntered tested it.
  if (soundHolder) soundHolder->setActive(false);
}

}  // namespace brekka
