#pragma once
// The difficulty drop-down of the options screen: shows the stored level and stores the one the
// player chooses.
//
// The list runs from hardest to easiest (index 0 extreme, 1 hard, 2 normal, 3 easy) while
// "DiffData" counts 0 normal, 1 easy, 2 hard, 3 extreme; the two tables in the .cpp are the only
// conversion. Choosing extreme greys the option blocks that the extreme level forces and writes
// "fogOnExtreme" 1, which the label component reads when the screen opens again.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiDropdown.h"

namespace brekka {

/// Difficulty drop-down handler; the list's value-changed callback runs diffOptions.
class dropDownOptions : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "dropDownOptions";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  bool easyModeOn = false;     ///< the easy level is the chosen one
  bool normalModeOn = false;   ///< the normal level is the chosen one
  bool hardModeOn = false;     ///< the hard level is the chosen one
  bool extremeModeOn = false;  ///< the extreme level is the chosen one
  engine::Ref<engine::UiDropdown> dropdownOptions;    ///< the list of levels, hardest first
  engine::Ref<engine::SceneObject> grayedBock;        ///< greyed copy of the option block, shown on extreme
  engine::Ref<engine::SceneObject> originalBock;      ///< the working option block, hidden on extreme
  engine::Ref<engine::SceneObject> twoLocksgrayedBock;    ///< greyed copy of the two-locks block
  engine::Ref<engine::SceneObject> twoLocksoriginalBock;  ///< the working two-locks block

  /// The list's value-changed handler: stores the level of the selected index, sets the mode
  /// flags and the blocks and writes "fogOnExtreme"; an index beyond the levels does nothing.
  void diffOptions();

  /// Binds diffOptions to the list's value-changed callback.
  void awake() override;
  /// Selects the list index of the stored level; the callback then runs as for a choice.
  void start() override;
  /// Unbinds the callback, so the list never calls into a freed handler.
  void onDestroy() override;

 private:
  void setModeFlags(int level);
  void showGreyedBlocks(bool greyed);
};

}  // namespace brekka
