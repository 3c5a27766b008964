#pragma once
// The look sensitivity shared by the whole game, one value for the life of the process.
//
// The value is static: the touch-look component reads it when it starts and every frame, the
// options slider writes it every frame, and the menu buttons store it when the player leaves the
// options. A static cannot reach an engine, so the property takes the preferences store it reads
// from or writes to.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Holder of the shared look sensitivity; as a component it has no fields and does nothing.
class saveSensitivityData : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "saveSensitivityData";
  /// Where the sensitivity is stored, truncated to an integer.
  static constexpr std::string_view kKey = "slideData";
  /// The sensitivity of a fresh install.
  static constexpr float kDefault = 150.0f;
  /// Values at or below this are refused.
  static constexpr float kLowest = 10.0f;
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// The shared sensitivity: the touch look's yaw speed (its pitch speed is half); 0 until read or set.
  static inline float _sliderValue = 0.0f;

  /// The sensitivity: while unset, loads "slideData", and 150 when that is absent or 0; writes
  /// nothing. Called by the touch look and the menu buttons.
  static float sliderValue(const engine::Preferences& preferences);
  /// Sets the sensitivity and stores it truncated in "slideData" (2147483647 for anything larger);
  /// a value of 10 or less (or not a number) is ignored entirely. Called by the options slider
  /// every frame.
  static void setSliderValue(engine::Preferences& preferences, float value);

  /// FOR TESTS ONLY: puts the shared value back to 0, as in a fresh process.
  static void resetForTests() { _sliderValue = 0.0f; }
};

}  // namespace brekka
