#include "day_cycle/saveSensitivityData.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace brekka {
namespace {

// "Unset" is a value too small to be any float but zero.
bool isUnset(float value) { return std::fabs(value) < std::numeric_limits<float>::denorm_min(); }

// Truncated toward zero; a value beyond the integers the store holds saturates instead of
// overflowing the conversion.
std::int32_t storedForm(float value) {
  constexpr float kLimit = 2147483648.0f;  // 2^31, the first float past INT32_MAX
  if (value >= kLimit) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

}  // namespace

void saveSensitivityData::registerType(engine::ComponentRegistry& registry) {
  registry.add<saveSensitivityData>();
}

float saveSensitivityData::sliderValue(const engine::Preferences& preferences) {
  if (isUnset(_sliderValue)) _sliderValue = static_cast<float>(preferences.getInt(kKey, 0));
  if (isUnset(_sliderValue)) _sliderValue = kDefault;
  return _sliderValue;
}

void saveSensitivityData::setSliderValue(engine::Preferences& preferences, float value) {
  if (!(value > kLowest)) return;
  preferences.setInt(kKey, storedForm(value));
  _sliderValue = value;
}

}  // namespace brekka
