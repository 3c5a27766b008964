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
  engine::Transform* bordVRPos = nullptr;
  const engine::Template* lampaVR = nullptr;  ///< "LampaVR"
  engine::Transform* lampaVRPos = nullptr;
  const engine::Template* TavlaVR = nullptr;  ///< "TavlaVR"
  engine::Transform* TavlaVRPos = nullptr;
  const engine::Template* TavlaRumBV = nullptr;  ///< "RumBVTavla"
  engine::Transform* TavlaRumBVPos = nullptr;
  const engine::Template* LampaRumBV = nullptr;  ///< "RumBVLampa"
  engine::Transform* LampaRumBVPos = nullptr;
  const engine::Template* LjusstakeHall = nullptr;  ///< "LjusstakeHall"
  engine::Transform* LjusstakeHallPos = nullptr;
  const engine::Template* LjusstakeHall2 = nullptr;  ///< "LjusstakeHall2"
  engine::Transform* LjusstakeHallPos2 = nullptr;
  const engine::Template* LjusstakeCellar = nullptr;  ///< "LjusstakeCellar"
  engine::Transform* LjusstakeCellarPos = nullptr;
  const engine::Template* LitenTavla1 = nullptr;  ///< "LitenTavla1"
  engine::Transform* LitenTavla1Pos = nullptr;
  const engine::Template* LitenTavla2 = nullptr;  ///< "LitenTavla2"
  engine::Transform* LitenTavla2Pos = nullptr;
  const engine::Template* LitenTavla3 = nullptr;  ///< "LitenTavla3"
  engine::Transform* LitenTavla3Pos = nullptr;
  const engine::Template* TavlaSR1 = nullptr;  ///< "TavlaSR1"
  engine::Transform* TavlaSR1Pos = nullptr;
  const engine::Template* ChairSR1 = nullptr;  ///< "ChairSR1"
  engine::Transform* ChairSR1Pos = nullptr;
  const engine::Template* Galge = nullptr;  ///< "Galge"
  engine::Transform* GalgePos = nullptr;
  const engine::Template* LampaSR2 = nullptr;  ///< "LampaSR2"
  engine::Transform* LampaSR2Pos = nullptr;
  const engine::Template* LitetBordSR3 = nullptr;  ///< "LitetBordSR3"
  engine::Transform* LitetBordSR3Pos = nullptr;
  const engine::Template* TavlaSR3 = nullptr;  ///< "TavlaSR3"
  engine::Transform* TavlaSR3Pos = nullptr;
  const engine::Template* TavlaKitchen = nullptr;  ///< "TavlaKitchen"
  engine::Transform* TavlaKitchenPos = nullptr;
  const engine::Template* Tallrik1 = nullptr;  ///< "Tallrik1"
  engine::Transform* Tallrik1Pos = nullptr;
  const engine::Template* Tallrik2 = nullptr;  ///< "Tallrik2"
  engine::Transform* Tallrik2Pos = nullptr;
  const engine::Template* Tallrik3 = nullptr;  ///< "Tallrik3"
  engine::Transform* Tallrik3Pos = nullptr;
  const engine::Template* GallerDoor = nullptr;  ///< "GallerDoor"
  engine::Transform* GallerDoorPos = nullptr;
  const engine::Template* WoodenBox = nullptr;  ///< "WoodenBox"
  engine::Transform* WoodenBoxPos = nullptr;
  const engine::Template* Pedistal = nullptr;  ///< "Pedistal"
  engine::Transform* PedistalPos = nullptr;
  const engine::Template* Manikin = nullptr;  ///< "ManikinDoll"
  engine::Transform* ManikinPos = nullptr;
  const engine::Template* BurkOH = nullptr;  ///< "MetalCanOuthouse"
  engine::Transform* BurkOHPos = nullptr;
  const engine::Template* TavlaOH = nullptr;  ///< "OldHouseTavla"
  engine::Transform* TavlaOHPos = nullptr;

  /// The clean-up, entry by entry in the order above: 0.5 s for each piece restored, none for
  /// the rest. The under-bed end of day runs it on its own runner, the enemy brain on this one.
  virtual engine::Sequence cleanUp();
};

}  // namespace brekka
