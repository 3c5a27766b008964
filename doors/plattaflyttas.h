#pragma once
// A tile of the sliding-tile puzzle and the four side volumes that tell it which neighbour slots
// are free. A side volume sits over the slot beside its tile and rides with it; another tile or
// the tray's rim (tagged "platta" as well) in that slot closes that side.

#include <string_view>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

/// On each tile (tag "platta"), with a kinematic rigid body so that its side volumes ride it.
class plattaflyttas : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "plattaflyttas";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// The tag of the tiles and of the rim round them.
  static constexpr std::string_view kTileTag = "platta";
  /// One slot, in the tile's local position units.
  static constexpr float kStep = 0.5f;

  bool Upp = false;  ///< the slot up (local −z) is free
  bool H = false;    ///< the slot right (local −x) is free
  bool Ner = false;  ///< the slot down (local +z) is free
  bool V = false;    ///< the slot left (local +x) is free
  const engine::SoundClip* flyttaPlatta = nullptr;  ///< the tile sliding

  /// Slides the tile into its first free slot, up, right, down, left; nothing when none is free.
  /// Called by movePlatta.
  void MovePlatta();
};

/// Which flag of its tile a side volume drives.
enum class TileSide { Up, Right, Down, Left };

/// A side volume of a tile: `TriggerU`, `TriggerH`, `TriggerN` or `TriggerV`.
template <TileSide Side>
class TileSideTrigger : public engine::Component {
 public:
  static const std::string_view kTypeName;
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  engine::Ref<plattaflyttas> tile;  ///< the tile whose flag this volume drives

  /// Engine call: a tile or the rim coming into the slot closes this side.
  void onTriggerEnter(engine::SceneObject& other) override;
  /// Engine call: the slot emptied opens it again.
  void onTriggerExit(engine::SceneObject& other) override;

 private:
  void setFree(engine::SceneObject& other, bool free);
};

using TriggerU = TileSideTrigger<TileSide::Up>;
using TriggerH = TileSideTrigger<TileSide::Right>;
using TriggerN = TileSideTrigger<TileSide::Down>;
using TriggerV = TileSideTrigger<TileSide::Left>;

extern template class TileSideTrigger<TileSide::Up>;
extern template class TileSideTrigger<TileSide::Right>;
extern template class TileSideTrigger<TileSide::Down>;
extern template class TileSideTrigger<TileSide::Left>;

/// Registers the tile and its four side volumes; called by the folder's registration.
void registerTilePuzzle(engine::ComponentRegistry& registry);

}  // namespace brekka
