/*
 * Mimics starting programs by storing their argument lists, with failures for chosen names.
 */
#include "engine/device/RecordingSpawner.h"

namespace engine {

std::string RecordingSpawner::spawn(const std::vector<std::string>& argv) {
  if (argv.empty() || argv.front().empty()) return "no program named";
  if (!available(argv.front())) return argv.front() + ": No such file or directory";
  started_.push_back(argv);
  return {};
}

bool RecordingSpawner::available(std::string_view program) const {
  // The set's transparent comparison allows lookup by string_view without a copy.
  return !program.empty() && missing_.find(program) == missing_.end();
}

}  // namespace engine
