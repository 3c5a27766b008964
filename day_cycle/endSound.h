#pragma once
// The ending's closing sound, on its set in "EndScene".

#include <string_view>

#include "engine/core/Component.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class SoundClip;
}

namespace brekka {

/// Switches the fog off as it starts (the ending opens clear of the house's fog) and plays
/// playerEnd when its clip's event "startEndSound" calls it.
class endSound : public engine::Component, public engine::AnimationEventReceiver {
 public:
  static constexpr std::string_view kTypeName = "endSound";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  const engine::SoundClip* playerEnd = nullptr;  ///< the closing sound

  /// Engine call, once: the fog off.
  void start() override;
  /// Plays playerEnd once at this object, at full volume.
  void startEndSound();
  /// Clip events: "startEndSound".
  bool onAnimationEvent(std::string_view operation) override;
};

}  // namespace brekka
