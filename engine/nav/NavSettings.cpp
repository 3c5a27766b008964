#include "engine/nav/NavSettings.h"

#include <cstdlib>
#include <optional>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The variable's value when it is an absolute path; relative ones are ignored, as for preferences.
std::optional<fs::path> absolutePathFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || !fs::path(value).is_absolute()) return std::nullopt;
  return fs::path(value);
}

}  // namespace

fs::path defaultNavCacheFolder() {
  if (const auto cacheHome = absolutePathFromEnvironment("XDG_CACHE_HOME")) {
    return *cacheHome / "brekka" / "navmesh";
  }
  if (const auto home = absolutePathFromEnvironment("HOME")) {
    return *home / ".cache" / "brekka" / "navmesh";
  }
  return {};
}

}  // namespace engine
