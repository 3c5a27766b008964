#pragma once
// The crickets: silent for 7 seconds, then rising at 0.2 per second up to full volume.

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Cricket ambience on its object's own source; the fade has no bound but the source's clamp at 1.
class fadecrickers : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "fadecrickers";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  static constexpr double kDelaySeconds = 7.0;  ///< from start to the fade, scaled seconds
  static constexpr float kFadeRate = 0.2f;      ///< volume per second

  float volume = 0.0f;     ///< kept for the scene; the fade does not read it
  bool startFade = false;  ///< the fade-up runs

  /// Takes the sound source of its own object.
  void awake() override;
  /// Sets startFade after the delay.
  void start() override;
  /// Raises the volume while startFade is set.
  void update() override;

 private:
  engine::Sequence delayedFade();

  engine::Ref<engine::AudioSource> source_;
};

}  // namespace brekka
