#pragma once
// Engine maths: rotations, interpolation and camera projection on glm types.
//
// Coordinates are left-handed: x right, y up, z forward, lengths in metres.
// A positive yaw (about y) turns forward toward +x, a positive pitch (about x)
// turns forward downward, a positive roll (about z) turns up toward -x.
// Euler angles are in degrees as (pitch x, yaw y, roll z), applied z, then x,
// then y: q = qy * qx * qz.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

/// Rotation from Euler angles in degrees (x pitch, y yaw, z roll), applied z, x, then y.
glm::quat fromEuler(glm::vec3 degrees);

/// Euler angles in degrees, each in [0, 360); at pitch ±90 roll is 0 and yaw holds the rest.
glm::vec3 toEuler(glm::quat rotation);

/// The rotated forward axis (0, 0, 1), unit length.
glm::vec3 forward(glm::quat rotation);

/// The rotated right axis (1, 0, 0), unit length.
glm::vec3 right(glm::quat rotation);

/// The rotated up axis (0, 1, 0), unit length.
glm::vec3 up(glm::quat rotation);

/// Rotation facing `forward` with its up as close to `up` as possible; identity for a zero forward.
glm::quat lookRotation(glm::vec3 forward, glm::vec3 up = {0.0f, 1.0f, 0.0f});

/// Turns `current` toward `target` by at most `maxRadiansDelta` radians and moves its length
/// toward the target's by at most `maxMagnitudeDelta` metres; negative deltas move away.
glm::vec3 rotateTowards(glm::vec3 current, glm::vec3 target, float maxRadiansDelta,
                        float maxMagnitudeDelta);

/// Turns `from` toward `to` by at most `maxDegreesDelta` degrees, landing exactly on `to`.
glm::quat rotateTowards(glm::quat from, glm::quat to, float maxDegreesDelta);

/// Spherical interpolation along the shortest path; `t` is clamped to [0, 1].
glm::quat slerp(glm::quat a, glm::quat b, float t);

/// Angle in degrees, in [0, 180], of the rotation taking `a` to `b`.
float angleBetween(glm::quat a, glm::quat b);

/// Angle in degrees, in [0, 180], between two directions; 0 if either is zero.
float angleBetween(glm::vec3 a, glm::vec3 b);

/// Degrees from `from` to `to`, in [-180, 180]; positive for a positive turn about `axis`.
float signedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis);

/// `current` moved toward `target` by at most `maxDelta`, landing exactly on it.
float moveTowards(float current, float target, float maxDelta);

/// `current` moved toward `target` by at most `maxDelta` metres, landing exactly on it.
glm::vec3 moveTowards(glm::vec3 current, glm::vec3 target, float maxDelta);

/// Linear interpolation from `a` to `b`; `t` is clamped to [0, 1] and t = 1 gives exactly `b`.
float lerp(float a, float b, float t);

/// Where `value` lies between `a` and `b` as a fraction clamped to [0, 1]; 0 when a == b.
float inverseLerp(float a, float b, float value);

/// `value` clamped to [0, 1].
float clamp01(float value);

/// Shortest signed difference from angle `a` to angle `b`, in degrees, in (-180, 180].
float deltaAngle(float a, float b);

/// `t` wrapped into [0, length), like a modulo that is never negative; 0 if length <= 0.
float repeat(float t, float length);

/// `t` bounced back and forth between 0 and `length`.
float pingPong(float t, float length);

/// A perspective camera: where it is, where it looks and its frustum.
struct CameraView {
  glm::vec3 position{0.0f};                   ///< World position, metres.
  glm::quat rotation{1.0f, glm::vec3(0.0f)};  ///< Unit orientation; it looks along forward().
  float fieldOfView = 60.0f;                  ///< Vertical field of view, degrees.
  float aspect = 16.0f / 9.0f;                ///< Viewport width / height.
  float nearClip = 0.1f;                      ///< Near plane distance, metres.
  float farClip = 1000.0f;                    ///< Far plane distance, metres.
};

/// World point to viewport: x, y in [0, 1] on screen (0, 0 bottom-left), z metres along forward.
glm::vec3 worldToViewport(const CameraView& camera, glm::vec3 point);

/// The unit world direction from the camera through viewport point (x, y) (0, 0 bottom-left,
/// 1, 1 top-right): the ray a touch on the screen casts into the world.
glm::vec3 viewportToDirection(const CameraView& camera, glm::vec2 viewport);

/// True if a viewport point from worldToViewport is on screen and in front of the camera.
bool inViewport(glm::vec3 viewportPoint);

/// World to view space; view space stays left-handed (x right, y up, camera looks along +z).
glm::mat4 viewMatrix(const CameraView& camera);

/// View space to OpenGL clip space (depth -1 at near, +1 at far), matching worldToViewport.
glm::mat4 projectionMatrix(const CameraView& camera);

}  // namespace engine
