#pragma once
// The menu's sound holder: it makes sure time runs and sound plays when the menu opens (a game
// left paused or silenced), and plays the buttons' click.

#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace brekka {

/// Click sound of the menu; needs a sound source on its object.
class soundEffectsMenu : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "soundEffectsMenu";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  const engine::SoundClip* knappLjud = nullptr;  ///< the click

  /// Finds the sound source.
  void awake() override;
  /// Normal time, sound unpaused, sound volume 1.
  void start() override;
  /// Plays knappLjud once at volume 1.
  void buttonClick();

 private:
  engine::Ref<engine::AudioSource> source_;
};

}  // namespace brekka
