#pragma once
// The two screwed plates: `skruvplatta` in the cellar store room (two screws) and
// `skruvplattaOutside` on the electric box in the backyard (four). Each screw the screwdriver
// turns out is gone 0.8 s later; once every screw is out, the plate drops a second after.

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// The registered names of the plates, by their number of screws (2, 4).
inline constexpr std::array<std::string_view, 2> kScrewPlateNames{"skruvplatta", "skruvplattaOutside"};

/// A plate held by `Screws` screws, on the plate's object with its kinematic rigid body.
template <int Screws>
class ScrewPlate : public engine::Component {
 public:
  static_assert(Screws == 2 || Screws == 4, "the house has a two-screw and a four-screw plate");
  static constexpr std::string_view kTypeName = kScrewPlateNames[Screws / 2 - 1];
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  bool skruv1 = false;  ///< screw 1 is out
  bool skruv2 = false;  ///< screw 2 is out
  bool skruv3 = false;  ///< screw 3 is out (the four-screw plate)
  bool skruv4 = false;  ///< screw 4 is out (the four-screw plate)
  engine::Ref<engine::SceneObject> Screw1;  ///< screw 1's object
  engine::Ref<engine::SceneObject> Screw2;  ///< screw 2's object
  engine::Ref<engine::SceneObject> Screw3;  ///< screw 3's object (the four-screw plate)
  engine::Ref<engine::SceneObject> Screw4;  ///< screw 4's object (the four-screw plate)
  bool skruvBorta = false;  ///< every screw is out: the plate is coming down

  /// Screw `screw` (1 to Screws) turned out: marks it and takes it away 0.8 s later.
  void screwOut(int screw);
  /// Engine call, every frame: drops the plate once every screw is out.
  void update() override;

 private:
  bool allOut() const;
  engine::Sequence screwBort(int screw);
  engine::Sequence plattaFaller();
  bool* flag(int screw);
  engine::Ref<engine::SceneObject>* screwObject(int screw);
};

using skruvplatta = ScrewPlate<2>;
using skruvplattaOutside = ScrewPlate<4>;

extern template class ScrewPlate<2>;
extern template class ScrewPlate<4>;

}  // namespace brekka
