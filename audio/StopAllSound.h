#pragma once
// Pausing and resuming every sound of the game at once.

#include <string_view>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// The global audio pause; the scene's animations call it.
class StopAllSound : public engine::Component, public engine::AnimationEventReceiver {
 public:
  static constexpr std::string_view kTypeName = "StopAllSound";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Holds every sound of the game where it is.
  void stopSounds();
  /// Lets every held sound go on.
  void startSounds();
  /// The clip player's call: answers "stopSounds" and "startSounds".
  bool onAnimationEvent(std::string_view operation) override;

 private:
  void setPaused(bool paused);
};

}  // namespace brekka
