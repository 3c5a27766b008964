#pragma once
// The input of the navigation bake: a shape on a scene object that agents walk on or keep off.

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/nav/NavFieldProblem.h"

namespace engine {

/// Marks its object's shape as a floor to walk on ("walkable": floors, stairs, ramps) or an
/// obstruction ("blocking": walls, furniture) for NavigationWorld::bake. The shape is a box or a
/// triangle mesh in the object's local space; the object's transform places it in the world.
/// It is read when the world bakes; later changes wait for the next bake. Scene files set it in
/// the object's "navigation" block.
class NavSource : public Component {
 public:
  static constexpr std::string_view kTypeName = "NavSource";
  static constexpr std::string_view kWalkable = "walkable";
  static constexpr std::string_view kBlocking = "blocking";
  static constexpr std::string_view kBox = "box";
  static constexpr std::string_view kMesh = "mesh";
  std::string_view typeName() const override { return kTypeName; }

  std::string role{kWalkable};      ///< "walkable" or "blocking"
  std::string shape{kBox};          ///< "box" or "mesh"
  glm::vec3 size{1.0f};             ///< box: full size in local metres
  glm::vec3 center{0.0f};           ///< box: centre in local coordinates
  std::vector<glm::vec3> vertices;  ///< mesh: vertices in local coordinates
  /// mesh: three indices into `vertices` per triangle. A walkable face is wound clockwise seen
  /// from above (the side agents stand on), the front face of this left-handed world.
  std::vector<int> triangles;

  bool walkable() const { return role == kWalkable; }
  /// What is wrong with the fields (role, shape, negative size, bad triangles); empty when usable.
  NavFieldProblems problems() const;
};

}  // namespace engine
