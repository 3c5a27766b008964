#pragma once
// Which camera the window shows, and fitting the game's view to the window.

#include <string_view>

#include <glm/glm.hpp>

namespace engine {
class AudioListener;
class Camera;
class Engine;
class RenderWorld;
}

namespace app {

/// The tag of the main camera's object, the engine-wide convention.
inline constexpr std::string_view kMainCameraTag = "MainCamera";

/// The first listed camera whose object is tagged kMainCameraTag, else the first listed
/// camera, else nullptr.
engine::Camera* mainCamera(const engine::RenderWorld& world);

/// Sets the UI screen size and every listed camera's aspect from a window of `size` pixels;
/// a size that is not positive changes nothing. Called before each frame and each draw.
void fitToWindow(engine::Engine& engine, glm::ivec2 size);

/// Makes sure the scene hears from somewhere: when no active object has an AudioListener, adds
/// one to the main camera's object with a log line. Returns the listener added, or nullptr.
/// Called by the desktop loop after each scene load.
engine::AudioListener* ensureListener(engine::Engine& engine);

}  // namespace app
