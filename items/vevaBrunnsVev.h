#pragma once
// The well's crank button: held (a touch resting on it), the player cranks the winch; once no
// touch rests on it (lifted, cancelled or slid off) the crank is let go and its sound stops.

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
  bool holding_ = false;  // a touch rested on the button last frame
};

}  // namespace brekka
