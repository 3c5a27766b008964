#pragma once
// The sliding stone door of the tunnel: while its pressure plate is held it slides shut along
// its holder's x, and back into its slot once the plate is free, with its sound between the ends.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On the sliding door's sound holder; moves `slidingDoor` in its parent's x.
class doorSlide : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "doorSlide";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Local x of the door shut across the way and in its slot, metres.
  static constexpr float kShutX = 16.31f;
  static constexpr float kOpenX = 20.60735f;
  /// Sliding speed, metres a second.
  static constexpr float kSpeed = 3.0f;

  bool plattaTryck = false;  ///< the pressure plate is held; set by tryckplatta
  bool maxH = false;         ///< the door is shut
  bool maxV = false;         ///< the door is in its slot
  engine::Ref<engine::SceneObject> slidingDoor;  ///< the moving slab
  bool stopsound = false;    ///< the sound was stopped at this end
  bool startsound = false;   ///< the sound was started

  /// Engine call, once: the door goes into its slot.
  void start() override;
  /// Engine call, every frame: slides and stops at the ends.
  void update() override;
  /// Plays the sliding sound on its own sound source; the pressure plate calls it.
  void StartSound();

 private:
  void setX(float x);
  void stopSound();
};

}  // namespace brekka
