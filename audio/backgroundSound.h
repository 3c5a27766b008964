#pragma once
// The background ambience loop: fades up to a low level or down to silence on request.

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Background loop on its object's sound source; the day controller and trigger volumes set its flags.
class backgroundSound : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "backgroundSound";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  bool fadeUp = false;    ///< raise the volume to 0.1
  bool fadeDown = false;  ///< lower the volume to 0
  const engine::SoundClip* knappLjud = nullptr;  ///< button-click clip

  /// Plays the button click once on the own source at volume 1.
  void buttonClick();

  void awake() override;
  void update() override;

 private:
  engine::Ref<engine::AudioSource> source_;
};

}  // namespace brekka
