#pragma once
// The menu's click and bear-trap sounds, each played once where the holder stands.

#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// One-shot sounds of a button holder, played through a temporary "One shot audio" object.
class ButtonClicks : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ButtonClicks";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  const engine::SoundClip* buttonclick = nullptr;  ///< the click of a button
  const engine::SoundClip* bearTrap = nullptr;     ///< the snap of a bear trap

  /// Plays buttonclick at the holder's position, full volume, fully spatial.
  void clickButton();
  /// Plays bearTrap the same way.
  void beartrap();

 private:
  void playHere(const engine::SoundClip* clip);
};

}  // namespace brekka
