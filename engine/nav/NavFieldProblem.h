#pragma once
// A bad field value of a navigation component, shared by the registry checks and the run-time
// checks that skip a bad component with a log line.

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// One field that holds a value it must not: the field's name and what it must hold.
struct NavFieldProblem {
  std::string field;
  std::string expected;
};

/// The problems of one component; empty when every field is usable.
using NavFieldProblems = std::vector<NavFieldProblem>;

/// True when every component is a finite number (no NaN, no infinity).
inline bool isFinite(glm::vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// "field: expected; field: expected", for log lines.
std::string describe(const NavFieldProblems& problems);

}  // namespace engine
