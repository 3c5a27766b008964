#pragma once
// Engine modules (physics, navigation, animation, audio, input) hook into the frame here.

namespace engine {

class Engine;

/// A module driven by the engine's frame, called in the order modules were added.
class System {
 public:
  virtual ~System() = default;
  /// Step 1: sample the frame's input.
  virtual void beginFrame(Engine& engine) { (void)engine; }
  /// Step 2, after every component's physics step: the world step and trigger dispatch.
  virtual void fixedStep(Engine& engine) { (void)engine; }
  /// Step 5, after every component's late update: fades and animation advance.
  virtual void lateUpdate(Engine& engine) { (void)engine; }
  /// Step 6, after destroyed objects are freed: scene loads happen here.
  virtual void endFrame(Engine& engine) { (void)engine; }
};

}  // namespace engine
