#pragma once
// The furniture clean-up: movable furniture and ornaments knocked over during a day lie about as
// loose copies ("LampaVR(Clone)" ...). cleanUp replaces each one found by a new copy of its
// template at its home transform and, 0.5 s later, gives that copy the furniture's own name, so
// it no longer counts as loose. Entries without a loose copy are passed over without a wait.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/core/Template.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Transform;
}  // namespace engine

namespace brekka {

/// Puts the movable furniture back: 27 pairs of a template and its home transform. On the
/// furniture holder; the scene sets every pair.
class furnitureControlls : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "furnitureControlls";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// Seconds between placing a restored copy and renaming it.
  static constexpr float kRenameWait = 0.5f;

  const engine::Template* bordVR = nullptr;  ///< "LitetBordVR"
  engine::Ref<engine::Transform> bordVRPos;
  const engine::Template* lampaVR = nullptr;  ///< "LampaVR"
  engine::Ref<engine::Transform> lampaVRPos;
  const engine::Template* TavlaVR = nullptr;  ///< "TavlaVR"
  engine::Ref<engine::Transform> TavlaVRPos;
  const engine::Template* TavlaRumBV = nullptr;  ///< "RumBVTavla"
  engine::Ref<engine::Transform> TavlaRumBVPos;
  const engine::Template* LampaRumBV = nullptr;  ///< "RumBVLampa"
  engine::Ref<engine::Transform> LampaRumBVPos;
  const engine::Template* LjusstakeHall = nullptr;  ///< "LjusstakeHall"
  engine::Ref<engine::Transform> LjusstakeHallPos;
  const engine::Template* LjusstakeHall2 = nullptr;  ///< "LjusstakeHall2"
  engine::Ref<engine::Transform> LjusstakeHallPos2;
  const engine::Template* LjusstakeCellar = nullptr;  ///< "LjusstakeCellar"
  engine::Ref<engine::Transform> LjusstakeCellarPos;
  const engine::Template* LitenTavla1 = nullptr;  ///< "LitenTavla1"
  engine::Ref<engine::Transform> LitenTavla1Pos;
  const engine::Template* LitenTavla2 = nullptr;  ///< "LitenTavla2"
  engine::Ref<engine::Transform> LitenTavla2Pos;
  const engine::Template* LitenTavla3 = nullptr;  ///< "LitenTavla3"
  engine::Ref<engine::Transform> LitenTavla3Pos;
  const engine::Template* TavlaSR1 = nullptr;  ///< "TavlaSR1"
  engine::Ref<engine::Transform> TavlaSR1Pos;
  const engine::Template* ChairSR1 = nullptr;  ///< "ChairSR1"
  engine::Ref<engine::Transform> ChairSR1Pos;
  const engine::Template* Galge = nullptr;  ///< "Galge"
  engine::Ref<engine::Transform> GalgePos;
  const engine::Template* LampaSR2 = nullptr;  ///< "LampaSR2"
  engine::Ref<engine::Transform> LampaSR2Pos;
  const engine::Template* LitetBordSR3 = nullptr;  ///< "LitetBordSR3"
  engine::Ref<engine::Transform> LitetBordSR3Pos;
  const engine::Template* TavlaSR3 = nullptr;  ///< "TavlaSR3"
  engine::Ref<engine::Transform> TavlaSR3Pos;
  const engine::Template* TavlaKitchen = nullptr;  ///< "TavlaKitchen"
  engine::Ref<engine::Transform> TavlaKitchenPos;
  const engine::Template* Tallrik1 = nullptr;  ///< "Tallrik1"
  engine::Ref<engine::Transform> Tallrik1Pos;
  const engine::Template* Tallrik2 = nullptr;  ///< "Tallrik2"
  engine::Ref<engine::Transform> Tallrik2Pos;
  const engine::Template* Tallrik3 = nullptr;  ///< "Tallrik3"
  engine::Ref<engine::Transform> Tallrik3Pos;
  const engine::Template* GallerDoor = nullptr;  ///< "GallerDoor"
  engine::Ref<engine::Transform> GallerDoorPos;
  const engine::Template* WoodenBox = nullptr;  ///< "WoodenBox"
  engine::Ref<engine::Transform> WoodenBoxPos;
  const engine::Template* Pedistal = nullptr;  ///< "Pedistal"
  engine::Ref<engine::Transform> PedistalPos;
  const engine::Template* Manikin = nullptr;  ///< "ManikinDoll"
  engine::Ref<engine::Transform> ManikinPos;
  const engine::Template* BurkOH = nullptr;  ///< "MetalCanOuthouse"
  engine::Ref<engine::Transform> BurkOHPos;
  const engine::Template* TavlaOH = nullptr;  ///< "OldHouseTavla"
  engine::Ref<engine::Transform> TavlaOHPos;

  /// The clean-up, entry by entry in the order above: 0.5 s for each piece restored, none for
  /// the rest. The under-bed end of day runs it on its own runner, the enemy brain on this one.
  virtual engine::Sequence cleanUp();
};

}  // namespace brekka
