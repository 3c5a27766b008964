#pragma once
// The clock: rings once each time its volume (klockaTrigger) asks for it.

#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// The clock's sound and swing, on the object klockaTrigger names as ljudHolder; needs a sound
/// source and a clip player with the clip "Klocka" on its object.
class klockaRinger : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "klockaRinger";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Name of the clock's clip on its own clip player.
  static constexpr std::string_view kClockClip = "Klocka";

  bool startKlock = false;                       ///< a ring is asked for (set by klockaTrigger)
  const engine::SoundClip* klockljud = nullptr;  ///< the ring

  /// Engine call, every frame: a ring asked for plays klockljud once and the clip "Klocka".
  void update() override;
};

}  // namespace brekka
