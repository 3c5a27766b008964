/*
 * Lays an image out on the UiSystem's screen, cuts the rectangle down to the filled part and runs
 * the alpha fade. crossFadeAlpha stores the fade and puts the image in the system's list; the
 * system's late pass then calls advanceFade until it returns false. fadeList_ is set while that
 * list holds a pointer to this image, which tells the destructor whether it has to take it out.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Frame times are sums of float frame lengths; a fade must not miss its end by ulps.
constexpr double kTimeSlack = 1e-6;

void report(const UiImage& image, const std::string& message) {
  logLine("ui", describe(image) + ": " + message);
}

}  // namespace

UiImage::~UiImage() {
  if (fadeList_) fadeList_->removeFade(*this);
}

UiSystem* UiImage::ui() const {
  UiSystem* system = engine().system<UiSystem>();
  if (!system && !reportedNoUi_) {
    reportedNoUi_ = true;
    report(*this, "no UiSystem in the engine: laid out on a default screen, fades set at once");
  }
  return system;
}

Screen UiImage::screen() const {
  const UiSystem* system = ui();
  return system ? system->screen() : Screen();
}

UiRect UiImage::screenRect() const { return rect.layOut(screen()); }

UiRect UiImage::filledRect() const {
  UiRect whole = screenRect();
  float fill = clamp01(fillAmount);
  UiRect part = whole;
  switch (fillDirection) {
    case FillDirection::LeftToRight:
      part.width = whole.width * fill;
      break;
    // Moves the left edge so that the right edge stays put: x 100, width 200 and fill 0.25 give
    // width 50 at x 250.
    case FillDirection::RightToLeft:
      part.width = whole.width * fill;
      part.x = whole.x + whole.width - part.width;
      break;
    case FillDirection::BottomToTop:
      part.height = whole.height * fill;
      break;
    case FillDirection::TopToBottom:
      part.height = whole.height * fill;
      part.y = whole.y + whole.height - part.height;
      break;
  }
  return part;
}

bool UiImage::hitTest(glm::vec2 screenPoint) const {
  return isActiveAndEnabled() && screenRect().contains(screenPoint);
}

void UiImage::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  if (std::isnan(alpha)) {
    report(*this, "cross-fade to an alpha that is not a number; ignored");
    return;
  }
  if (alpha < 0.0f || alpha > 1.0f) {
    report(*this, "cross-fade alpha " + std::to_string(alpha) + " is outside 0..1; clamped");
    alpha = clamp01(alpha);
  }
  UiSystem* system = ui();
  if (!(duration > 0.0f) || !system) {  // zero, negative or NaN: at once
    color.w = alpha;
    // The image may still be in the system's list; the next advanceFade then finds no fade and
    // drops it.
    fade_.reset();
    return;
  }
  fade_ = Fade{color.w, alpha, duration, 0.0, ignoreTimeScale, color.w};
  system->addFade(*this);
  fadeList_ = system;
}

bool UiImage::advanceFade(const Time& time) {
  if (fade_ && color.w != fade_->written) fade_.reset();  // code set the alpha: it wins
  if (!fade_) {
    fadeList_ = nullptr;
    return false;
  }
  // True keeps the image listed with elapsed unchanged, so the fade resumes where it stood.
  if (!object().activeInHierarchy()) return true;
  fade_->elapsed += fade_->unscaled ? time.unscaledDeltaTime : time.frameDelta;
  bool done = fade_->elapsed + kTimeSlack >= fade_->duration;
  float t = static_cast<float>(fade_->elapsed / fade_->duration);
  color.w = done ? fade_->to : lerp(fade_->from, fade_->to, t);
  // Has to follow the write to color.w, or the next frame would take the fade's own step for an
  // override.
  fade_->written = color.w;
  if (!done) return true;
  fade_.reset();
  // Clears only the pointer: the erase_if that called this removes the entry, and removeFade here
  // would change the vector during that pass.
  fadeList_ = nullptr;
  return false;
}

}  // namespace engine
