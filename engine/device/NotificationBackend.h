#pragma once
// Where scheduled notifications go: a platform service, the desktop, or a recorder for tests.

#include "engine/device/Notification.h"

namespace engine {

/// The platform's local-notification service. Notifications calls it on the main thread.
class NotificationBackend {
 public:
  virtual ~NotificationBackend() = default;
  /// Shows `notification` `delaySeconds` seconds (real time) from now.
  virtual void schedule(const Notification& notification, double delaySeconds) = 0;
  /// Withdraws every notification not yet shown.
  virtual void cancelAll() = 0;
  /// Tells a backend that keeps its own timer the engine's unscaled time, once per frame.
  virtual void advance(double unscaledSeconds) { (void)unscaledSeconds; }
};

}  // namespace engine
