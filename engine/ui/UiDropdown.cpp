/*
 * Runs a dropdown's choice, caption and tap handling. A finished touch reaches tap, which opens
 * the list or picks an option through setValue; code may set the value directly as well. Both
 * routes end in choose, which clamps the index, stores it and refreshes the caption.
 */
#include "engine/ui/UiDropdown.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"

namespace engine {

void UiDropdown::setValue(int index) {
  // Listeners hear only of real changes; choosing the current option again stays silent.
  if (choose(index) && onValueChanged) onValueChanged(value_);
}

void UiDropdown::setValueWithoutNotify(int index) { choose(index); }

// Sets the value; true when it changed.
bool UiDropdown::choose(int index) {
  // With no options the limit is still 0, so the clamp below has a valid range and the value
  // becomes 0.
  int last = std::max(static_cast<int>(options.size()) - 1, 0);
  if (index < 0 || index > last) {
    logLine("ui", describe(*this) + ": option " + std::to_string(index) +
                      " is outside 0.." + std::to_string(last) + "; using the nearest");
    index = std::clamp(index, 0, last);
  }
  bool changed = index != value_;
  value_ = index;
  showCaption();
  return changed;
}

void UiDropdown::showCaption() {
  if (!captionText) return;
  // The options can be empty or have shrunk since the value was set; the caption is then blank
  // instead of reading past the end.
  bool valid = value_ < static_cast<int>(options.size());
  captionText->text = valid ? options[static_cast<std::size_t>(value_)] : std::string();
}

UiRect UiDropdown::screenRect() const {
  const UiSystem* ui = engine().system<UiSystem>();
  return rect.layOut(ui ? ui->screen() : Screen());
}

UiRect UiDropdown::itemRect(int index) const {
  UiRect box = screenRect();
  float count = static_cast<float>(options.size());
  // The list opens downwards unless its last row would fall below the screen's bottom edge at y 0.
  // Three options on a box 30 high at y 100 take rows at 70, 40 and 10; at y 50 they go above, at
  // 140, 110 and 80. Option 0 is on top either way.
  bool fitsBelow = box.y - count * box.height >= 0.0f;
  float y = fitsBelow ? box.y - static_cast<float>(index + 1) * box.height
                      : box.y + box.height + (count - 1.0f - static_cast<float>(index)) * box.height;
  return {box.x, y, box.width, box.height};
}

void UiDropdown::start() { showCaption(); }

void UiDropdown::update() {
  const Input* input = engine().system<Input>();
  if (!input) return;
  for (const Touch& t : input->touches()) {
    if (t.phase == TouchPhase::Ended) tap(t.position);
  }
}

void UiDropdown::tap(glm::vec2 position) {
  if (!open_) {
    open_ = screenRect().contains(position);
    return;
  }
  // Any tap on an open list closes it; one that misses the options leaves the value alone.
  open_ = false;
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    if (itemRect(i).contains(position)) {
      setValue(i);
      return;
    }
  }
}

}  // namespace engine
