#pragma once
// Starting helper programs (the browser opener, the desktop notifier) without a shell.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Starts a program by name, found on PATH, with an exact argument list. Device and
/// DesktopNotifications own one; tests and headless runs use RecordingSpawner.
class ProcessSpawner {
 public:
  virtual ~ProcessSpawner() = default;
  /// Starts argv[0] with argv as its arguments (argv[0] included); "" on success, else why not.
  virtual std::string spawn(const std::vector<std::string>& argv) = 0;
  /// Whether `program` can be started (found on PATH and executable).
  virtual bool available(std::string_view program) const = 0;
  /// Collects children that have exited; called once per frame by the owner's System.
  virtual void reapExited() {}
};

}  // namespace engine
