#pragma once
// The room the player is in: the most recently entered room volume (houseRoom) the player is
// still in. Walking from A into B reads B; stepping back out of B into A, which the player never
// left, reads A again. Each change to another room is journaled as "player in ROOM"; between
// volumes, or while the player's object is switched off (hiding, the wake-up), the room stays
// what it was.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace brekka {

class houseRoom;

/// On the player's object ("Player", the one with the capsule mover); the room volumes call it.
class playerRoom : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "playerRoom";
  std::string_view typeName() const override { return kTypeName; }
  static void registerType(engine::ComponentRegistry& registry);

  /// The room volume `volume` now holds the player.
  void entered(const houseRoom& volume);
  /// The player left `volume`.
  void left(const houseRoom& volume);
  /// The room the player is in, or the last one before the player left every volume; "" before
  /// the first.
  const std::string& room() const { return room_; }

 private:
  struct Inside {
    std::uint64_t volume;  // the volume's object id
    std::string room;
  };

  void forget(const houseRoom& volume);
  void settle();

  std::vector<Inside> inside_;  // the volumes the player is in, oldest entered first
  std::string room_;
};

}  // namespace brekka
