#pragma once
// One animated transform property (position, rotation or scale) of a player's object or of a
// child below it, as timed keys sampled with linear interpolation (rotations by slerp).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

/// Which local transform property a track drives.
enum class TrackProperty { Position, Rotation, Scale };

/// "position", "rotation" or "scale": the property as clip files spell it.
std::string_view trackPropertyName(TrackProperty property);

/// Timed keys of one property. Before the first key it holds the first, after the last the last.
class TransformTrack {
 public:
  /// `path` is "" for the player's own object, else child names separated by '/'.
  TransformTrack(std::string path, TrackProperty property);

  const std::string& path() const { return path_; }
  TrackProperty property() const { return property_; }
  std::size_t keyCount() const { return times_.size(); }
  /// Key times in seconds from the clip's start, increasing.
  const std::vector<float>& times() const { return times_; }

  /// Adds a position (metres) or scale key; throws std::invalid_argument on a rotation track
  /// or a time not after the previous key's.
  void addKey(float time, glm::vec3 value);
  /// Adds a rotation key (normalised); throws std::invalid_argument on other tracks or out of order.
  void addKey(float time, glm::quat rotation);

  /// The position or scale at `time` seconds; throws std::logic_error on a rotation track.
  glm::vec3 sampleVector(float time) const;
  /// The rotation at `time` seconds, slerped along the shortest path between keys.
  glm::quat sampleRotation(float time) const;

 private:
  void addTime(float time);
  /// Index of the key at or before `time` and the fraction toward the next key.
  std::pair<std::size_t, float> locate(float time) const;

  std::string path_;
  TrackProperty property_;
  std::vector<float> times_;
  std::vector<glm::vec3> vectors_;
  std::vector<glm::quat> rotations_;
};

}  // namespace engine
