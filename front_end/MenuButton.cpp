/*
 * Turns touches on a button's image into its act(). awake finds the image, then one of two update
 * styles reads the input each frame: TapButton counts touches and keeps no state, while
 * PressReleaseButton carries the press from frame to frame.
 */
#include "front_end/MenuButton.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "front_end/ButtonClicks.h"
#include "front_end/soundEffectsMenu.h"
#include "game/ScreenButtons.h"

namespace brekka {

void MenuButton::awake() { image_ = imageToPress(*this, "menu"); }

// soundEffectsMenu takes precedence; ButtonClicks is tried only when the holder lacks it.
void MenuButton::click() {
  if (!ljudHolder) return;
  if (auto* menu = ljudHolder->getComponent<soundEffectsMenu>()) menu->buttonClick();
  else if (auto* clicks = ljudHolder->getComponent<ButtonClicks>()) clicks->clickButton();
}

void TapButton::update() {
  const auto* input = engine().system<engine::Input>();
  int taps = onTouchBegin() ? touchesBeginningOn(input, image()) : touchesEndingOn(input, image());
  for (int i = 0; i < taps; ++i) act();
}

void PressReleaseButton::update() {
  const auto* input = engine().system<engine::Input>();
  if (!input || !image()) return;
  const auto& touches = input->touches();
  // A finger that lifts this frame still reports its last place: it counts as being on the button.
  bool lifting = !touches.empty() && touches.front().phase == engine::TouchPhase::Ended;
  if (!touches.empty() && !lifting) {
    bool inside = image()->hitTest(touches.front().position);
    // buttonsounds keeps a held finger from clicking every frame; sliding off clears it, so
    // sliding back on clicks again.
    if (inside && !buttonsounds) click();
    buttonPressed = inside;
    buttonsounds = inside;
    showPressed(inside);
    return;
  }
  if (lifting && !image()->hitTest(touches.front().position)) buttonPressed = false;
  if (!buttonPressed) return;
  // Cleared before act(), so the next frame without touches does not run it again.
  buttonPressed = false;
  buttonsounds = false;
  showPressed(false);
  act();
}

void PressReleaseButton::showPressed(bool pressed) {
  // The shift is relative, so repeating a state must do nothing: a left offset of 10 goes to 16
  // and back to 10.
  if (pressed == shifted_) return;
  float shift = pressed ? kPressedShift : -kPressedShift;
  image()->rect.offsetMin.x += shift;
  image()->rect.offsetMax.x += shift;
  shifted_ = pressed;
}

}  // namespace brekka
