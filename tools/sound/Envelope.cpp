/*
 * Computes gains from closed formulas that keep no state, so samples can be evaluated in any
 * order.
 */
#include "tools/sound/Envelope.h"

#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

// A smooth step from 0 at x = 0 to 1 at x = 1.
double ease(double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * x); }

}  // namespace

float hit(double t, double attack, double decay) {
  if (t < 0.0) return 0.0f;
  if (t < attack) return static_cast<float>(t / attack);
  return static_cast<float>(std::exp(-(t - attack) / decay));
}

float swell(double t, double length, double attack, double release) {
  if (t < 0.0 || t >= length) return 0.0f;
  double g = 1.0;
  // A zero `attack` never reaches this division, since negative times have already returned.
  if (t < attack) g = ease(t / attack);
  // Multiplying lets a rise and fall that overlap combine without a jump.
  if (t > length - release) g *= ease((length - t) / release);
  return static_cast<float>(g);
}

}  // namespace soundgen
