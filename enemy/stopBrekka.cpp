/*
 * Reacts to an object tagged kBrekkaTag by dropping the planks that are still found under their
 * names, then destroys the volume's own object. The names serve twice, as look-ups at registration
 * and as the existence test at run time, so entry i of kPlankNames must belong to entry i of the
 * planks array.
 */
#include "enemy/stopBrekka.h"

#include <array>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/Tags.h"

namespace brekka {
namespace {

constexpr std::array<const char*, 3> kPlankNames{"PlankaVind", "PlankaVind2", "PlankaVind3"};

}  // namespace

void stopBrekka::registerType(engine::ComponentRegistry& registry) {
  auto type = registry.add<stopBrekka>();
  type.field("planka1", &stopBrekka::planka1)
      .field("planka2", &stopBrekka::planka2)
      .field("planka3", &stopBrekka::planka3)
      .field("taBortPlanka", &stopBrekka::taBortPlanka);
  for (const char* name : kPlankNames) type.looksUpObject(name);
}

void stopBrekka::onTriggerEnter(engine::SceneObject& other) {
  if (!other.compareTag(kBrekkaTag)) return;
  const std::array<engine::SceneObject*, 3> planks{planka1, planka2, planka3};
  for (std::size_t i = 0; i < planks.size(); ++i) {
    // A plank already taken away is gone under its name: the others still fall.
    if (scene().find(kPlankNames[i]) && planks[i]) dropPlank(*planks[i]);
  }
  scene().destroy(object());
}

// Body, collider and sound are optional, and a missing one skips only its own step. A kinematic
// body is not moved by forces, so clearing that state is what lets the plank fall.
void stopBrekka::dropPlank(engine::SceneObject& plank) const {
  if (auto* body = plank.getComponent<engine::RigidBody>()) body->setKinematic(false);
  if (auto* collider = plank.getComponent<engine::Collider>()) collider->object().setTag("plankawalk");
  auto* source = object().getComponent<engine::AudioSource>();
  if (source && taBortPlanka) source->playOneShot(*taBortPlanka);
}

}  // namespace brekka
