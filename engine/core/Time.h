#pragma once
// The engine's clock, advanced once per frame by Engine::frame.

#include <cstdint>

namespace engine {

/// Frame and game time. Scaled time follows timeScale; unscaled time does not.
struct Time {
  /// Length of one physics step in seconds of scaled time.
  static constexpr float fixedDeltaTime = 0.02f;

  double time = 0.0;          ///< scaled seconds since the engine started
  double unscaledTime = 0.0;  ///< real seconds since the engine started
  float frameDelta = 0.0f;    ///< scaled seconds of this frame
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;     ///< 0 pauses scaled time and physics steps
  std::uint64_t frameCount = 0;
  bool inFixedStep = false;   ///< true while physics steps run

  /// Scaled seconds of the current step: the fixed step inside a physics step, else the frame's.
  float deltaTime() const { return inFixedStep ? fixedDeltaTime : frameDelta; }
};

}  // namespace engine
