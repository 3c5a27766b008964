#pragma once
// The gamepads plugged in: opened as SDL reports them, closed as they go.

#include <map>

union SDL_Event;
struct _SDL_GameController;

namespace app {

/// Open SDL game controllers by instance id; starts SDL's game-controller subsystem.
class Gamepads {
 public:
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  /// Opens or closes a pad on SDL's device added / removed events; ignores other events.
  void handle(const SDL_Event& event);
  /// How many pads are open.
  int count() const { return static_cast<int>(pads_.size()); }

 private:
  bool started_ = false;
  std::map<int, _SDL_GameController*> pads_;
};

}  // namespace app
