#pragma once
// The well's crank button: held (a touch resting on it), the player cranks the winch; a touch
// lifted from it lets go of the crank and stops its sound.

#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class UiImage;
}  // namespace engine

namespace brekka {

/// On the crank button's image.
class vevaBrunnsVev : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "vevaBrunnsVev";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> brunnsVevScriptHolder;  ///< carries playerVevar, told the button is held
  engine::Ref<engine::SceneObject> brunnsLjud;             ///< carries vevarBrunnLjud, stopped on letting go

  /// Engine call, once awake: takes the image on this object (a log line when there is none).
  void awake() override;
  /// Engine call, every frame: the frame's touches on the button hold or let go of the crank.
  void update() override;

 private:
  engine::Ref<engine::UiImage> button_;
};

}  // namespace brekka
