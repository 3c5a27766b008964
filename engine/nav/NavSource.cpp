/*
 * Validates a navigation source's fields and returns every kind of problem found as a field name
 * with the expected value. Only the fields of the chosen shape are checked, so a bad size does not
 * matter to a mesh, nor bad triangles to a box.
 */
#include "engine/nav/NavSource.h"

namespace engine {
namespace {

/// True for a vector whose components are all finite numbers >= 0 (NaN fails).
bool nonNegative(glm::vec3 v) { return isFinite(v) && v.x >= 0.0f && v.y >= 0.0f && v.z >= 0.0f; }

void checkMesh(const NavSource& s, NavFieldProblems& out) {
  if (s.triangles.empty() || s.triangles.size() % 3 != 0) {
    out.push_back({"triangles", "a non-empty list of vertex indices, three per triangle"});
  }
  const auto count = static_cast<int>(s.vertices.size());
  // Indices are compared as signed ints, so negative ones are caught too. With 4 vertices, 0 to 3
  // pass and 4 is reported; the first bad index ends the scan, which keeps a broken mesh to one
  // message.
  for (int index : s.triangles) {
    if (index < 0 || index >= count) {
      out.push_back({"triangles", "indices from 0 to " + std::to_string(count - 1) +
                                      " (the vertex count), found " + std::to_string(index)});
      break;
    }
  }
  for (glm::vec3 v : s.vertices) {
    if (!isFinite(v)) {
      out.push_back({"vertices", "finite numbers"});
      break;
    }
  }
}

}  // namespace

NavFieldProblems NavSource::problems() const {
  NavFieldProblems out;
  if (role != kWalkable && role != kBlocking) {
    out.push_back({"role", "\"walkable\" or \"blocking\", found \"" + role + "\""});
  }
  if (shape == kBox) {
    if (!nonNegative(size)) out.push_back({"size", "sizes of 0 or more"});
    if (!isFinite(center)) out.push_back({"center", "finite numbers"});
  } else if (shape == kMesh) {
    checkMesh(*this, out);
  } else {
    out.push_back({"shape", "\"box\" or \"mesh\", found \"" + shape + "\""});
  }
  return out;
}

}  // namespace engine
