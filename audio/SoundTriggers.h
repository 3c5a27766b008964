#pragma once
// The trigger areas that change the ambience when the player walks in: the night ambience's
// fade-up and fade-down, the swap of the two background loops, and the forest sound.
//
// Each reacts only to an object tagged "Player" entering (the physics module calls
// onTriggerEnter); every other object passes through unheard. The objects they act on are scene
// references, looked up when the player enters.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// The shared shape: a trigger area that acts when the player enters it.
class PlayerSoundTrigger : public engine::Component {
 public:
  /// Acts when `other` is tagged "Player"; called by the physics module.
  void onTriggerEnter(engine::SceneObject& other) override;

 protected:
  /// What the area does for the player.
  virtual void playerEntered() = 0;
  /// The component of type C on `holder`, or nullptr after a log line naming `field`.
  template <typename C>
  C* componentOf(engine::SceneObject* holder, std::string_view field) const {
    C* found = holder ? holder->getComponent<C>() : nullptr;
    if (!found) reportMissing(field, C::kTypeName);
    return found;
  }
  /// `holder` itself, or nullptr after a log line naming `field`.
  engine::SceneObject* required(engine::SceneObject* holder, std::string_view field) const;

 private:
  void reportMissing(std::string_view field, std::string_view what) const;
};

/// The night ambience's pair of areas: one fades it up, the other down.
class NightSoundTrigger : public PlayerSoundTrigger {
 public:
  engine::Ref<engine::SceneObject> nightSoundHolder;  ///< the object carrying the FadeNightSound
};

/// Fades the night ambience up to 0.4 when the player enters.
class TriggerNightSoundHigh : public NightSoundTrigger {
 public:
  static constexpr std::string_view kTypeName = "TriggerNightSoundHigh";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

 protected:
  void playerEntered() override;
};

/// Fades the night ambience down to 0.15 when the player enters.
class TriggerNightSoundLow : public NightSoundTrigger {
 public:
  static constexpr std::string_view kTypeName = "TriggerNightSoundLow";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

 protected:
  void playerEntered() override;
};

/// The two background loops' swap: `Sound1` fades down and `Sound2` up.
class BackgroundSoundSwap : public PlayerSoundTrigger {
 public:
  engine::Ref<engine::SceneObject> Sound1;  ///< the object whose backgroundSound fades down
  engine::Ref<engine::SceneObject> Sound2;  ///< the object whose backgroundSound fades up

 protected:
  void playerEntered() override;
};

/// Swaps the background loops when the player enters.
class fadeBGsounds : public BackgroundSoundSwap {
 public:
  static constexpr std::string_view kTypeName = "fadeBGsounds";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);
};

/// Swaps the background loops, then activates the landing-sound trigger area.
class fadeBGsoundsBR : public BackgroundSoundSwap {
 public:
  static constexpr std::string_view kTypeName = "fadeBGsoundsBR";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> landSoundTrigger;  ///< activated after the swap

 protected:
  void playerEntered() override;
};

/// Turns the forest sound on for 30 seconds when the player enters; entering again restarts the 30.
class triggerForestSound : public PlayerSoundTrigger {
 public:
  static constexpr std::string_view kTypeName = "triggerForestSound";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  static constexpr double kSoundSeconds = 30.0;  ///< how long the forest sound stays on, scaled seconds

  engine::Ref<engine::SceneObject> soundHolder;  ///< the forest sound's object, active while it sounds

 protected:
  void playerEntered() override;

 private:
  engine::Sequence forestSoundOn();
};

}  // namespace brekka
