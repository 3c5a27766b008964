/*
 * Keeps a list of the volumes holding the player and takes the room from the newest; entering and
 * leaving both edit the list, then let settle() compare and journal.
 */
#include "player/playerRoom.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "player/houseRoom.h"

namespace brekka {

void playerRoom::registerType(engine::ComponentRegistry& registry) { registry.add<playerRoom>(); }

void playerRoom::entered(const houseRoom& volume) {
  // Dropping an older entry first means a repeated enter moves the volume to the back instead of
  // listing it twice.
  forget(volume);
  inside_.push_back({volume.object().id(), volume.room});
  settle();
}

void playerRoom::left(const houseRoom& volume) {
  forget(volume);
  settle();
}

void playerRoom::forget(const houseRoom& volume) {
  const std::uint64_t id = volume.object().id();
  std::erase_if(inside_, [id](const Inside& in) { return in.volume == id; });
}

void playerRoom::settle() {
  // Crossing between two volumes of the same room posts nothing.
  if (inside_.empty() || inside_.back().room == room_) return;
  room_ = inside_.back().room;
  engine().journal().post("player in " + room_);
}

}  // namespace brekka
