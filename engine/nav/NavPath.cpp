/*
 * Measures a path corner to corner.
 */
#include "engine/nav/NavPath.h"

namespace engine {

float NavPath::length() const {
  float total = 0.0f;
  // Starting at 1, an empty or single-corner path gives 0.
  for (std::size_t i = 1; i < corners.size(); ++i)
    total += glm::distance(corners[i - 1], corners[i]);
  return total;
}

}  // namespace engine
