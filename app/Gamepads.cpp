#include "app/Gamepads.h"

#include <string>

#include <SDL.h>

#include "engine/core/Log.h"

namespace app {

Gamepads::Gamepads() {
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!started_) engine::logLine("input", std::string("no gamepad support (SDL: ") + SDL_GetError() + ")");
}

Gamepads::~Gamepads() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  // The last subsystem out shuts SDL down, so its helpers (D-Bus and the like) go with it.
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

void Gamepads::handle(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    // Pads present at start-up arrive as added events too.
    SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which);
    if (!pad) return;
    int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (pads_.contains(id)) {
      SDL_GameControllerClose(pad);
      return;
    }
    pads_.emplace(id, pad);
    const char* name = SDL_GameControllerName(pad);
    engine::logLine("input", std::string("gamepad \"") + (name ? name : "unnamed") + "\" connected");
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    auto it = pads_.find(event.cdevice.which);
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->second);
    pads_.erase(it);
  }
}

}  // namespace app
