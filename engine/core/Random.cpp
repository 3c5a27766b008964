#include "engine/core/Random.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

// value() keeps the top 24 bits of a draw: a float holds every 24-bit integer exactly,
// so dividing by 2^24 - 1 reaches both 0 and 1.
constexpr int kFloatBits = 24;
constexpr float kFloatSteps = static_cast<float>((1u << kFloatBits) - 1u);

}  // namespace

Random::Random(uint64_t seed) : generator_(seed) {}

void Random::seed(uint64_t seed) { generator_.seed(seed); }

int Random::range(int a, int b) {
  if (b <= a) return a;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Draws below this would make the low results of `% span` more likely; skip them.
  const uint64_t reject = (0 - span) % span;
  uint64_t bits = generator_();
  while (bits < reject) bits = generator_();
  return static_cast<int>(a + static_cast<int64_t>(bits % span));
}

float Random::range(float a, float b) { return lerp(a, b, value()); }

float Random::value() {
  const uint64_t bits = generator_() >> (64 - kFloatBits);
  return static_cast<float>(bits) / kFloatSteps;
}

glm::vec3 Random::insideUnitSphere() {
  // Rejection from the enclosing cube keeps the density uniform. Braces draw the
  // coordinates left to right; function arguments would leave the order unspecified.
  for (;;) {
    const glm::vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

glm::vec2 Random::insideUnitCircle() {
  for (;;) {
    const glm::vec2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

}  // namespace engine
