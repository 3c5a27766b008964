/*
 * Follows one finger per stick and turns its place in a rectangle into a position in the unit
 * disc. A sample lays out the rectangle, keeps, drops or takes a finger, then moves the knob;
 * update runs the callbacks from the state that sample left. A lift seen while sampling is only
 * noted in releasePending_, so onRelease waits for update or onDisable.
 */
#include "engine/input/TouchStick.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace engine {

TouchStick::~TouchStick() {
  if (input_) input_->removeStick(*this);
}

UiRect TouchStick::screenRect() const {
  const UiSystem* ui = engine().system<UiSystem>();
  return rect.layOut(ui ? ui->screen() : Screen());
}

void TouchStick::onEnable() {
  input_ = engine().system<Input>();
  if (!input_) {
    logLine("input", describe(*this) + ": no Input system in the engine; it stays centred");
    return;
  }
  input_->addStick(*this);
}

void TouchStick::update() {
  // A finger may lift and another take the stick in one frame: the release comes first.
  if (releasePending_) {
    // Cleared before the call, so a callback that disables the stick does not get a second
    // onRelease for the same lift.
    releasePending_ = false;
    if (onRelease) onRelease();
  }
  if (fingerDown() && whileDriven) whileDriven();
}

void TouchStick::onDisable() {
  if (input_) input_->removeStick(*this);
  input_ = nullptr;
  // Read before release() forgets the finger; otherwise a stick disabled while steered would owe
  // nothing.
  bool owed = fingerDown() || releasePending_;
  release();
  if (knob && knobRest_) knob->rect = *knobRest_;
  releasePending_ = false;
  if (owed && onRelease) onRelease();
}

void TouchStick::sample(const std::vector<Touch>& touches, const Screen& screen, std::vector<int>& taken) {
  UiRect area = rect.layOut(screen);
  take(touches, area, taken);
  placeKnob(area, screen);
}

void TouchStick::take(const std::vector<Touch>& touches, const UiRect& area, std::vector<int>& taken) {
  if (fingerDown()) {
    auto mine = std::find_if(touches.begin(), touches.end(),
                             [this](const Touch& t) { return t.fingerId == fingerId_; });
    // A Began touch with the same id is a new finger: the old one lifted while unseen.
    bool stillDown = mine != touches.end() && mine->phase != TouchPhase::Ended &&
                     mine->phase != TouchPhase::Cancelled && mine->phase != TouchPhase::Began;
    if (stillDown) {
      steer(*mine, area);
      return;
    }
    // No return here: the loop below may give the stick a new finger in this same frame.
    release();
    releasePending_ = true;
  }
  for (const Touch& t : touches) {
    bool free = std::find(taken.begin(), taken.end(), t.fingerId) == taken.end();
    if (t.phase == TouchPhase::Began && free && area.contains(t.position)) {
      taken.push_back(t.fingerId);
      steer(t, area);
      return;
    }
  }
}

void TouchStick::steer(const Touch& touch, const UiRect& area) {
  fingerId_ = touch.fingerId;
  tapCount_ = touch.tapCount;
  glm::vec2 half(area.width * 0.5f, area.height * 0.5f);
  // An area with no width or height would divide by zero; the finger still holds the stick, but
  // centred.
  if (half.x <= 0.0f || half.y <= 0.0f) {
    position_ = glm::vec2(0.0f);
    return;
  }
  // On a 200 by 100 area, a finger 100 right of and 50 above the centre gives (1, 1), length
  // 1.414, scaled to (0.707, 0.707).
  glm::vec2 offset = (touch.position - area.center()) / half;
  float length = glm::length(offset);
  position_ = length > 1.0f ? offset / length : offset;
}

void TouchStick::placeKnob(const UiRect& area, const Screen& screen) {
  UiImage* image = knob;
  if (!image) return;
  if (!knobRest_) knobRest_ = image->rect;
  UiRect rest = knobRest_->layOut(screen);
  // A knob 80 wide in an area 200 wide may travel 60 to either side; one larger than the area
  // stays put on that axis.
  glm::vec2 travel = glm::max(glm::vec2(0.0f), glm::vec2(area.width - rest.width, area.height - rest.height) * 0.5f);
  glm::vec2 shift = position_ * travel;
  // Starts from the resting place each time, so shifts do not add up over frames.
  image->rect = *knobRest_;
  image->rect.offsetMin += shift;
  image->rect.offsetMax += shift;
}

void TouchStick::release() {
  fingerId_ = kNoFinger;
  tapCount_ = 0;
  position_ = glm::vec2(0.0f);
}

}  // namespace engine
