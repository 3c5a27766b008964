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

  engine::SceneObject* diffEasyText = nullptr;     ///< label of the easy level (1)
  engine::SceneObject* diffHardText = nullptr;     ///< label of the hard level (2)
  engine::SceneObject* diffNormalText = nullptr;   ///< label of the normal level (0)
  engine::SceneObject* diffExtremeText = nullptr;  ///< label of the extreme level (3)
  engine::SceneObject* originalBock = nullptr;         ///< the working option block
  engine::SceneObject* grayedBock = nullptr;           ///< its greyed copy
  engine::SceneObject* originalTwoLocksBock = nullptr;  ///< the working two-locks block
  engine::SceneObject* grayedtwoExtraLocks = nullptr;   ///< its greyed copy

  /// Greys both blocks when "fogOnExtreme" is 1, else shows the working ones.
  void start() override;
  /// Shows exactly the label of the stored level; any other stored value changes nothing.
  void update() override;
};

}  // namespace brekka
