#pragma once
// The notification backend for tests and headless runs: records, and "shows" into a list.

#include <vector>

#include "engine/device/Notification.h"
#include "engine/device/NotificationBackend.h"
#include "engine/device/NotificationSchedule.h"

namespace engine {

/// Records every schedule and cancel, and moves each notification to fired() in the first frame
/// whose unscaled time reaches its due time.
class RecordingNotifications final : public NotificationBackend {
 public:
  /// One schedule call.
  struct Scheduled {
    Notification notification;
    double delaySeconds = 0.0;
    double atSeconds = 0.0;  ///< unscaled engine time of the call
  };
  /// One notification shown.
  struct Fired {
    Notification notification;
    double atSeconds = 0.0;  ///< unscaled engine time of the frame it was shown in
  };

  /// Records the call and starts the notification's timer.
  void schedule(const Notification& notification, double delaySeconds) override;
  /// Counts the call and drops every pending notification.
  void cancelAll() override;
  /// Moves what is due at `unscaledSeconds` to fired().
  void advance(double unscaledSeconds) override;

  /// Every schedule call, oldest first.
  const std::vector<Scheduled>& scheduled() const { return scheduled_; }
  /// Every notification shown, in the order shown.
  const std::vector<Fired>& fired() const { return fired_; }
  /// How many times cancelAll was called.
  int cancelCalls() const { return cancelCalls_; }
  /// Notifications scheduled and neither fired nor cancelled.
  std::size_t pending() const { return timer_.size(); }

 private:
  NotificationSchedule timer_;
  std::vector<Scheduled> scheduled_;
  std::vector<Fired> fired_;
  int cancelCalls_ = 0;
};

}  // namespace engine
