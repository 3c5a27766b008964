#pragma once
// A sound played once at a point in the world, on a temporary object of its own.
//
// The object stays until its clip has played to the end, measured on the source's own clock
// (scaled game time), and at least kOneShotMinLifetime seconds of scaled time. A remove delay
// of "length × time scale" would cut the clip short here: sources follow the time scale, so at
// time scale 0.5 the clip takes twice its length to play, and at 0 it holds until time runs.

#include <string_view>

#include <glm/glm.hpp>

namespace engine {

class Scene;
class SceneObject;
class SoundClip;

/// Name of the temporary objects playClipAtPoint makes.
inline constexpr std::string_view kOneShotObjectName = "One shot audio";
/// Shortest life of such an object, in seconds of scaled game time.
inline constexpr double kOneShotMinLifetime = 0.01;

/// Plays `clip` once at world `position`, fully positioned (spatial blend 1) at `volume`
/// (clamped to 0..1), on a new object named kOneShotObjectName that destroys itself when the
/// clip is over. Returns that object, or nullptr (with a log line) when the engine has no
/// AudioWorld. Called by game components.
SceneObject* playClipAtPoint(Scene& scene, const SoundClip& clip, glm::vec3 position, float volume = 1.0f);

}  // namespace engine
