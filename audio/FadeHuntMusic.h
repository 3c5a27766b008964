#pragma once
// The hunt track of the background pair: rises to 0.5 while `momHunt` is set and ducks the
// background music (fadeMusic) meanwhile; fades to 0 and stops once `momHunt` is cleared.

#include <string_view>

#include "audio/fadeMusic.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// Hunt music on its object's own source. The scene's animations and the ghost and head
/// appearances set `momHunt` and call the clip operations; no operation plays by itself, since
/// playback follows `playMusic`.
class FadeHuntMusic : public engine::Component, public engine::AnimationEventReceiver {
 public:
  static constexpr std::string_view kTypeName = "FadeHuntMusic";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  static constexpr float kRiseRate = 0.3f;     ///< volume per second while the hunt goes on
  static constexpr float kFallRate = 0.1f;     ///< volume per second after it
  static constexpr float kHuntVolume = 0.5f;   ///< where the rise stops

  const engine::SoundClip* huntingMusic = nullptr;       ///< the usual hunt track
  const engine::SoundClip* fightNivellaMusic = nullptr;  ///< the track of the fight with the second hunter
  const engine::SoundClip* headHuntMusic = nullptr;      ///< the track of the head's hunt
  const engine::SoundClip* bookMusic = nullptr;          ///< the book's track, played once
  float volume = 0.0f;       ///< kept for the scene; the fade does not read it
  bool fading = false;       ///< kept for the scene; the fade does not read it
  bool playMusic = false;    ///< the source should be playing
  bool musicOn = false;      ///< the source was started for playMusic
  bool momHunt = false;      ///< a hunt goes on
  bool stopFade = false;     ///< the rise reached 0.5; cleared when the fall reaches 0
  engine::Ref<engine::SceneObject> musicHolder;  ///< the object carrying the background fadeMusic

  /// Puts `fightNivellaMusic` on the source.
  void fightNivella();
  /// Puts `huntingMusic` back on the source.
  void NotfightNivella();
  /// Puts `headHuntMusic` on the source.
  void headHuntStarts();
  /// Puts `bookMusic` on the source and turns looping off.
  void bookMusicStarts();
  /// The clip player's call: answers the four clip operations by their names.
  bool onAnimationEvent(std::string_view operation) override;

  /// Takes the sound source of its own object.
  void awake() override;
  /// Finds the fadeMusic of `musicHolder` (a scene error, logged, when there is none).
  void start() override;
  /// Reconciles playback, then rises or falls with the hunt.
  void update() override;

 private:
  void putClip(const engine::SoundClip* clip);
  void rise(float seconds);
  void fall(float seconds);

  engine::Ref<engine::AudioSource> source_;
  engine::Ref<fadeMusic> background_;
};

}  // namespace brekka
