#include "app/GameTick.h"

#include "app/ControlLayout.h"
#include "app/MainCamera.h"
#include "app/Overloaded.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"

namespace app {

void runGameFrame(engine::Engine& engine, PlayerDevices& devices, const FrameInput& input, float seconds) {
  for (const InputItem& item : input) {
    std::visit(Overloaded{
                   [&](const DesktopEvent& e) { devices.mapper.handle(e); },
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
  engine.frame(seconds);
}

}  // namespace app
