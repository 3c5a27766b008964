/*
 * Logs every call and runs a real timer that moves due notifications to the fired list.
 */
#include "engine/device/RecordingNotifications.h"

namespace engine {

void RecordingNotifications::schedule(const Notification& notification, double delaySeconds) {
  scheduled_.push_back({notification, delaySeconds, timer_.now()});
  timer_.add(notification, delaySeconds);
}

void RecordingNotifications::cancelAll() {
  ++cancelCalls_;
  // Only pending entries go; the scheduled and fired records remain.
  timer_.clear();
}

void RecordingNotifications::advance(double unscaledSeconds) {
  for (Notification& n : timer_.takeDue(unscaledSeconds)) fired_.push_back({std::move(n), unscaledSeconds});
}

}  // namespace engine
