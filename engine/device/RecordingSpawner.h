#pragma once
// The headless spawner: records what would have been started, starts nothing.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/ProcessSpawner.h"

namespace engine {

/// Records every argument list it is asked to start; used by tests and headless runs.
class RecordingSpawner final : public ProcessSpawner {
 public:
  /// Records argv and reports success, or fails like a missing program when marked missing.
  std::string spawn(const std::vector<std::string>& argv) override;
  /// True unless `program` was marked missing.
  bool available(std::string_view program) const override;

  /// Makes `program` count as not installed.
  void markMissing(std::string program) { missing_.insert(std::move(program)); }
  /// Every argument list started so far, in order.
  const std::vector<std::vector<std::string>>& started() const { return started_; }

 private:
  std::vector<std::vector<std::string>> started_;
  std::set<std::string, std::less<>> missing_;
};

}  // namespace engine
