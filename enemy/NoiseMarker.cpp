/*
 * Calls Brekka through two things shared by the noise sources: flags on her brain, and markers
 * that are found in the scene by name. The names are the only record of which marker is current,
 * so both placing rules rename the current one before they create its successor. The rules part
 * ways over the renamed marker: the replacing rule destroys it, while the player rule keeps it and
 * may later use it up in place of a new marker.
 */
#include "enemy/NoiseMarker.h"

#include <cstdio>
#include <string>

#include "enemy/EnemyAIBrekka.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace brekka {
namespace {

std::string who(const engine::Component& source) {
  return engine::describe(source);
}

// Every noise is journaled where its marker is placed.
void placeCopy(engine::Component& source, const engine::Template& marker) {
  const engine::Transform& at = source.transform();
  engine::SceneObject& copy = source.scene().instantiate(marker, at.position(), at.rotation());
  const glm::vec3 p = copy.transform().position();
  // The buffer bounds the text: extreme coordinates are cut at 95 characters instead of running
  // over.
  char noise[96];
  std::snprintf(noise, sizeof noise, "noise at (%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  source.engine().journal().post(noise);
}

void destroyNamed(engine::Scene& scene, std::string_view name) {
  if (engine::SceneObject* found = scene.find(name)) scene.destroy(*found);
}

// Runs on the source, not inline in the source's own steps: the source goes on at once (its
// trigger goes off with the noise), and the old marker still goes half a second later.
engine::Sequence destroyOldMarkerLater(engine::Scene& scene) {
  co_await engine::waitSeconds(kOldMarkerSeconds);
  // The lookup comes after the wait, so it takes whichever object bears the old name by then, or
  // none. With noises at 0 s and 0.3 s, two renamed markers can exist, and the sequences ending at
  // 0.5 s and 0.8 s remove one each.
  destroyNamed(scene, kOldNoiseMarkerName);
}

bool haveTemplate(const engine::Component& source, const engine::Template* marker) {
  if (!marker) engine::logLine("enemy", who(source) + ": spawnObject names no marker template, so no marker is placed");
  return marker != nullptr;
}

}  // namespace

void setNoiseFlags(EnemyAIBrekka& brain, bool clearsSafeTimer) {
  brain.brekkaHearObject = true;
  brain.startTimerSearch = false;
  brain.BrekkaSearching = false;
  brain.timerSearch = 0.0f;
  if (clearsSafeTimer) brain.resetSafeTimer = false;
}

EnemyAIBrekka* brainToCall(const engine::Component& source, engine::SceneObject* brekka) {
  EnemyAIBrekka* brain = brekka ? brekka->getComponent<EnemyAIBrekka>() : nullptr;
  if (!brain) engine::logLine("enemy", who(source) + ": Brekka carries no EnemyAIBrekka, so the noise calls nobody");
  return brain;
}

void placeMarkerReplacing(engine::Component& source, const engine::Template* marker) {
  if (!haveTemplate(source, marker)) return;
  engine::Scene& scene = source.scene();
  if (engine::SceneObject* current = scene.find(kNoiseMarkerName)) {
    // This must precede placeCopy: the new copy bears the current name, and two objects of that
    // name would make the lookup ambiguous.
    current->setName(std::string(kOldNoiseMarkerName));
    placeCopy(source, *marker);
    source.startSequence(destroyOldMarkerLater(scene));
    return;
  }
  destroyNamed(scene, kOldNoiseMarkerName);
  placeCopy(source, *marker);
}

bool placeMarkerPlayerRule(engine::Component& source, const engine::Template* marker) {
  if (!haveTemplate(source, marker)) return false;
  engine::Scene& scene = source.scene();
  if (engine::SceneObject* current = scene.find(kNoiseMarkerName)) {
    current->setName(std::string(kOldNoiseMarkerName));
    placeCopy(source, *marker);
    return true;
  }
  // With only an old marker left, this entry removes it and returns false; the next entry finds
  // neither name, places a copy and returns true.
  if (engine::SceneObject* old = scene.find(kOldNoiseMarkerName)) {
    scene.destroy(*old);
    return false;
  }
  placeCopy(source, *marker);
  return true;
}

}  // namespace brekka
