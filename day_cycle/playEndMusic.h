#pragma once
// The ending's music, on its set in "EndScene".

#include <string_view>

#include "engine/core/Component.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Plays the sound source on its own object when its clip's event "play" calls it.
class playEndMusic : public engine::Component, public engine::AnimationEventReceiver {
 public:
  static constexpr std::string_view kTypeName = "playEndMusic";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Plays this object's sound source.
  void play();
  /// Clip events: "play".
  bool onAnimationEvent(std::string_view operation) override;
};

}  // namespace brekka
