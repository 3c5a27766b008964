#pragma once
// A drop-down list: a box showing the chosen option that opens a list of all options.
//
// The player works it with taps (a touch that ends on it): a tap on the closed box opens the
// list, a tap on an option chooses it and closes the list, a tap anywhere else closes it. The
// list opens below the box, each option as high as the box, or above the box when it does not
// fit below. Options are numbered from 0 in list order.
//
// The value-changed callback runs whenever the value changes, whether the player chose it or
// code called setValue; choosing the option already chosen, or setValueWithoutNotify, does not
// run it. The value a scene file gives is the starting value and runs no callback.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/UiRect.h"

namespace engine {

class ComponentRegistry;
class UiText;

/// A drop-down list control; reads taps from the Input system in its update and needs a
/// UiSystem for its screen size.
class UiDropdown : public Component {
 public:
  static constexpr std::string_view kTypeName = "UiDropdown";
  std::string_view typeName() const override { return kTypeName; }

  /// The option labels, in list order.
  std::vector<std::string> options;
  /// The closed box; see AnchoredRect.h.
  AnchoredRect rect;
  /// A text that shows the chosen option's label, or nullptr.
  Ref<UiText> captionText;
  /// Called with the new index each time the value changes; the game wires it.
  std::function<void(int)> onValueChanged;

  /// The index of the chosen option (0 with no options).
  int value() const { return value_; }
  /// Chooses option `index` and runs onValueChanged if that changed the value. An index
  /// outside the options is clamped into them with a log line.
  void setValue(int index);
  /// Chooses option `index` (clamped the same way) without running the callback.
  void setValueWithoutNotify(int index);

  /// True while the option list is open.
  bool isOpen() const { return open_; }
  void show() { open_ = true; }
  void hide() { open_ = false; }
  /// The closed box on the current screen, pixels from the bottom-left corner.
  UiRect screenRect() const;
  /// Where option `index` lies while the list is open, pixels from the bottom-left corner.
  UiRect itemRect(int index) const;

  /// Shows the starting value on the caption.
  void start() override;
  /// Handles this frame's taps.
  void update() override;
  /// A hidden drop-down closes its list.
  void onDisable() override { open_ = false; }

 private:
  friend void registerUiTypes(ComponentRegistry& registry);

  bool choose(int index);
  void tap(glm::vec2 position);
  void showCaption();

  int value_ = 0;
  bool open_ = false;
};

}  // namespace engine
