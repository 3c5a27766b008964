#pragma once
// Real programs started with posix_spawnp; no shell ever sees the arguments.
//
// Children are reaped without SIGCHLD: reapExited() polls each child's pid with
// waitpid(WNOHANG), once per frame from the owning System and once more on destruction, so an
// exited child is a zombie for at most a frame. A child still running when the spawner goes is
// left running; it is reparented to init when the game exits. Only our own pids are waited
// for, never "any child", so the rest of the process keeps its own children.

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/device/ProcessSpawner.h"

namespace engine {

/// Starts programs found on PATH with posix_spawnp, standard input from /dev/null.
class PosixSpawner final : public ProcessSpawner {
 public:
  PosixSpawner() = default;
  PosixSpawner(const PosixSpawner&) = delete;
  PosixSpawner& operator=(const PosixSpawner&) = delete;
  ~PosixSpawner() override;

  /// Starts argv[0] from PATH; "" on success, else the system's reason.
  std::string spawn(const std::vector<std::string>& argv) override;
  /// Whether PATH holds an executable file named `program` (or `program` is such a path).
  bool available(std::string_view program) const override;
  /// Waits, without blocking, for every child that has exited.
  void reapExited() override;
  /// Children started and not yet reaped.
  std::size_t runningChildren() const { return children_.size(); }

 private:
  std::vector<pid_t> children_;
};

}  // namespace engine
