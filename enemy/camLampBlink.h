#pragma once
// The prison camera's lamp: once started it blinks grey and red once a second, with a beep on
// each red, until soundOff is set; then it stays grey.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class SoundClip;
class Texture;
}  // namespace engine

namespace brekka {

/// On the camera lamp, an object with a renderer and a sound source. Started by the prison
/// camera (cameraSeeTrigger) through startBlink; stopped through soundOff by the camera and the
/// prison door. Without a texture, clip, renderer or source the lamp still blinks with what it
/// has.
class camLampBlink : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "camLampBlink";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Seconds the lamp shows each colour.
  static constexpr double kHalfBlink = 0.5;

  bool startBlink = false;  ///< set to start the next blink; the lamp clears it as the blink begins
  bool soundOff = false;    ///< the alarm is over: no more beeps, and the next blink leaves the lamp grey
  const engine::Texture* red = nullptr;      ///< the lamp lit
  const engine::Texture* grey = nullptr;     ///< the lamp dark
  const engine::SoundClip* pipljud = nullptr;  ///< the beep on each red

  /// Engine call, once: names what is missing in the log.
  /// Engine call, every frame: starts a blink when startBlink is set.
  void update() override;
  /// One blink: grey, then red with a beep, then asks for the next blink.
  engine::Sequence blink();

 private:
  void show(const engine::Texture* texture) const;
  void beep() const;
};

}  // namespace brekka
