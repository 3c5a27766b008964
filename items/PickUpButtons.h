#pragma once
// The pick-up dispatcher's three on-screen buttons, one implementation with a row per button:
// `SeeObjects` (pick up or use) and `dropObjects` (put down) press when a touch ends on their
// image, `placePlankaHole` (lay the plank over the hole) as soon as a touch begins on it. A press
// sets the button's request flag on the pickUp of handHolder, which acts on it in its next update.

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class UiImage;
}  // namespace engine

namespace brekka {

/// The requests the buttons make, in the order of their rows.
enum class PickUpPress { PickUp, Drop, Place };

/// The registered names of the three buttons, by request.
inline constexpr std::array<std::string_view, 3> kPickUpButtonNames{"SeeObjects", "dropObjects", "placePlankaHole"};

/// On a button's image: each press sets the request `Press` on the pickUp of handHolder.
template <PickUpPress Press>
class PickUpButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = kPickUpButtonNames[static_cast<int>(Press)];
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> handHolder;  ///< carries pickUp

  /// Engine call, once awake: takes the image on this object (a log line when there is none).
  void awake() override;
  /// Engine call, every frame: a touch of the frame that presses the image sets the request.
  void update() override;

 private:
  engine::Ref<engine::UiImage> button_;
};

extern template class PickUpButton<PickUpPress::PickUp>;
extern template class PickUpButton<PickUpPress::Drop>;
extern template class PickUpButton<PickUpPress::Place>;

using SeeObjects = PickUpButton<PickUpPress::PickUp>;
using dropObjects = PickUpButton<PickUpPress::Drop>;
using placePlankaHole = PickUpButton<PickUpPress::Place>;

}  // namespace brekka
