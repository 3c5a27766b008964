/*
 * Tells the component registry how scene files describe navigation components. Each type is added
 * with its file field names bound to members and with a check that forwards the component's own
 * problems(), so the validation rules stay in the component. Blocks are then added that map an
 * object-level key to one of those types.
 */
#include "engine/nav/NavigationTypes.h"

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSource.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {

/// Turns a component's own problem list into registry check failures.
template <typename T>
void checkFields(const T& component, FieldChecks& checks) {
  // The list is a temporary that lives until the loop ends, so its strings can be moved out.
  for (NavFieldProblem& p : component.problems())
    checks.fail(std::move(p.field), std::move(p.expected));
}

/// A block holding one component, named in files by the block's own key.
BlockType singleBlock(const std::string& key, std::string_view type) {
  // The key serves twice, as the block's name and as the name of its single entry: "navAgent"
  // yields one entry pairing "navAgent" with the type "NavAgent".
  return BlockType{key, false, {{key, std::string(type)}}};
}

}  // namespace

void registerNavigationTypes(ComponentRegistry& registry) {
  registry.add<NavSource>()
      .field("role", &NavSource::role)
      .field("shape", &NavSource::shape)
      .field("size", &NavSource::size)
      .field("center", &NavSource::center)
      .field("vertices", &NavSource::vertices)
      .field("triangles", &NavSource::triangles)
      .check(checkFields<NavSource>);
  registry.add<NavAgent>()
      .field("speed", &NavAgent::speed)
      .field("acceleration", &NavAgent::acceleration)
      .field("angularSpeed", &NavAgent::angularSpeed)
      .field("stoppingDistance", &NavAgent::stoppingDistance)
      .check(checkFields<NavAgent>);
  registry.add<NavObstacle>()
      .field("shape", &NavObstacle::shape)
      .field("size", &NavObstacle::size)
      .field("center", &NavObstacle::center)
      .field("radius", &NavObstacle::radius)
      .field("height", &NavObstacle::height)
      .field("carve", &NavObstacle::carve)
      .field("moveThreshold", &NavObstacle::moveThreshold)
      .check(checkFields<NavObstacle>);
  // This key differs from its type name, so scene files say "navigation" where the code says
  // NavSource.
  registry.addBlock(singleBlock("navigation", NavSource::kTypeName));
  registry.addBlock(singleBlock("navAgent", NavAgent::kTypeName));
  registry.addBlock(singleBlock("navObstacle", NavObstacle::kTypeName));
}

}  // namespace engine
