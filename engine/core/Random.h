#pragma once
// The engine's one random source. Seedable so tests and replays draw the same
// numbers; every draw is mapped from raw generator bits by hand, so a seed gives
// the same sequence with any compiler and standard library.

#include <cstdint>
#include <glm/glm.hpp>
#include <random>

namespace engine {

/// A seedable random number source. Pass both range() bounds as int or both as
/// float: range(0, 10) draws an int and range(0.f, 10.f) a float, while mixed or
/// double bounds such as range(0, 10.f) do not compile rather than pick silently.
class Random {
 public:
  /// Starts the sequence for `seed`.
  explicit Random(uint64_t seed = 0x5eed);

  /// Restarts the sequence for `seed`, as if newly constructed with it.
  void seed(uint64_t seed);

  /// A uniform integer in [a, b), never b; returns a when b <= a.
  int range(int a, int b);

  /// A uniform float in [a, b], both ends included (either order).
  float range(float a, float b);

  /// A uniform float in [0, 1], both ends included.
  float value();

  /// A uniform point inside or on the unit sphere (radius 1).
  glm::vec3 insideUnitSphere();

  /// A uniform point inside or on the unit circle (radius 1) in the xy plane.
  glm::vec2 insideUnitCircle();

 private:
  std::mt19937_64 generator_;
};

}  // namespace engine
