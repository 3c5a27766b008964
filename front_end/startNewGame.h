#pragma once
// The menu scene's stand-in until the menus exist: whoever returns to the menu (an ending, a
// game over) starts a new game on day one at once.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Loads the game scene on its first start, so "Menu" leads straight into a new game.
class startNewGame : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "startNewGame";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  void start() override;
};

}  // namespace brekka
