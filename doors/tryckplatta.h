#pragma once
// The pressure plate before the sliding stone door: the player standing on it holds the door
// shut; stepping off lets it slide back. A weight laid on it holds the door for good.

#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

class doorSlide;

/// On the plate's trigger volume.
class tryckplatta : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "tryckplatta";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> slideDoor;    ///< carries the door's doorSlide
  engine::Ref<engine::SceneObject> soundHolder;  ///< carries the doorSlide whose sound plays
  bool ironKlumpOnPlace = false;  ///< a weight lies on the plate; set in the scene
  const engine::SoundClip* tryckplattaLjud = nullptr;  ///< the plate's click, at the plate

  /// Engine call, every frame: a weight keeps the door pressed.
  void update() override;
  /// Engine call: the player steps on the plate.
  void onTriggerEnter(engine::SceneObject& other) override;
  /// Engine call: the player steps off.
  void onTriggerExit(engine::SceneObject& other) override;

 private:
  void press(bool pressed);
  void startSound() const;
};

}  // namespace brekka
