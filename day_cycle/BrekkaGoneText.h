#pragma once
// A message picture shown for 5 seconds when another component sets textOnOff.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiImage.h"

namespace brekka {

/// Shows `text` for 5 s of game time each time `textOnOff` is set.
class BrekkaGoneText : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "BrekkaGoneText";
  static constexpr float kShowSeconds = 5.0f;
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  bool textOnOff = false;           ///< the message is showing
  float timer = 0.0f;               ///< seconds shown so far
  engine::Ref<engine::UiImage> text;  ///< the message picture

  void update() override;
};

}  // namespace brekka
