#pragma once
// A planned path over the navigation mesh and how well it reaches its goal.

#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// Whether a path reaches the point it was asked for.
enum class NavPathStatus {
  Complete,  ///< ends at the (snapped) destination
  Partial,   ///< the destination cannot be reached; ends at the nearest reachable point
  Invalid,   ///< no path: no mesh, or start or destination not on the mesh
};

/// A path as straight segments: the start, each corner, then the end point. World metres.
struct NavPath {
  std::vector<glm::vec3> corners;
  NavPathStatus status = NavPathStatus::Invalid;

  /// Sum of the segment lengths, metres.
  float length() const;
};

}  // namespace engine
