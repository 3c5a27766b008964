#pragma once
// The painting frame's volume in the living room. While the player stands in it holding a
// painting piece, the piece goes into the frame: one piece per physics step, the lowest number
// first. Its held flag on pickUp clears, the day controller's piece flag is set (it decides on
// the extra day), the frame piece shows and the hand model, drop button and aim ring hide.

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

class pickUp;
class startNewDay;

/// On the trigger volume in front of the painting frame `Tavla`.
class tavelbitTrigger : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "tavelbitTrigger";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  using ObjectRef = engine::Ref<engine::SceneObject>;

  ObjectRef checkTavelbitar;   ///< carries pickUp, whose held flags say which piece is held
  ObjectRef checkTavla;        ///< carries startNewDay, told which pieces are in the frame
  ObjectRef tb1Ram;            ///< piece 1 as it sits in the frame
  ObjectRef tb2Ram;            ///< piece 2 as it sits in the frame
  ObjectRef tb3Ram;            ///< piece 3 as it sits in the frame
  ObjectRef tb4Ram;            ///< piece 4 as it sits in the frame
  ObjectRef tb1Hand;           ///< piece 1's hand model
  ObjectRef tb2Hand;           ///< piece 2's hand model
  ObjectRef tb3Hand;           ///< piece 3's hand model
  ObjectRef tb4Hand;           ///< piece 4's hand model
  ObjectRef dropObjectButton;  ///< the drop button, hidden as the held piece goes into the frame
  ObjectRef mittenRing;        ///< the aim ring, hidden with it
  ObjectRef soundHolder;       ///< carries soundEffects, which sounds the placing

  /// Engine call, every physics step an object stays in the volume: the player's held piece is
  /// placed.
  void onTriggerStay(engine::SceneObject& other) override;

 private:
  /// One piece: its held flag on pickUp, its flag on startNewDay, its frame and hand models.
  struct Piece {
    bool pickUp::*held;
    bool startNewDay::*placed;
    ObjectRef tavelbitTrigger::*inFrame;
    ObjectRef tavelbitTrigger::*hand;
  };
  static const std::array<Piece, 4>& pieces();

  void place(int number, const Piece& piece, pickUp& items);
};

}  // namespace brekka
