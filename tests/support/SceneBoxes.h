#pragma once
// Test helper: the static boxes fixtures build their rooms of (floors, walls, items, volumes).

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"

namespace testing_support {

/// A box collider of `size` metres centred at `centre`, tagged `tag`, a trigger volume when
/// `trigger`; built as scene files build, so the collider awakes with its size set.
inline engine::SceneObject& staticBox(engine::Scene& scene, const std::string& name, const std::string& tag,
                                      glm::vec3 centre, glm::vec3 size, bool trigger = false) {
  scene.beginBuild();
  engine::SceneObject& o = scene.create(name);
  o.transform().setLocalPosition(centre);
  o.setTag(tag);
  auto& collider = o.addComponent<engine::BoxCollider>();
  collider.size = size;
  collider.isTrigger = trigger;
  scene.endBuild();
  return o;
}

}  // namespace testing_support
