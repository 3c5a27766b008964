#pragma once
// The difficulty label and the greyed option blocks of the options screen, kept in step with the
// stored level.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Shows the label of the stored "DiffData" level every frame; greys the option blocks at start
/// when "fogOnExtreme" says the extreme level is chosen.
class DiffEasyTextCheck : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "DiffEasyTextCheck";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> diffEasyText;     ///< label of the easy level (1)
  engine::Ref<engine::SceneObject> diffHardText;     ///< label of the hard level (2)
  engine::Ref<engine::SceneObject> diffNormalText;   ///< label of the normal level (0)
  engine::Ref<engine::SceneObject> diffExtremeText;  ///< label of the extreme level (3)
  engine::Ref<engine::SceneObject> originalBock;         ///< the working option block
  engine::Ref<engine::SceneObject> grayedBock;           ///< its greyed copy
  engine::Ref<engine::SceneObject> originalTwoLocksBock;  ///< the working two-locks block
  engine::Ref<engine::SceneObject> grayedtwoExtraLocks;   ///< its greyed copy

  /// Greys both blocks when "fogOnExtreme" is 1, else shows the working ones.
  void start() override;
  /// Shows exactly the label of the stored level; any other stored value changes nothing.
  void update() override;
};

}  // namespace brekka
