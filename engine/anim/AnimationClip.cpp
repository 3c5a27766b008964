/*
 * Checks the parts of a clip as it is built and throws std::invalid_argument on a bad one. The
 * constructor fixes the length, and addTrack and addEvent measure against it before they store
 * anything, so a refused track or event leaves the clip as it was.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

std::string_view wrapModeName(WrapMode wrap) {
  switch (wrap) {
    case WrapMode::Once: return "once";
    case WrapMode::Loop: return "loop";
    case WrapMode::Hold: return "hold";
  }
  // Reached only by a value outside the enum, since each mode returns above.
  return "once";
}

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrap, float speed)
    : Asset(std::move(name)), length_(length), wrap_(wrap), speed_(speed) {
  // The name parameter has been moved into Asset by now, so the messages read this->name().
  if (!(length > 0.0f) || !std::isfinite(length)) {
    throw std::invalid_argument("clip \"" + this->name() + "\" needs a length above 0 seconds");
  }
  if (!std::isfinite(speed)) throw std::invalid_argument("clip \"" + this->name() + "\" needs a finite speed");
}

void AnimationClip::addTrack(TransformTrack track) {
  if (track.keyCount() == 0) throw std::invalid_argument("a track needs at least one key");
  // Comparing only the first and last key relies on the track keeping its times in increasing
  // order.
  if (track.times().front() < 0.0f || track.times().back() > length_) {
    throw std::invalid_argument("track keys must lie within the clip's length");
  }
  tracks_.push_back(std::move(track));
}

void AnimationClip::addEvent(AnimationEvent event) {
  if (event.time < 0.0f || event.time > length_) {
    throw std::invalid_argument("an event must lie within the clip's length");
  }
  // After any event of the same time, so events at one instant fire in the order given.
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

}  // namespace engine
