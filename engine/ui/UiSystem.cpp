#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/UiImage.h"

namespace engine {
namespace {

// The touch steering a slider: the first one that came down on its track and is not cancelled.
const Touch* sliderFinger(const Input* input, const UiRect& track) {
  if (!input) return nullptr;
  for (const Touch& t : input->touches()) {
    if (t.phase != TouchPhase::Cancelled && track.contains(t.startPosition)) return &t;
  }
  return nullptr;
}

}  // namespace

// Images unregister themselves when freed, and the engine frees the scene first.
UiSystem::~UiSystem() = default;

float UiSystem::horizontalSlider(GuiRect rect, float value, float min, float max,
                                 std::optional<float> thumbWidth) {
  if (!input_ && !reportedNoInput_) {
    reportedNoInput_ = true;
    logLine("ui", "no Input system in the engine: immediate-mode controls see no touches");
  }
  UiRect track = rect.onScreen(screen_);
  float thumb = std::clamp(thumbWidth.value_or(track.height), 0.0f, std::max(track.width, 0.0f));
  float low = std::min(min, max);
  float high = std::max(min, max);
  float result = std::isnan(value) ? low : std::clamp(value, low, high);
  float travel = track.width - thumb;  // how far the thumb's centre can move, pixels
  if (const Touch* finger = sliderFinger(input_, track); finger && travel > 0.0f) {
    float fraction = std::clamp((finger->position.x - track.x - thumb * 0.5f) / travel, 0.0f, 1.0f);
    result = std::clamp(min + fraction * (max - min), low, high);
  }
  float fraction = max == min ? 0.0f : (result - min) / (max - min);
  sliders_.push_back({track, thumb, fraction});
  return result;
}

void UiSystem::addFade(UiImage& image) {
  if (std::find(fading_.begin(), fading_.end(), &image) == fading_.end()) fading_.push_back(&image);
}

void UiSystem::removeFade(UiImage& image) { std::erase(fading_, &image); }

void UiSystem::beginFrame(Engine& engine) {
  sliders_.clear();
  input_ = engine.system<Input>();
}

void UiSystem::lateUpdate(Engine& engine) {
  const Time& time = engine.time();
  std::erase_if(fading_, [&time](UiImage* image) { return !image->advanceFade(time); });
}

}  // namespace engine
