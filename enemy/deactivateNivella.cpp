/*
 * When an object tagged as the player enters, the apparition is hidden and this volume destroys
 * its own object, which makes it a one-time event.
 */
#include "enemy/deactivateNivella.h"

#include "engine/core/Engine.h"
#include "engine/core/ObjectRefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/Tags.h"

namespace brekka {

void deactivateNivella::registerType(engine::ComponentRegistry& registry) {
  registry.add<deactivateNivella>().field("nivella", &deactivateNivella::nivella).looksUpTag(std::string(kPlayerTag));
}

void deactivateNivella::onTriggerEnter(engine::SceneObject& other) {
  if (!other.compareTag(kPlayerTag)) return;
  // Posted only while she is actually showing; hiding her when she is already hidden leaves no
  // journal line.
  if (nivella && nivella->activeInHierarchy()) engine().journal().post("nivella gone");
  engine::show(nivella, false);
  scene().destroy(object());
}

}  // namespace brekka
