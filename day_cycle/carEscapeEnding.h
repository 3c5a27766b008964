#pragma once
// What follows the car's escape: the escape camera shows the car through the broken wall for a
// while, the screen goes black and the game returns to the menu, as every ending does.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiImage.h"

namespace brekka {

/// On the escape camera, hidden until the third blow breaks the wall; runs as it is first shown.
class carEscapeEnding : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "carEscapeEnding";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::UiImage> blackScreenTexture;  ///< full-screen black image, faded in at the end
  engine::Ref<engine::SceneObject> gameController;  ///< carries FetchAds, which loads the menu
  float escapeSeconds = 6.0f;  ///< seconds the escape camera shows before the fade
  float fadeSeconds = 2.0f;    ///< seconds of the fade to black

  /// Engine call, once shown: posts "escaped in the car" and starts the ending.
  void start() override;
  /// The view through the wall, the fade, the menu.
  engine::Sequence toTheMenu();
};

}  // namespace brekka
