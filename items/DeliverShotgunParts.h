#pragma once
// The shotgun's assembly at the garage workbench. While the player stands in the bench's volume
// holding a shotgun part, the part goes onto the bench: its bench model shows, its hand model and
// the drop button hide, its held flag on pickUp clears and its delivered flag is set, with the
// placing sound. The third part delivered, in any order, hides the three on the bench and shows
// the assembled shotgun (a pickable "shotgun") and the ammunition beside it.

#include <array>
#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

class pickUp;

/// On the workbench's trigger volume, with a sound source of its own.
class DeliverShotgunParts : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "DeliverShotgunParts";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  using ObjectRef = engine::Ref<engine::SceneObject>;

  ObjectRef Player;  ///< carries pickUp, whose held flags say which part is held
  bool shotgunPart1 = false;  ///< part 1 is on the bench
  bool shotgunPart2 = false;  ///< part 2 is on the bench
  bool shotgunPart3 = false;  ///< part 3 is on the bench
  ObjectRef shotgunPart1Table;  ///< part 1 as it lies on the bench
  ObjectRef shotgunPart2Table;  ///< part 2 as it lies on the bench
  ObjectRef shotgunPart3Table;  ///< part 3 as it lies on the bench
  ObjectRef shotgunPart1Hand;   ///< part 1's hand model
  ObjectRef shotgunPart2Hand;   ///< part 2's hand model
  ObjectRef shotgunPart3Hand;   ///< part 3's hand model
  ObjectRef dropObjectButton;   ///< the drop button, hidden as the held part goes onto the bench
  ObjectRef Shotgun;            ///< the assembled shotgun, shown once all three parts are in
  ObjectRef moreAmmo;           ///< the ammunition shown with it
  const engine::SoundClip* placeObjectSound = nullptr;  ///< a part is laid on the bench

  /// Engine call, every physics step an object stays in the volume: the player's held part is
  /// delivered.
  void onTriggerStay(engine::SceneObject& other) override;

 private:
  /// One part: its tag, delivered flag, bench and hand models, and the held flag of pickUp.
  struct Part {
    std::string_view tag;
    bool DeliverShotgunParts::*delivered;
    ObjectRef DeliverShotgunParts::*table;
    ObjectRef DeliverShotgunParts::*hand;
    bool pickUp::*held;
  };
  static const std::array<Part, 3>& parts();

  void deliver(const Part& part, pickUp& items);
  bool allDelivered() const;
  void assemble();
};

}  // namespace brekka
