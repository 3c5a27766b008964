/*
 * Builds the path of an app's preferences file from the environment, without creating or opening
 * anything. The app id is checked before any path is built, since it becomes a folder name in all
 * three outcomes.
 */
#include "engine/prefs/PreferencesPath.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileName = "preferences.json";

void checkAppId(std::string_view appId) {
  // The ".." test matches anywhere in the id, so "a..b" is refused while "a.b" passes.
  const bool unsafe = appId.empty() || appId == "." || appId.find('/') != std::string_view::npos ||
                      appId.find("..") != std::string_view::npos ||
                      appId.find('\0') != std::string_view::npos;
  if (unsafe) {
    throw std::invalid_argument("app id \"" + std::string(appId) + "\" cannot be used as a folder name");
  }
}

/// The variable's value when it is an absolute path; relative ones are ignored.
std::optional<fs::path> absolutePathFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // The null test must come first, as a path cannot be built from a null pointer. An empty value
  // is not absolute and counts as unset.
  if (value == nullptr || !fs::path(value).is_absolute()) {
    return std::nullopt;
  }
  return fs::path(value);
}

}  // namespace

fs::path defaultPreferencesFile(std::string_view appId) {
  checkAppId(appId);
  if (const auto configHome = absolutePathFromEnvironment("XDG_CONFIG_HOME")) {
    return *configHome / fs::path(appId) / kFileName;
  }
  if (const auto home = absolutePathFromEnvironment("HOME")) {
    return *home / ".config" / fs::path(appId) / kFileName;
  }
  return fs::path(appId) / kFileName;
}

}  // namespace engine
