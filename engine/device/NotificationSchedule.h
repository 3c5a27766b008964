#pragma once
// The timer of the in-process notification backends: what is due when, in unscaled seconds.

#include <cstddef>
#include <vector>

#include "engine/device/Notification.h"

namespace engine {

/// Pending notifications with their due times, on the clock advance() is given.
class NotificationSchedule {
 public:
  /// Adds one, due `delaySeconds` after the time of the last takeDue.
  void add(const Notification& notification, double delaySeconds);
  /// Moves the clock to `now` and returns the notifications now due, earliest first (ties in
  /// the order they were added).
  std::vector<Notification> takeDue(double now);
  /// Drops every pending notification.
  void clear() { pending_.clear(); }
  std::size_t size() const { return pending_.size(); }
  /// The clock as of the last takeDue.
  double now() const { return now_; }

 private:
  struct Entry {
    double due;
    Notification notification;
  };
  std::vector<Entry> pending_;  // sorted by due time
  double now_ = 0.0;
};

}  // namespace engine
