/*
 * Gathers the names of all unset fields before logging, so a component with several gaps gives one
 * line.
 */
#include "day_cycle/UnsetReferences.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace brekka {

bool reportUnsetReferences(const engine::Component& component, std::initializer_list<ReferenceField> fields) {
  std::string unset;
  for (const ReferenceField& field : fields) {
    // The separator goes before each name but the first, giving "a, b".
    if (!field.set) unset += (unset.empty() ? "" : ", ") + std::string(field.name);
  }
  if (unset.empty()) return true;
  engine::logLine("day", std::string(component.typeName()) + " on \"" + component.object().name() +
                             "\": the scene sets no " + unset);
  return false;
}

}  // namespace brekka
