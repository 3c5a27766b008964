/*
 * Pins down the engine's math: Euler angles, look rotations, stepping and blending, angles, scalar
 * helpers and the camera's viewport mapping. The conventions are left-handed, with +x right, +y
 * up, +z forward and Euler angles in degrees. Some expectations are worked out by hand in tables,
 * others come from playing functions against each other, such as fromEuler with toEuler or
 * worldToViewport with the matrices. Rotations are compared by the angle between them and Euler
 * angles modulo 360, because one rotation can be written in several ways. Many tests build their
 * input with fromEuler, so a change to its signs or order shows up far beyond its own tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtx/string_cast.hpp>
#include <vector>

#include "engine/core/Math.h"
#include "tests/support/GlmExpect.h"

namespace engine {
namespace {

using testing_support::near;

constexpr float kTolerance = 1e-4f;

const glm::vec3 kRight{1, 0, 0};
const glm::vec3 kUp{0, 1, 0};
const glm::vec3 kForward{0, 0, 1};

// Two quaternions name the same rotation when they differ by (almost) no angle.
::testing::AssertionResult sameRotation(glm::quat actual, glm::quat expected,
                                        float toleranceDegrees = 1e-3f) {
  // Comparing components would fail for q and -q, which are the same rotation. The angle between
  // them is 0, which the angle tests below check on its own.
  const float angle = angleBetween(actual, expected);
  if (angle <= toleranceDegrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << glm::to_string(actual) << " is " << angle
                                       << " degrees from " << glm::to_string(expected);
}

// Euler angles compared modulo 360, so 359.9999 matches 0.
::testing::AssertionResult sameAngles(glm::vec3 actual, glm::vec3 expected) {
  // deltaAngle gives the shortest signed difference, so its absolute value is the distance around
  // the circle.
  for (int i = 0; i < 3; ++i) {
    if (std::abs(deltaAngle(actual[i], expected[i])) > 1e-2f) {
      return ::testing::AssertionFailure()
             << glm::to_string(actual) << " differs from " << glm::to_string(expected);
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(MathEuler, SignConventions) {
  EXPECT_TRUE(near(forward(fromEuler({0, 90, 0})), kRight)) << "yaw 90 turns forward to +x";
  EXPECT_TRUE(near(forward(fromEuler({90, 0, 0})), -kUp)) << "pitch 90 turns forward down";
  EXPECT_TRUE(near(up(fromEuler({0, 0, 90})), -kRight)) << "roll 90 turns up to -x";
}

TEST(MathEuler, AppliesRollThenPitchThenYaw) {
  // Pitch comes first: it leaves right at +x and sends forward to -y. Yaw then carries right from
  // +x to -z and leaves forward at -y.
  const glm::quat q = fromEuler({90, 90, 0});
  // Yaw applied before pitch would tip right up to +y instead.
  EXPECT_TRUE(near(right(q), -kForward));
  EXPECT_TRUE(near(forward(q), -kUp));
  const glm::quat r = fromEuler({30, 60, 45});
  // In a quaternion product the rightmost factor acts first, so this spells out roll, then pitch,
  // then yaw.
  EXPECT_TRUE(
      sameRotation(r, fromEuler({0, 60, 0}) * fromEuler({30, 0, 0}) * fromEuler({0, 0, 45})));
  // Roll does not move forward, so this is (cos 30 sin 60, -sin 30, cos 30 cos 60) = (0.75, -0.5,
  // 0.433).
  EXPECT_TRUE(near(forward(r), {0.75f, -0.5f, std::sqrt(3.0f) / 4.0f}));
}

TEST(MathEuler, RoundTripsCanonicalAngles) {
  // Angles come back unchanged only in canonical form: pitch in 0 to 90 or 270 to 360 without the
  // vertical itself, and yaw and roll from 0 up to but not including 360. New rows must keep to
  // that.
  const std::vector<glm::vec3> table = {
      {0, 0, 0},      {30, 0, 0},        {0, 45, 0},      {0, 0, 60},
      {10, 20, 30},   {330, 200, 5},     {85, 300, 359},  {275, 1, 179},
      {45, 180, 180}, {0, 359.5f, 0.5f}, {89.9f, 10, 20}, {270.1f, 350, 90},
  };
  for (const glm::vec3& angles : table) {
    EXPECT_TRUE(sameAngles(toEuler(fromEuler(angles)), angles)) << glm::to_string(angles);
  }
}

TEST(MathEuler, AnyAnglesComeBackInRangeAsTheSameRotation) {
  // These come back as other numbers for the same rotation. A pitch of 120, for instance, equals a
  // pitch of 60 with yaw and roll both at 180, so the test compares rotations and not angles.
  const std::vector<glm::vec3> table = {
      {-30, 400, -10}, {120, 0, 0}, {180, 90, 45}, {-720, -1, 1e-7f}, {200, -200, 1000},
  };
  for (const glm::vec3& angles : table) {
    const glm::vec3 result = toEuler(fromEuler(angles));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(result[i], 0.0f);
      // 360 itself is out of range, so a tiny negative angle that rounds up to it has to become 0.
      EXPECT_LT(result[i], 360.0f);
    }
    EXPECT_TRUE(sameRotation(fromEuler(result), fromEuler(angles))) << glm::to_string(angles);
  }
  EXPECT_TRUE(sameAngles(toEuler(fromEuler({-30, 400, -10})), {330, 40, 350}));
}

TEST(MathEuler, GimbalLockPutsRollIntoYaw) {
  struct Case {
    glm::vec3 angles;
    glm::vec3 expected;
  };
  // With a vertical pitch, yaw and roll turn about the same axis and just one combination of them
  // counts. Looking down it is yaw minus roll: 30 - 20 = 10. Looking up it is yaw plus roll: 30 +
  // 20 = 50, and 200 + 300 = 500 wraps to 140.
  const std::vector<Case> table = {
      {{90, 30, 20}, {90, 10, 0}},
      {{-90, 30, 20}, {270, 50, 0}},
      {{90, 0, 0}, {90, 0, 0}},
      {{270, 200, 300}, {270, 140, 0}},
  };
  for (const Case& c : table) {
    const glm::vec3 result = toEuler(fromEuler(c.angles));
    EXPECT_TRUE(sameAngles(result, c.expected)) << glm::to_string(c.angles);
    // The roll must be exactly 0, which the tolerance in sameAngles would not prove.
    EXPECT_EQ(result.z, 0.0f);
  }
}

TEST(MathEuler, NearVerticalPitchKeepsTheRotation) {
  // The pitches close in on both poles from near and far, to catch a jump where toEuler changes
  // over to its vertical case. Roll runs at minus twice the yaw, so neither their sum nor their
  // difference stays constant over the loop.
  for (float pitch : {89.0f, 89.99f, 89.9999f, 90.0f, 90.0001f, 90.01f, 269.999f, 270.0f}) {
    for (float other = 0.0f; other < 360.0f; other += 37.0f) {
      const glm::quat q = fromEuler({pitch, other, 360.0f - 2.0f * other});
      EXPECT_TRUE(sameRotation(fromEuler(toEuler(q)), q)) << pitch << " " << other;
    }
  }
}

TEST(MathAxes, AreTheRotatedUnitAxes) {
  const glm::quat q = fromEuler({20, 130, -40});
  EXPECT_TRUE(near(forward(q), q * kForward));
  EXPECT_TRUE(near(right(q), q * kRight));
  EXPECT_TRUE(near(up(q), q * kUp));
  EXPECT_TRUE(near(glm::cross(up(q), forward(q)), right(q))) << "left-handed: right = up x forward";
}

TEST(MathLookRotation, FacesForwardWithUpClosestToTheHint) {
  struct Case {
    glm::vec3 forward;
    glm::vec3 up;
  };
  // The forward vectors need not be unit length: (3, -4, 12) has length 13, and lookRotation must
  // cope with that.
  const std::vector<Case> table = {
      {{0, 0, 1}, {0, 1, 0}},  {{1, 0, 0}, {0, 1, 0}},  {{3, -4, 12}, {0, 1, 0}},
      {{0, 0, -5}, {0, 1, 0}}, {{1, 1, 1}, {1, 0, -1}}, {{0, 2, 1}, {0, 1, 0}},
  };
  for (const Case& c : table) {
    const glm::quat q = lookRotation(c.forward, c.up);
    const glm::vec3 f = glm::normalize(c.forward);
    EXPECT_NEAR(glm::length(q), 1.0f, kTolerance);
    EXPECT_TRUE(near(forward(q), f)) << glm::to_string(c.forward);
    // The expected up is the hint with its part along forward removed. For forward (0, 2, 1) and
    // hint +y that leaves (0, 0.2, -0.4), which normalizes to about (0, 0.447, -0.894).
    EXPECT_TRUE(near(up(q), glm::normalize(c.up - glm::dot(c.up, f) * f))) << glm::to_string(c.up);
  }
  EXPECT_TRUE(sameRotation(lookRotation(kRight), fromEuler({0, 90, 0})));
}

TEST(MathLookRotation, InvertsForwardAndUp) {
  for (const glm::vec3& angles :
       {glm::vec3{10, 20, 30}, glm::vec3{-80, 170, 5}, glm::vec3{45, 270, 200}}) {
    const glm::quat q = fromEuler(angles);
    // up(q) is already perpendicular to forward(q), so the hint leaves no freedom and q itself
    // must come back, roll included.
    EXPECT_TRUE(sameRotation(lookRotation(forward(q), up(q)), q)) << glm::to_string(angles);
  }
}

TEST(MathLookRotation, ZeroForwardIsIdentity) {
  EXPECT_TRUE(sameRotation(lookRotation(glm::vec3(0)), glm::quat(1, glm::vec3(0))));
}

TEST(MathLookRotation, ForwardAlongUpIsStillAValidRotation) {
  for (const glm::vec3& direction : {kUp, -kUp, glm::vec3{0, 0, -3}, glm::vec3{2, 0, 0}}) {
    // A hint parallel to forward says nothing about the roll, so no particular one is expected.
    // The result must still be a unit quaternion that faces the right way and keeps its axes
    // left-handed.
    const glm::quat q = lookRotation(direction, direction);
    EXPECT_NEAR(glm::length(q), 1.0f, kTolerance);
    EXPECT_TRUE(near(forward(q), glm::normalize(direction))) << glm::to_string(direction);
    EXPECT_TRUE(near(glm::cross(up(q), forward(q)), right(q)));
  }
}

TEST(MathRotateTowardsVector, TurnsAndScalesByAtMostTheDeltas) {
  struct Case {
    glm::vec3 current, target;
    float maxRadians, maxMagnitude;
    glm::vec3 expected;
  };
  const float quarter = glm::radians(90.0f);
  // Turn and length have separate limits, so a magnitude limit of 0 turns without resizing.
  // Negative angles turn away from the target and stop at its opposite, as the -10 row shows.
  // Opposite vectors have no single shortest way, and the table fixes the turn from +z towards -z
  // to pass through +x. A zero vector has no direction, so there only the length moves.
  const std::vector<Case> table = {
      {kForward, kRight, quarter / 2, 0, glm::normalize(glm::vec3{1, 0, 1})},
      {kForward, 3.0f * kRight, 10, 10, 3.0f * kRight},
      {2.0f * kForward, 5.0f * kForward, 1, 1, 3.0f * kForward},
      {2.0f * kForward, 5.0f * kUp, quarter, 0.5f, 2.5f * kUp},
      {kForward, kRight, -quarter / 2, 0, glm::normalize(glm::vec3{-1, 0, 1})},
      {kForward, kRight, -10, 0, -kRight},
      {kForward, -kForward, quarter, 0, kRight},
      {glm::vec3(0), 4.0f * kUp, 1, 1.5f, 1.5f * kUp},
      {2.0f * kUp, glm::vec3(0), 1, 0.5f, 1.5f * kUp},
  };
  for (const Case& c : table) {
    EXPECT_TRUE(near(rotateTowards(c.current, c.target, c.maxRadians, c.maxMagnitude), c.expected))
        << glm::to_string(c.current) << " -> " << glm::to_string(c.target);
  }
}

TEST(MathRotateTowardsVector, NeverOvershootsAndLandsOnTheTarget) {
  const glm::vec3 target{-3, 0, -1.9f};
  const float step = glm::radians(7.0f);
  glm::vec3 current{0, 0, 2};
  // The turn of about 122.4 degrees needs 18 steps of 7 degrees. The length grows from 2 to about
  // 3.55, which takes 16 steps of 0.1, so the turn finishes last.
  const int expectedSteps = static_cast<int>(std::ceil(angleBetween(current, target) / 7.0f));
  int steps = 0;
  // The comparison is exact, so the loop ends early only if the last step lands on the target
  // itself. The cap of 100 turns a failure to land into a failed check and not an endless loop.
  while (current != target && steps < 100) {
    const glm::vec3 next = rotateTowards(current, target, step, 0.1f);
    EXPECT_LE(glm::radians(angleBetween(current, next)), step + 1e-5f);
    EXPECT_LE(std::abs(glm::length(next) - glm::length(current)), 0.1f + 1e-5f);
    EXPECT_LE(angleBetween(next, target), angleBetween(current, target));
    current = next;
    ++steps;
  }
  EXPECT_EQ(current, target);
  EXPECT_EQ(steps, expectedSteps) << "the turn, not the growth, sets the pace";
}

TEST(MathRotateTowardsQuat, StepsByAtMostTheAngleAndLandsExactly) {
  const glm::quat target = fromEuler({30, 170, 10});
  glm::quat current = fromEuler({0, 0, 0});
  const float total = angleBetween(current, target);
  int steps = 0;
  while (current != target && steps < 100) {
    const glm::quat next = rotateTowards(current, target, 20.0f);
    EXPECT_LE(angleBetween(current, next), 20.0f + 1e-3f);
    EXPECT_LT(angleBetween(next, target), angleBetween(current, target));
    current = next;
    ++steps;
  }
  EXPECT_EQ(current, target);
  EXPECT_EQ(steps, static_cast<int>(std::ceil(total / 20.0f)));
  // The angle to -target is 0, so the result is the target as given, with its sign, even though
  // the components are far apart.
  EXPECT_EQ(rotateTowards(target, -target, 1.0f), -target) << "the same rotation is already there";
  // A negative step leaves a quaternion where it is, unlike the vector and scalar versions, which
  // move away from the target.
  EXPECT_TRUE(sameRotation(rotateTowards(current, fromEuler({0, 0, 0}), -5.0f), current));
}

TEST(MathSlerp, ClampsAndTakesTheShortPath) {
  const glm::quat a = fromEuler({0, 0, 0});
  const glm::quat b = fromEuler({0, 90, 0});
  EXPECT_TRUE(sameRotation(slerp(a, b, 0.5f), fromEuler({0, 45, 0})));
  // -b is the same rotation as b, so blending towards it must give the same halfway point and not
  // go the long way round.
  EXPECT_TRUE(sameRotation(slerp(a, -b, 0.5f), fromEuler({0, 45, 0})));
  EXPECT_TRUE(sameRotation(slerp(a, b, 2.0f), b));
  EXPECT_TRUE(sameRotation(slerp(a, b, -1.0f), a));
}

TEST(MathAngleBetween, Quaternions) {
  EXPECT_NEAR(angleBetween(fromEuler({0, 30, 0}), fromEuler({0, 100, 0})), 70.0f, kTolerance);
  EXPECT_NEAR(angleBetween(fromEuler({0, 350, 0}), fromEuler({0, 10, 0})), 20.0f, kTolerance);
  EXPECT_NEAR(angleBetween(fromEuler({0, 0, 0}), fromEuler({180, 0, 0})), 180.0f, kTolerance);
  const glm::quat q = fromEuler({10, 20, 30});
  EXPECT_NEAR(angleBetween(q, -q), 0.0f, kTolerance);
  // The cosine of so small a half angle rounds to 1 in float, so an arccosine of the dot product
  // alone would give 0 here. The vector test below asks for the same precision at 0.0001 radians.
  EXPECT_NEAR(angleBetween(q, q * fromEuler({0.01f, 0, 0})), 0.01f, 1e-4f);
}

TEST(MathAngleBetween, Vectors) {
  EXPECT_NEAR(angleBetween(kRight, 5.0f * kUp), 90.0f, kTolerance);
  EXPECT_NEAR(angleBetween(kRight, -kRight), 180.0f, kTolerance);
  EXPECT_NEAR(angleBetween(kRight, glm::vec3{1, 1e-4f, 0}), glm::degrees(1e-4f), 1e-5f);
  // A zero vector has no direction; its angle to anything is defined as 0 and not NaN.
  EXPECT_EQ(angleBetween(glm::vec3(0), kUp), 0.0f);
}

TEST(MathSignedAngle, FollowsTheRotationSense) {
  EXPECT_NEAR(signedAngle(kForward, kRight, kUp), 90.0f, kTolerance) << "like a positive yaw";
  EXPECT_NEAR(signedAngle(kRight, kForward, kUp), -90.0f, kTolerance);
  EXPECT_NEAR(signedAngle(kForward, -kUp, kRight), 90.0f, kTolerance) << "like a positive pitch";
  EXPECT_NEAR(signedAngle(kForward, glm::vec3{-1, 0, -1}, kUp), -135.0f, kTolerance);
}

TEST(MathScalar, MoveTowards) {
  EXPECT_EQ(moveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_EQ(moveTowards(10.0f, 0.0f, 3.0f), 7.0f);
  // A step longer than the distance must return the target exactly, hence EXPECT_EQ and not a
  // tolerance.
  EXPECT_EQ(moveTowards(0.1f, 0.7f, 5.0f), 0.7f);
  EXPECT_EQ(moveTowards(2.0f, 3.0f, -1.0f), 1.0f) << "a negative delta moves away";
  const glm::vec3 from{1, 2, 3};
  const glm::vec3 to{4, 6, 3};
  // The two points are 5 apart (3 in x, 4 in y), so 2.5 goes exactly halfway.
  EXPECT_TRUE(near(moveTowards(from, to, 2.5f), {2.5f, 4.0f, 3.0f}));
  EXPECT_EQ(moveTowards(from, to, 5.0f), to);
  // With no distance left there is no direction to divide out, and the target must still come
  // back.
  EXPECT_EQ(moveTowards(to, to, 0.0f), to);
}

TEST(MathScalar, LerpAndInverseLerpClamp) {
  EXPECT_EQ(lerp(2.0f, 10.0f, 0.25f), 4.0f);
  EXPECT_EQ(lerp(2.0f, 10.0f, -1.0f), 2.0f);
  EXPECT_EQ(lerp(2.0f, 10.0f, 3.0f), 10.0f);
  EXPECT_EQ(lerp(0.1f, 0.7f, 1.0f), 0.7f);
  EXPECT_EQ(inverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
  // A range may run downwards: (12 - 20) / (10 - 20) = 0.8.
  EXPECT_EQ(inverseLerp(20.0f, 10.0f, 12.0f), 0.8f);
  EXPECT_EQ(inverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
  EXPECT_EQ(inverseLerp(10.0f, 20.0f, 0.0f), 0.0f);
  // A range of zero width would divide by zero, so the answer is fixed at 0.
  EXPECT_EQ(inverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
  EXPECT_EQ(clamp01(-0.5f), 0.0f);
  EXPECT_EQ(clamp01(0.5f), 0.5f);
  EXPECT_EQ(clamp01(1.5f), 1.0f);
}

TEST(MathScalar, DeltaAngleIsShortestAndInHalfOpenRange) {
  struct Case {
    float a, b, expected;
  };
  // The range is above -180 up to and including 180, so half a turn gives +180 whichever way it is
  // written: 0 to -180 and 0 to 540 both do. From 0 to 190 the shorter way is -170.
  const std::vector<Case> table = {
      {0, 190, -170}, {10, 350, -20}, {350, 10, 20},      {0, 180, 180},
      {180, 0, 180},  {0, -180, 180}, {0, 540, 180},      {720, 0, 0},
      {-90, 90, 180}, {45, 44, -1},   {1e-6f, 0, -1e-6f},
  };
  for (const Case& c : table) {
    EXPECT_NEAR(deltaAngle(c.a, c.b), c.expected, kTolerance) << c.a << " -> " << c.b;
  }
}

TEST(MathScalar, RepeatAndPingPong) {
  struct Case {
    float t, length, repeated, bounced;
  };
  // The bounce has a period of twice the length. With length 2, t = 3 is on its way back at 1, and
  // t = -0.5 stands for 3.5, which gives 4 - 3.5 = 0.5.
  const std::vector<Case> table = {
      {0, 2, 0, 0}, {1, 2, 1, 1},          {2, 2, 0, 2},  {3, 2, 1, 1},
      {4, 2, 0, 0}, {5.5f, 2, 1.5f, 1.5f}, {-1, 2, 1, 1}, {-0.5f, 2, 1.5f, 0.5f},
  };
  for (const Case& c : table) {
    EXPECT_NEAR(repeat(c.t, c.length), c.repeated, kTolerance) << c.t;
    EXPECT_NEAR(pingPong(c.t, c.length), c.bounced, kTolerance) << c.t;
  }
  // Adding 360 to -0.000001 rounds to 360 in float, which lies outside the range, so the result
  // must fall back to 0.
  EXPECT_EQ(repeat(-1e-6f, 360.0f), 0.0f) << "rounding must never give the length itself";
  EXPECT_EQ(repeat(5.0f, 0.0f), 0.0f);
}

class MathViewport : public ::testing::Test {
 protected:
  // Pitch, yaw and roll are all non-zero and the position is off the origin, so a mixed-up axis or
  // a missing translation shows in the results.
  CameraView camera{.position = {1, 2, 3},
                    .rotation = fromEuler({10, 90, 5}),
                    .fieldOfView = 60.0f,
                    .aspect = 16.0f / 9.0f,
                    .nearClip = 0.5f,
                    .farClip = 200.0f};

  // The world point at viewport (x, y), `depth` metres in front of the camera.
  glm::vec3 pointAt(float x, float y, float depth) const {
    // Built from the field of view without the functions under test. `depth` runs along forward
    // and is not the distance to the point. At depth 10 with 60 degrees, half the height is about
    // 5.77 and half the width 10.26; 2x - 1 then maps 0..1 onto -1..1 of that.
    const float halfHeight = depth * std::tan(glm::radians(camera.fieldOfView / 2));
    const float halfWidth = halfHeight * camera.aspect;
    return camera.position + depth * forward(camera.rotation) +
           (2 * x - 1) * halfWidth * right(camera.rotation) +
           (2 * y - 1) * halfHeight * up(camera.rotation);
  }
};

TEST_F(MathViewport, MapsCentreAndCorners) {
  const std::vector<glm::vec3> table = {
      {0.5f, 0.5f, 10}, {0, 0, 10}, {1, 1, 10}, {0, 1, 3}, {1, 0, 50}, {0.25f, 0.8f, 0.7f},
  };
  for (const glm::vec3& expected : table) {
    // Each row is both the input and the answer: viewport x, viewport y and depth.
    const glm::vec3 viewport = worldToViewport(camera, pointAt(expected.x, expected.y, expected.z));
    EXPECT_TRUE(near(viewport, expected)) << glm::to_string(expected);
  }
}

TEST_F(MathViewport, ViewportDirectionsGoBackThroughTheirPoints) {
  for (const glm::vec2 viewport : {glm::vec2{0.5f, 0.5f}, glm::vec2{0, 0}, glm::vec2{1, 1}, glm::vec2{0.2f, 0.9f}}) {
    const glm::vec3 direction = viewportToDirection(camera, viewport);
    EXPECT_NEAR(glm::length(direction), 1.0f, kTolerance);
    // The distance of 7 is arbitrary, since points along one ray share a viewport position. Off
    // the centre the depth is less than 7, so only its sign is checked.
    const glm::vec3 back = worldToViewport(camera, camera.position + 7.0f * direction);
    EXPECT_TRUE(near(glm::vec2(back), viewport)) << glm::to_string(viewport);
    EXPECT_GT(back.z, 0.0f);
  }
}

TEST_F(MathViewport, ScreenDirectionsFollowTheCamera) {
  const glm::vec3 ahead = camera.position + 10.0f * forward(camera.rotation);
  EXPECT_GT(worldToViewport(camera, ahead + right(camera.rotation)).x, 0.5f);
  EXPECT_GT(worldToViewport(camera, ahead + up(camera.rotation)).y, 0.5f);
}

TEST_F(MathViewport, PointsBehindHaveNegativeDepth) {
  const glm::vec3 behind = camera.position - 5.0f * forward(camera.rotation);
  EXPECT_NEAR(worldToViewport(camera, behind).z, -5.0f, kTolerance);
  EXPECT_FALSE(inViewport(worldToViewport(camera, behind)));
  // This point lies level with the camera, at a depth of about 0, where dividing by the depth
  // could give infinity or NaN.
  const glm::vec3 beside = worldToViewport(camera, camera.position + right(camera.rotation));
  EXPECT_TRUE(std::isfinite(beside.x) && std::isfinite(beside.y));
  EXPECT_FALSE(inViewport(beside));
}

TEST(MathInViewport, NeedsScreenBoundsAndPositiveDepth) {
  // The screen edges 0 and 1 count as inside, but a depth of 0 does not.
  EXPECT_TRUE(inViewport({0.5f, 0.5f, 1}));
  EXPECT_TRUE(inViewport({0, 0, 1}));
  EXPECT_TRUE(inViewport({1, 1, 1}));
  EXPECT_FALSE(inViewport({1.01f, 0.5f, 1}));
  EXPECT_FALSE(inViewport({0.5f, -0.01f, 1}));
  EXPECT_FALSE(inViewport({0.5f, 0.5f, 0}));
  EXPECT_FALSE(inViewport({0.5f, 0.5f, -1}));
}

TEST_F(MathViewport, MatricesAgreeWithWorldToViewport) {
  const glm::mat4 viewProjection = projectionMatrix(camera) * viewMatrix(camera);
  for (const glm::vec3& expected :
       {glm::vec3{0.5f, 0.5f, 10}, glm::vec3{0, 1, 2}, glm::vec3{0.9f, 0.1f, 80}}) {
    const glm::vec4 clip =
        viewProjection * glm::vec4(pointAt(expected.x, expected.y, expected.z), 1);
    EXPECT_NEAR(clip.w, expected.z, kTolerance);
    // clip.w holds the depth in front of the camera. Dividing by it gives -1..1 across the screen,
    // and halving and adding 0.5 turns that into viewport coordinates.
    EXPECT_TRUE(near(glm::vec3(glm::vec2(clip) / clip.w * 0.5f + 0.5f, clip.w), expected));
  }
}

TEST_F(MathViewport, ViewSpaceLooksAlongPlusZAndDepthSpansTheClipPlanes) {
  const glm::mat4 view = viewMatrix(camera);
  EXPECT_TRUE(near(glm::vec3(view * glm::vec4(camera.position, 1)), glm::vec3(0)));
  // With w = 0 a vector is a direction, so the camera's position does not shift it; the position
  // above uses w = 1.
  EXPECT_TRUE(near(glm::vec3(view * glm::vec4(forward(camera.rotation), 0)), kForward));
  EXPECT_TRUE(near(glm::vec3(view * glm::vec4(up(camera.rotation), 0)), kUp));
  const glm::mat4 viewProjection = projectionMatrix(camera) * view;
  const glm::vec4 nearPoint = viewProjection * glm::vec4(pointAt(0.5f, 0.5f, camera.nearClip), 1);
  // Taken off the centre on purpose: clip depth depends on the distance along forward, so the
  // whole far plane must land on 1, just as the near plane lands on -1.
  const glm::vec4 farPoint = viewProjection * glm::vec4(pointAt(0.3f, 0.6f, camera.farClip), 1);
  EXPECT_NEAR(nearPoint.z / nearPoint.w, -1.0f, 1e-3f);
  EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
