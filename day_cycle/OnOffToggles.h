#pragma once
// The on/off toggles of the options screen: two extra locks, fog, captions and music.
//
// All three sit on a screen-space image button and share one design (OnOffToggle): at start the
// stored key sets the state and the texture shown; every touch that begins on the button in a
// frame is one press, so two fingers coming down on it together flip it twice, and a finger that
// came down elsewhere and slides onto it does nothing. What a press does is the toggle's own.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiImage.h"

namespace brekka {

/// What the toggles share: the button, its two textures and the counting of presses.
class OnOffToggle : public engine::Component {
 public:
  engine::Ref<engine::UiImage> OnOffButton;       ///< the button's own image, hit by touches
  const engine::Texture* OnTexture = nullptr;   ///< shown while the option is on
  const engine::Texture* OffTexture = nullptr;  ///< shown while the option is off

  /// Runs press() once for every touch that begins on the button this frame.
  void update() override;

 protected:
  /// What one press does; the toggle flips its state here.
  virtual void press() = 0;
  /// Start-time set-up: names unset button fields in the log, then from the stored value
  /// `onValue` shows OnTexture and sets `state` true, `offValue` shows OffTexture and sets it
  /// false (posting the state as a press does), and any other value leaves both as they are.
  void showStored(int stored, int onValue, int offValue, bool& state);
  /// Flips `state`, shows the texture that goes with it and returns the new state.
  bool flip(bool& state);
  /// Start of a toggle whose `key` stores 1 for on and 0 for off.
  void startStored(std::string_view key, bool& state);
  /// A press of such a toggle: flips `state`, writes it to `key` and posts it.
  void pressStored(std::string_view key, bool& state);
  /// Posts "option TYPE on|off": the state shown at start or left by a press.
  void post(bool on) const;
  /// The preferences store of the running engine.
  engine::Preferences& preferences() const;
  /// Registers the fields every toggle shares, under their scene names.
  template <typename T>
  static void registerButtonFields(engine::TypeBuilder<T>& type);

 private:
  void show(bool on);
};

/// The two extra locks of the exit door on or off, stored in "twoLocksOnOff" (1 = on).
class LocksOnOff : public OnOffToggle {
 public:
  static constexpr std::string_view kTypeName = "LocksOnOff";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  bool twoLocksOnOff = false;  ///< the extra locks are on

  /// Shows the stored setting.
  void start() override;

 protected:
  /// Flips the setting and writes it.
  void press() override;
};

/// The short (fog) or long view, stored in "fogOnOff" (1 = short view).
class FogOnOff : public OnOffToggle {
 public:
  static constexpr std::string_view kTypeName = "FogOnOff";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  bool fogOnOff = false;  ///< the short view is on

  /// Shows the stored setting.
  void start() override;

 protected:
  /// Flips the setting and writes it.
  void press() override;
};

/// The captions of the important sounds on or off, stored in "Captions" (1 = on), which the
/// app's captions read as they show.
class CaptionsOnOff : public OnOffToggle {
 public:
  static constexpr std::string_view kTypeName = "CaptionsOnOff";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  bool captionsOnOff = false;  ///< the captions are on

  /// Shows the stored setting.
  void start() override;

 protected:
  /// Flips the setting and writes it.
  void press() override;
};

/// Music on or off. Reads "musikOnOff" (0 = on) but leaves writing it to the stopMusik of the
/// scene object "musicOnOffHolder", which it switches on each press.
class ClickOnOffMusic : public OnOffToggle {
 public:
  static constexpr std::string_view kTypeName = "ClickOnOffMusic";
  /// The scene object whose stopMusik each press switches.
  static constexpr std::string_view kHolderName = "musicOnOffHolder";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  bool musicOnOff = true;  ///< the music is on

  /// Shows the stored setting.
  void start() override;

 protected:
  /// Flips the setting and turns the music on or off to match.
  void press() override;
};

}  // namespace brekka
