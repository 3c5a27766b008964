#pragma once
/// Where the preferences file lives on this machine.

#include <filesystem>
#include <string_view>

namespace engine {

/// The preferences file for appId, e.g. "brekka":
/// "$XDG_CONFIG_HOME/<appId>/preferences.json" when XDG_CONFIG_HOME is an
/// absolute path, else "$HOME/.config/<appId>/preferences.json" when HOME is
/// absolute, else the relative "<appId>/preferences.json" in the current folder.
/// Throws std::invalid_argument when appId is empty, ".", or holds '/', ".." or
/// a NUL, since it names a folder.
std::filesystem::path defaultPreferencesFile(std::string_view appId);

}  // namespace engine
