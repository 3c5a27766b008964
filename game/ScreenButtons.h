#pragma once
// On-screen buttons that act when a touch ends on them (a tap lifted over the button).

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/UiImage.h"

namespace brekka {

/// How many touches end this frame over `button`; none while it is hidden (see hitTest).
inline int touchesEndingOn(const engine::Input* input, const engine::UiImage* button) {
  if (!input || !button) return 0;
  const auto& touches = input->touches();
  return static_cast<int>(std::count_if(touches.begin(), touches.end(), [button](const engine::Touch& t) {
    return t.phase == engine::TouchPhase::Ended && button->hitTest(t.position);
  }));
}

}  // namespace brekka
