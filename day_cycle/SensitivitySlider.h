#pragma once
// The look-sensitivity slider of the options screen.
//
// Each frame the update pushes the slider's value into the shared sensitivity, then the late
// update runs the immediate-mode slider, whose result the next frame pushes: the same order as a
// UI pass drawn after the frame's updates.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Horizontal slider for the look sensitivity, 10 to 600; needs the Input and UiSystem modules.
class SensitivitySlider : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "SensitivitySlider";
  static constexpr float kMin = 10.0f;
  static constexpr float kMax = 600.0f;
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  float hSliderValue = 0.0f;  ///< the slider's value, 10..600 once started
  /// The track's look. The engine's UI has no skins: the slider call takes only its rectangle,
  /// range and thumb width, so these two name the pictures for the drawing side.
  const engine::Texture* style = nullptr;
  const engine::Texture* style1 = nullptr;  ///< the thumb's look

  /// Loads "slideData", writing 150 there when it is 0.
  void start() override;
  /// Pushes hSliderValue into the shared sensitivity.
  void update() override;
  /// The immediate-mode UI pass: the slider, laid out on half the screen size.
  void lateUpdate() override;

 private:
  bool reportedNoUi_ = false;
};

}  // namespace brekka
