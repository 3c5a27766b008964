/*
 * Keeps key times and key values in parallel arrays and blends between neighbours. Adding a key
 * checks the time first and then appends to both arrays, so an index means the same key in each.
 * Sampling turns a time into a key index and a fraction through locate, then mixes that key with
 * the next.
 */
#include "engine/anim/TransformTrack.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Math.h"

namespace engine {

std::string_view trackPropertyName(TrackProperty property) {
  switch (property) {
    case TrackProperty::Position: return "position";
    case TrackProperty::Rotation: return "rotation";
    case TrackProperty::Scale: return "scale";
  }
  return "position";
}

TransformTrack::TransformTrack(std::string path, TrackProperty property)
    : path_(std::move(path)), property_(property) {}

void TransformTrack::addTime(float time) {
  // Equal times are refused too, so locate never divides by a zero span.
  if (!times_.empty() && time <= times_.back()) {
    throw std::invalid_argument("track keys must come in increasing time");
  }
  times_.push_back(time);
}

void TransformTrack::addKey(float time, glm::vec3 value) {
  if (property_ == TrackProperty::Rotation) {
    throw std::invalid_argument("a rotation track takes quaternion keys");
  }
  // Runs before the value is stored: if it throws, neither array has grown and they stay the same
  // length.
  addTime(time);
  vectors_.push_back(value);
}

void TransformTrack::addKey(float time, glm::quat rotation) {
  if (property_ != TrackProperty::Rotation) {
    throw std::invalid_argument("only a rotation track takes quaternion keys");
  }
  addTime(time);
  rotations_.push_back(glm::normalize(rotation));
}

std::pair<std::size_t, float> TransformTrack::locate(float time) const {
  // Needs at least one key, which the samplers check. A single-key track always leaves by one of
  // these two returns.
  if (time <= times_.front()) return {0, 0.0f};
  if (time >= times_.back()) return {times_.size() - 1, 0.0f};
  // The first key after `time`; the key before it starts the span.
  auto next = std::upper_bound(times_.begin(), times_.end(), time);
  // With keys at 0, 1 and 3 and time 2, next is index 2, so i is 1 and the fraction is (2 - 1) /
  // (3 - 1) = 0.5.
  std::size_t i = static_cast<std::size_t>(next - times_.begin()) - 1;
  return {i, (time - times_[i]) / (times_[i + 1] - times_[i])};
}

glm::vec3 TransformTrack::sampleVector(float time) const {
  if (property_ == TrackProperty::Rotation) throw std::logic_error("a rotation track has no vector keys");
  if (times_.empty()) throw std::logic_error("a track without keys cannot be sampled");
  auto [i, fraction] = locate(time);
  // Also covers the last key, where i + 1 would be past the end.
  if (fraction == 0.0f) return vectors_[i];
  return glm::mix(vectors_[i], vectors_[i + 1], fraction);
}

glm::quat TransformTrack::sampleRotation(float time) const {
  if (property_ != TrackProperty::Rotation) throw std::logic_error("only a rotation track has rotation keys");
  if (times_.empty()) throw std::logic_error("a track without keys cannot be sampled");
  auto [i, fraction] = locate(time);
  if (fraction == 0.0f) return rotations_[i];
  return slerp(rotations_[i], rotations_[i + 1], fraction);
}

}  // namespace engine
