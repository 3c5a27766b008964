#pragma once
// On-screen buttons that act when a touch ends on them (a tap lifted over the button) or, for the
// few that act at once, when a touch begins on them.

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/UiImage.h"

namespace brekka {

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
