#pragma once
// The pose of one frame: the weighted blend of every playing clip's transform tracks.
//
// Each (path, property) pair is a channel. Positions and scales are weighted averages; rotations
// are blended by slerping each further clip in with its share of the weight so far, which for
// two clips is slerp(a, b, wb / (wa + wb)). Weights are normalised per channel, so a property
// that only some of the playing clips animate follows those clips alone.

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/TransformTrack.h"

namespace engine {

class AnimationClip;
class SceneObject;

/// Collects weighted clip samples for one frame and writes them to the object's transforms.
class PoseBlend {
 public:
  /// Adds every track of `clip` sampled at `time` seconds with `weight` (> 0).
  void add(const AnimationClip& clip, float time, float weight);
  /// Writes each channel to the local transform of `root` or of the child at its path;
  /// calls `missing` with each path that names no child.
  void apply(SceneObject& root, const std::function<void(const std::string& path)>& missing) const;
  bool empty() const { return channels_.empty(); }

 private:
  struct Channel {
    const std::string* path;
    TrackProperty property;
    glm::vec3 sum{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float weight = 0.0f;
  };
  Channel& channel(const std::string& path, TrackProperty property);

  std::vector<Channel> channels_;
};

}  // namespace engine
