#pragma once
// Notifications on a desktop session, shown by notify-send at their due time.
//
// The desktop has no scheduler that outlives the game, so the timer runs in the game on the
// engine's unscaled clock; what is still pending when the game closes is dropped with one log
// line. Each notification starts "notify-send --app-name=<app> [--icon=<icon>] <title> [<text>]"
// with posix_spawnp, every argument its own argv element and none given to a shell; each is
// cleaned first: control characters removed, leading '-' stripped (no option injection). The
// colour has no desktop equivalent and is not passed. Without notify-send on PATH each
// notification is dropped with one log line.

#include <memory>
#include <string>
#include <vector>

#include "engine/device/NotificationBackend.h"
#include "engine/device/NotificationSchedule.h"
#include "engine/device/ProcessSpawner.h"

namespace engine {

/// Shows notifications through notify-send; the app picks it on a desktop session.
class DesktopNotifications final : public NotificationBackend {
 public:
  /// The program that shows a desktop notification.
  static constexpr std::string_view kNotifier = "notify-send";

  /// `appName` is shown as the sender (the application identifier).
  DesktopNotifications(std::string appName, std::unique_ptr<ProcessSpawner> spawner);
  /// Logs the notifications that never came due.
  ~DesktopNotifications() override;
  DesktopNotifications(const DesktopNotifications&) = delete;
  DesktopNotifications& operator=(const DesktopNotifications&) = delete;

  /// Shows `notification` once `delaySeconds` of unscaled time have passed.
  void schedule(const Notification& notification, double delaySeconds) override;
  /// Drops every notification not yet shown.
  void cancelAll() override;
  /// Shows what is due and reaps finished notifier processes.
  void advance(double unscaledSeconds) override;

  /// The arguments that show `notification`, cleaned as described above.
  std::vector<std::string> argumentsFor(const Notification& notification) const;

 private:
  void show(const Notification& notification);

  std::string appName_;
  std::unique_ptr<ProcessSpawner> spawner_;
  NotificationSchedule timer_;
};

/// `text` without control characters and without leading '-'; safe as one argv element.
std::string cleanedArgument(std::string_view text);

}  // namespace engine
