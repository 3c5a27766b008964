#pragma once
// The weapons' on-screen fire buttons, one implementation with a row per weapon:
// `shootGunButton` (the shotgun, `shootGun`) and `shootArrowButton` (the crossbow, `ShootArrow`).
// A touch beginning on the button's image asks its weapon for a shot at once.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class UiImage;
}  // namespace engine

namespace brekka {

class ShootArrow;
class shootGun;

/// The registered name of a weapon's fire button.
template <typename Weapon>
struct FireButtonName;
template <>
struct FireButtonName<shootGun> {
  static constexpr std::string_view value = "shootGunButton";
};
template <>
struct FireButtonName<ShootArrow> {
  static constexpr std::string_view value = "shootArrowButton";
};

/// On a fire button's image: sets `shooting` on the `Weapon` of shootHolder.
template <typename Weapon>
class FireButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = FireButtonName<Weapon>::value;
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> shootHolder;  ///< carries the weapon

  /// Engine call, once awake: takes the image on this object (a log line when there is none).
  void awake() override;
  /// Engine call, every frame: a touch beginning on the image asks for a shot.
  void update() override;

 private:
  engine::Ref<engine::UiImage> button_;
};

using shootGunButton = FireButton<shootGun>;
using shootArrowButton = FireButton<ShootArrow>;

extern template class FireButton<shootGun>;
extern template class FireButton<ShootArrow>;

}  // namespace brekka
