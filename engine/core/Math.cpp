#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Lengths below this count as zero; well under a millimetre, well above float noise.
constexpr float kTinyLength = 1e-6f;

// Below this horizontal share of forward the camera looks straight up or down and
// yaw and roll turn about the same axis.
constexpr double kGimbalLockCosine = 1e-6;

const glm::vec3 kRight{1.0f, 0.0f, 0.0f};
const glm::vec3 kUp{0.0f, 1.0f, 0.0f};
const glm::vec3 kForward{0.0f, 0.0f, 1.0f};
const glm::quat kIdentity{1.0f, glm::vec3(0.0f)};

float wrapDegrees(double radians) {
  return repeat(static_cast<float>(glm::degrees(radians)), 360.0f);
}

// Angle in radians between two directions; atan2 stays precise near 0 and 180.
float radiansBetween(glm::vec3 a, glm::vec3 b) {
  return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b));
}

// A unit axis perpendicular to the unit vector v, as close to world up as possible,
// so that turning a horizontal vector around goes about up.
glm::vec3 perpendicularAxis(glm::vec3 v) {
  const glm::vec3 axis = kUp - glm::dot(kUp, v) * v;
  const float length = glm::length(axis);
  return length > kTinyLength ? axis / length : kRight;
}

// The unit direction `from` turned by `radians` toward the unit direction `to`.
glm::vec3 turnToward(glm::vec3 from, glm::vec3 to, float radians) {
  glm::vec3 axis = glm::cross(from, to);
  const float length = glm::length(axis);
  axis = length > kTinyLength ? axis / length : perpendicularAxis(from);
  return glm::normalize(from * std::cos(radians) + glm::cross(axis, from) * std::sin(radians));
}

// Shortest rotation taking world forward to the unit direction f.
glm::quat turnFromForward(glm::vec3 f) {
  const float cosine = glm::dot(kForward, f);
  if (cosine < -1.0f + kTinyLength) return glm::angleAxis(kPi, kUp);
  return glm::normalize(glm::quat(1.0f + cosine, glm::cross(kForward, f)));
}

}  // namespace

glm::quat fromEuler(glm::vec3 degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

glm::vec3 toEuler(glm::quat rotation) {
  // Read the angles off the rotated axes, in double so near-vertical views stay precise.
  const glm::dquat q = glm::normalize(glm::dquat(rotation));
  const glm::dvec3 f{2.0 * (q.x * q.z + q.w * q.y), 2.0 * (q.y * q.z - q.w * q.x),
                     1.0 - 2.0 * (q.x * q.x + q.y * q.y)};
  const double horizontal = std::hypot(f.x, f.z);
  const double pitch = std::atan2(-f.y, horizontal);
  if (horizontal < kGimbalLockCosine) {
    // Roll is 0 and yaw alone turns the right axis.
    const double rightX = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
    const double rightZ = 2.0 * (q.x * q.z - q.w * q.y);
    return {wrapDegrees(pitch), wrapDegrees(std::atan2(-rightZ, rightX)), 0.0f};
  }
  const double rightY = 2.0 * (q.x * q.y + q.w * q.z);
  const double upY = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
  return {wrapDegrees(pitch), wrapDegrees(std::atan2(f.x, f.z)),
          wrapDegrees(std::atan2(rightY, upY))};
}

glm::vec3 forward(glm::quat rotation) { return glm::normalize(rotation * kForward); }

glm::vec3 right(glm::quat rotation) { return glm::normalize(rotation * kRight); }

glm::vec3 up(glm::quat rotation) { return glm::normalize(rotation * kUp); }

glm::quat lookRotation(glm::vec3 forward, glm::vec3 up) {
  const float forwardLength = glm::length(forward);
  if (forwardLength < kTinyLength) return kIdentity;
  const glm::vec3 f = forward / forwardLength;
  const glm::vec3 side = glm::cross(up, f);
  const float sideLength = glm::length(side);
  if (sideLength <= kTinyLength * glm::length(up)) return turnFromForward(f);
  const glm::vec3 r = side / sideLength;
  return glm::normalize(glm::quat_cast(glm::mat3(r, glm::cross(f, r), f)));
}

glm::vec3 rotateTowards(glm::vec3 current, glm::vec3 target, float maxRadiansDelta,
                        float maxMagnitudeDelta) {
  const float currentLength = glm::length(current);
  const float targetLength = glm::length(target);
  if (currentLength < kTinyLength || targetLength < kTinyLength) {
    return moveTowards(current, target, maxMagnitudeDelta);
  }
  const glm::vec3 from = current / currentLength;
  const glm::vec3 to = target / targetLength;
  const float length = std::max(0.0f, moveTowards(currentLength, targetLength, maxMagnitudeDelta));
  const float angle = radiansBetween(from, to);
  if (angle <= maxRadiansDelta) return length == targetLength ? target : to * length;
  // Turning away (a negative delta) stops once facing opposite.
  const float step = std::max(maxRadiansDelta, angle - kPi);
  return turnToward(from, to, step) * length;
}

glm::quat rotateTowards(glm::quat from, glm::quat to, float maxDegreesDelta) {
  const float angle = angleBetween(from, to);
  if (angle <= maxDegreesDelta) return to;
  return slerp(from, to, maxDegreesDelta / angle);
}

glm::quat slerp(glm::quat a, glm::quat b, float t) {
  return glm::normalize(glm::slerp(a, b, clamp01(t)));
}

float angleBetween(glm::quat a, glm::quat b) {
  const glm::quat d = glm::conjugate(a) * b;
  const float halfAngle = std::atan2(glm::length(glm::vec3(d.x, d.y, d.z)), std::abs(d.w));
  return glm::degrees(2.0f * halfAngle);
}

float angleBetween(glm::vec3 a, glm::vec3 b) { return glm::degrees(radiansBetween(a, b)); }

float signedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis) {
  const float angle = angleBetween(from, to);
  return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

float moveTowards(float current, float target, float maxDelta) {
  const float difference = target - current;
  if (std::abs(difference) <= maxDelta) return target;
  return current + (difference > 0.0f ? maxDelta : -maxDelta);
}

glm::vec3 moveTowards(glm::vec3 current, glm::vec3 target, float maxDelta) {
  const glm::vec3 difference = target - current;
  const float distance = glm::length(difference);
  if (distance <= maxDelta || distance == 0.0f) return target;
  return current + difference * (maxDelta / distance);
}

float lerp(float a, float b, float t) {
  if (t <= 0.0f) return a;
  if (t >= 1.0f) return b;
  // Rounding may step past b by an ulp; keep the result between the ends.
  return std::clamp(a + (b - a) * t, std::min(a, b), std::max(a, b));
}

float inverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  return clamp01((value - a) / (b - a));
}

float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

float deltaAngle(float a, float b) {
  const float difference = repeat(b - a, 360.0f);
  return difference > 180.0f ? difference - 360.0f : difference;
}

float repeat(float t, float length) {
  if (!(length > 0.0f)) return 0.0f;
  float wrapped = std::fmod(t, length);
  if (wrapped < 0.0f) wrapped += length;
  // A tiny negative t wraps up to exactly length after rounding; that is 0.
  return wrapped < length ? wrapped : 0.0f;
}

float pingPong(float t, float length) {
  return length - std::abs(repeat(t, 2.0f * length) - length);
}

glm::vec3 worldToViewport(const CameraView& camera, glm::vec3 point) {
  const glm::vec3 local = glm::conjugate(camera.rotation) * (point - camera.position);
  // Points on the camera plane project to infinity; keep them finite instead.
  const float depth =
      std::abs(local.z) < kTinyLength ? std::copysign(kTinyLength, local.z) : local.z;
  const float halfHeight = depth * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
  const float halfWidth = halfHeight * camera.aspect;
  return {0.5f + 0.5f * local.x / halfWidth, 0.5f + 0.5f * local.y / halfHeight, local.z};
}

glm::vec3 viewportToDirection(const CameraView& camera, glm::vec2 viewport) {
  const float halfHeight = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
  const float halfWidth = halfHeight * camera.aspect;
  const glm::vec3 local{(2.0f * viewport.x - 1.0f) * halfWidth, (2.0f * viewport.y - 1.0f) * halfHeight, 1.0f};
  return glm::normalize(camera.rotation * local);
}

bool inViewport(glm::vec3 viewportPoint) {
  const glm::vec3& p = viewportPoint;
  return p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f && p.z > 0.0f;
}

glm::mat4 viewMatrix(const CameraView& camera) {
  return glm::mat4_cast(glm::conjugate(camera.rotation)) *
         glm::translate(glm::mat4(1.0f), -camera.position);
}

glm::mat4 projectionMatrix(const CameraView& camera) {
  return glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), camera.aspect, camera.nearClip,
                               camera.farClip);
}

}  // namespace engine
