#pragma once
// A component's scene references that the scene left unset, named once in the log.

#include <initializer_list>
#include <string_view>

#include "engine/core/Component.h"

namespace brekka {

/// One reference field of a component: its name and whether the scene set it.
struct ReferenceField {
  std::string_view name;
  bool set;
};

/// Logs one line naming every unset field of `component` and its object; returns true when all
/// are set. The option components call it in start and then skip what is missing.
bool reportUnsetReferences(const engine::Component& component, std::initializer_list<ReferenceField> fields);

}  // namespace brekka
