#pragma once
// The hide buttons of the six hiding places, one implementation with a row per place:
// `bedButton`, `bedButton2`, `bedButton3` (under the three beds), `coffinButton` (the house
// coffin), `coffinButtonBackyard` and `insideCarButton`. A touch lifted on the button hides the
// player there (the player's object switched off, the view on the place's own camera, the
// on-screen controls hidden, her brain told where) and the next one brings the player out.

#include <array>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/AssetOfKind.h"

namespace engine {
class UiImage;
}  // namespace engine

namespace brekka {

/// The hiding places, in the order of their rows.
enum class HidingPlace { Bed1, Bed2, Bed3, HouseCoffin, BackyardCoffin, Car };

/// The registered names of the six hide buttons, by place.
inline constexpr std::array<std::string_view, 6> kHidingButtonNames{
    "bedButton", "bedButton2", "bedButton3", "coffinButton", "coffinButtonBackyard", "insideCarButton"};

/// The on-screen button that hides the player at `Place` and back out.
template <HidingPlace Place>
class HidingButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = kHidingButtonNames[static_cast<int>(Place)];
  /// The coffins have a lid that shuts over the player.
  static constexpr bool kHasLid = Place == HidingPlace::HouseCoffin || Place == HidingPlace::BackyardCoffin;
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<engine::SceneObject> player;  ///< the player's object, switched off while hidden
  engine::Ref<engine::SceneObject> brekka;  ///< carries EnemyAIBrekka, told where the player hides
  /// The place's view rig with its own camera ("underBed" for the beds, "inCoffin" for the rest).
  engine::Ref<engine::SceneObject> rig;
  engine::Ref<engine::Transform> underBedCam;  ///< the rig's camera, turned to the entry angle
  bool PlayerHiding = false;  ///< the player hides here; also cleared by the under-bed end of day
  engine::Ref<engine::SceneObject> joystick;              ///< hidden while hiding, shown after
  engine::Ref<engine::SceneObject> crouchButton;          ///< hidden while hiding, shown after
  engine::Ref<engine::SceneObject> dropButtonHolder;      ///< hidden while hiding, shown after
  engine::Ref<engine::SceneObject> shootButtonHolder;     ///< hidden while hiding, shown after
  engine::Ref<engine::SceneObject> shootGunButtonHolder;  ///< hidden while hiding, shown after
  engine::Ref<engine::SceneObject> pickupButton;    ///< hidden while hiding; its dispatcher shows it
  engine::Ref<engine::SceneObject> openDoorButton;  ///< hidden while hiding; its dispatcher shows it
  engine::Ref<engine::SceneObject> mittenRing;      ///< hidden while hiding; its dispatcher shows it
  engine::Ref<engine::SceneObject> soundHolder;     ///< carries the sound bank soundEffects
  engine::AssetOfKind<"picture"> hideTexture;       ///< shown while not hiding (press to hide)
  engine::AssetOfKind<"picture"> UnhideTexture;     ///< shown while hiding (press to come out)
  engine::Ref<engine::UiImage> button;              ///< the button's image
  engine::Ref<engine::Transform> coffinLock;  ///< coffins: the lid, turned about its x
  float lockRotXNer = 0.0f;   ///< coffins: the lid's angle shut, degrees
  float lockRotXUpp = -90.0f;  ///< coffins: the lid's angle open, degrees

  /// Engine call, every frame: each touch lifted on the button hides or brings out.
  void update() override;
  /// Hides the player here.
  void enter();
  /// Brings the player out.
  void leave();

 private:
  void showControls(bool shown, bool dispatcherButtons);
  void turnLid(float angle);
};

extern template class HidingButton<HidingPlace::Bed1>;
extern template class HidingButton<HidingPlace::Bed2>;
extern template class HidingButton<HidingPlace::Bed3>;
extern template class HidingButton<HidingPlace::HouseCoffin>;
extern template class HidingButton<HidingPlace::BackyardCoffin>;
extern template class HidingButton<HidingPlace::Car>;

using bedButton = HidingButton<HidingPlace::Bed1>;
using bedButton2 = HidingButton<HidingPlace::Bed2>;
using bedButton3 = HidingButton<HidingPlace::Bed3>;
using coffinButton = HidingButton<HidingPlace::HouseCoffin>;
using coffinButtonBackyard = HidingButton<HidingPlace::BackyardCoffin>;
using insideCarButton = HidingButton<HidingPlace::Car>;

}  // namespace brekka
