#pragma once
// On-screen buttons that act when a touch ends on them (a tap lifted over the button) or, for the
// few that act at once, when a touch begins on them.

#include <algorithm>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiImage.h"

namespace brekka {

/// The image on the object of the button component `button`, which its touches press; nullptr
/// after a log line under `module` when the object has none. For the buttons' awake.
inline engine::UiImage* imageToPress(const engine::Component& button, std::string_view module) {
  auto* image = button.object().getComponent<engine::UiImage>();
  if (!image) engine::logLine(module, engine::describe(button) + " has no image to press");
  return image;
}

/// How many touches of the frame in `phase` are over `button`; none while it is hidden (see hitTest).
inline int touchesOn(const engine::Input* input, const engine::UiImage* button, engine::TouchPhase phase) {
  if (!input || !button) return 0;
  const auto& touches = input->touches();
  return static_cast<int>(std::count_if(touches.begin(), touches.end(), [button, phase](const engine::Touch& t) {
    return t.phase == phase && button->hitTest(t.position);
  }));
}

/// How many touches end this frame over `button`; none while it is hidden.
inline int touchesEndingOn(const engine::Input* input, const engine::UiImage* button) {
  return touchesOn(input, button, engine::TouchPhase::Ended);
}

/// How many touches begin this frame over `button`; none while it is hidden.
inline int touchesBeginningOn(const engine::Input* input, const engine::UiImage* button) {
  return touchesOn(input, button, engine::TouchPhase::Began);
}

}  // namespace brekka
