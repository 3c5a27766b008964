#pragma once
// The loading scene's connection status: the texts its status panel shows, and how they are set.

#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace brekka {

/// Shown while the device is offline.
inline constexpr std::string_view kOfflineStatus = "please check your Internet conection!";
/// Shown while the configuration page is fetched.
inline constexpr std::string_view kDownloadStatus = "DOWNLOAD...";

/// Shows `panel` with `text` on the UI text of its first child; a panel without one only shows.
void showStatus(engine::SceneObject* panel, std::string_view text);

}  // namespace brekka
