/*
 * Creates the root under the template's name, then runs the fill function on it if one was given.
 */
#include "engine/core/Template.h"

#include "engine/core/Scene.h"

namespace engine {

SceneObject& CodeTemplate::build(Scene& scene) const {
  SceneObject& root = scene.create(name());
  if (fill_) fill_(root);
  return root;
}

}  // namespace engine
