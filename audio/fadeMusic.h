#pragma once
// The background music, which ducks out while the hunt track plays and comes back after it.

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// The background-music pair's playback rule, run first every frame by fadeMusic and
/// FadeHuntMusic: `playMusic` set and `musicOn` clear starts the source and sets `musicOn`;
/// `playMusic` clear and `musicOn` set stops it and clears `musicOn`.
void reconcilePlayback(engine::AudioSource& source, bool playMusic, bool& musicOn);

/// Background music on its object's own source; FadeHuntMusic sets `momHunting` while the hunt
/// track plays, and this fades to 0 and stops, then returns to 0.3 once it is cleared.
class fadeMusic : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "fadeMusic";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  static constexpr float kDuckRate = 0.2f;     ///< volume per second, down and back up
  static constexpr float kReturnVolume = 0.3f;  ///< where the music comes back to

  const engine::SoundClip* Music = nullptr;      ///< the background track (the scene puts it on the source)
  const engine::SoundClip* BookMusic = nullptr;  ///< the book's track, kept for the scene
  float volume = 0.0f;       ///< kept for the scene; the fade does not read it
  bool fading = false;       ///< kept for the scene; the fade does not read it
  bool playMusic = false;    ///< the source should be playing
  bool musicOn = false;      ///< the source was started for playMusic
  bool momHunting = false;   ///< the hunt track plays; set and cleared by FadeHuntMusic
  bool stopFade = false;     ///< ducked out to 0, waiting to come back

  /// Takes the sound source of its own object.
  void awake() override;
  /// Reconciles playback, then ducks or returns the volume.
  void update() override;

 private:
  void duckOut(float seconds);
  void comeBack(float seconds);

  engine::Ref<engine::AudioSource> source_;
};

}  // namespace brekka
