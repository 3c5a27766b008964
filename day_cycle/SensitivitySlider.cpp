/*
 * Keeps the look-sensitivity slider and the shared sensitivity in step. The start takes the stored
 * whole number, each update passes the value on, and lateUpdate draws the slider and takes its
 * result, so a drag reaches the shared value one frame later.
 */
#include "day_cycle/SensitivitySlider.h"

#include "day_cycle/saveSensitivityData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiSystem.h"

namespace brekka {

void SensitivitySlider::registerType(engine::ComponentRegistry& registry) {
  registry.add<SensitivitySlider>()
      .field("hSliderValue", &SensitivitySlider::hSliderValue)
      .field("style", &SensitivitySlider::style)
      .field("style1", &SensitivitySlider::style1);
}

void SensitivitySlider::start() {
  engine::Preferences& preferences = engine().preferences();
  int stored = preferences.getInt(saveSensitivityData::kKey, 0);
  // A missing key also reads as 0, so a first run and a stored 0 both get the default.
  if (stored == 0) {
    stored = static_cast<int>(saveSensitivityData::kDefault);
    preferences.setInt(saveSensitivityData::kKey, stored);
  }
  hSliderValue = static_cast<float>(stored);
}

void SensitivitySlider::update() {
  saveSensitivityData::setSliderValue(engine().preferences(), hSliderValue);
}

void SensitivitySlider::lateUpdate() {
  engine::UiSystem* ui = engine().system<engine::UiSystem>();
  if (!ui) {
    // The flag limits the message to one log line, though this runs every frame.
    if (!reportedNoUi_) {
      engine::logLine("day", engine::describe(*this) + ": no UiSystem to draw on");
    }
    reportedNoUi_ = true;
    return;
  }
  // Half the screen in whole pixels, as the layout was made for.
  const int w = ui->screen().width() / 2;
  // A 1920 by 1080 screen gives w 960 and h 540, so the track starts at 662.4, 540 and the thumb
  // width is 57.6.
  const int h = ui->screen().height() / 2;
  engine::GuiRect track{0.69f * w, static_cast<float>(h), 0.60732985f * w, 0.10240964f * h};
  hSliderValue = ui->horizontalSlider(track, hSliderValue, kMin, kMax, 0.06f * w);
}

}  // namespace brekka
