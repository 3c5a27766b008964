/*
 * Turns one tick's input into engine frames. Input items are applied first, then the game is laid
 * out, its control layout read, and the mapper's commands put into the touch layer for the frame
 * that follows. Captions are updated once, after the last frame.
 */
#include "app/GameTick.h"

#include "app/AdPlaceholder.h"
#include "app/ControlLayout.h"
#include "app/MainCamera.h"
#include "app/Overloaded.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"

namespace app {
namespace {

// A time scale of 0 gives one frame even while the control is held.
int framesThisTick(const engine::Engine& engine, const PlayerDevices& devices, const ControlLayout& layout) {
  bool waiting = !layout.movementStick && engine.time().timeScale > 0.0f;
  return waiting && devices.mapper.fastForwardHeld() ? kFastForwardFrames : 1;
}

}  // namespace

void runGameFrame(engine::Engine& engine, PlayerDevices& devices, const FrameInput& input, float seconds) {
  devices.card.begin(engine);
  for (const InputItem& item : input) {
    std::visit(Overloaded{
                   [&](const DesktopEvent& e) {
                     // Leaves only this handler: card, captions and mapper miss the event, and the
                     // loop goes on with the next item.
                     if (takenByAd(e, engine)) return;
                     devices.card.handle(e, engine);
                     devices.captions.handle(e, engine);
                     devices.mapper.handle(e);
                   },
                   [&](const ScreenSize& s) { devices.screen = s.size; },
                   [&](const NetworkState& n) {
                     if (auto* device = engine.system<engine::Device>()) device->setReachability(n.reachability);
                   },
               },
               item);
  }
  fitToWindow(engine, devices.screen);
  ControlLayout layout = readControlLayout(engine);
  if (auto* touch = engine.system<engine::Input>()) applyCommands(devices.mapper.frame(layout, seconds), *touch);
  // Decided before the first frame, so a stick appearing midway does not cut the extra frames
  // short.
  int frames = framesThisTick(engine, devices, layout);
  engine.frame(seconds);
  // A scene loaded by one of the extra frames is laid out before the next, as a tick would.
  for (int i = 1; i < frames; ++i) {
    fitToWindow(engine, devices.screen);
    engine.frame(seconds);
  }
  devices.captions.update(engine);
}

}  // namespace app
