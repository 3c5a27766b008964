#pragma once
// A local notification: what the device shows the player, possibly after the game has closed.

#include <glm/vec4.hpp>
#include <string>

namespace engine {

/// The content of one notification, as the game schedules it with Notifications::schedule.
struct Notification {
  std::string title;
  std::string text;
  glm::vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};  ///< accent colour: x, y, z, w = red, green, blue, alpha in 0..1
  std::string icon;                          ///< icon name (a themed icon or a picture path)
};

}  // namespace engine
