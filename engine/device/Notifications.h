#pragma once
// Local notifications the game schedules: after a delay, with title, text, colour and icon.

#include <memory>

#include "engine/core/System.h"
#include "engine/device/Notification.h"
#include "engine/device/NotificationBackend.h"

namespace engine {

/// The notification module; the app adds it with a backend (DesktopNotifications on a desktop
/// session, RecordingNotifications in tests and headless runs), the game schedules through it.
/// Delays run on the engine's unscaled clock, so a paused game still shows them.
class Notifications final : public System {
 public:
  /// Hands every notification to `backend`.
  explicit Notifications(std::unique_ptr<NotificationBackend> backend);

  /// Shows `notification` after `delaySeconds` of real time. A negative or non-finite delay, an
  /// empty title or a colour component outside 0..1 is refused with a log line; returns
  /// whether it was scheduled.
  bool schedule(const Notification& notification, double delaySeconds);
  /// Withdraws every notification not yet shown.
  void cancelAll() { backend_->cancelAll(); }

  /// The backend, for tests that read what it recorded.
  NotificationBackend& backend() { return *backend_; }

  /// Gives the backend the frame's unscaled time, so due notifications are shown.
  void beginFrame(Engine& engine) override;

 private:
  std::unique_ptr<NotificationBackend> backend_;
};

}  // namespace engine
