/*
 * Mixes the tracks of several clips into one channel per path and property, then writes each
 * channel to its transform. add() is called once per clip and only accumulates; apply() runs
 * afterwards, and transforms no channel names keep their values.
 */
#include "engine/anim/PoseBlend.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace engine {

PoseBlend::Channel& PoseBlend::channel(const std::string& path, TrackProperty property) {
  // A handful of channels per object: a linear search beats any map here.
  for (Channel& c : channels_) {
    if (c.property == property && *c.path == path) return c;
  }
  // Stores the address of the path, not a copy, so the string must outlive this blend.
  channels_.push_back({&path, property});
  return channels_.back();
}

void PoseBlend::add(const AnimationClip& clip, float time, float weight) {
  // Also turns away NaN, so every channel has a positive weight when apply() divides by it.
  if (!(weight > 0.0f)) return;
  for (const TransformTrack& track : clip.tracks()) {
    Channel& c = channel(track.path(), track.property());
    float total = c.weight + weight;
    if (track.property() == TrackProperty::Rotation) {
      glm::quat q = track.sampleRotation(time);
      // A running average: weights 0.25, 0.25 and 0.5 slerp by 0.25/0.5 and then 0.5/1, giving
      // shares of a quarter, a quarter and a half.
      c.rotation = c.weight == 0.0f ? q : slerp(c.rotation, q, weight / total);
    } else {
      c.sum += weight * track.sampleVector(time);
    }
    c.weight = total;
  }
}

void PoseBlend::apply(SceneObject& root,
                      const std::function<void(const std::string& path)>& missing) const {
  for (const Channel& c : channels_) {
    SceneObject* target = c.path->empty() ? &root : root.findChild(*c.path);
    if (!target) {
      missing(*c.path);
      continue;
    }
    Transform& t = target->transform();
    switch (c.property) {
      // Dividing by the total makes weights relative: a clip alone at weight 0.3 still gives its
      // full position.
      case TrackProperty::Position: t.setLocalPosition(c.sum / c.weight); break;
      case TrackProperty::Rotation: t.setLocalRotation(c.rotation); break;
      case TrackProperty::Scale: t.setLocalScale(c.sum / c.weight); break;
    }
  }
}

}  // namespace engine
