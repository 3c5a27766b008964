/*
 * Closes the doors of the house by walking one table that pairs each door field with its close
 * clip. The same table drives registration and the reset, so the fields offered to the scene and
 * the doors played cannot drift apart. resetDays() keeps no state between calls: it plays what it
 * can and gathers the rest into one log line.
 */
#include "day_cycle/resetDay.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace brekka {
namespace {

// One row: the name used for registration and the log, a pointer to the member holding the door,
// and the clip that closes it. The member pointer lets one constant table serve any resetDay
// instance.
struct DoorClip {
  std::string_view field;
  engine::Ref<engine::SceneObject> resetDay::*door;
  std::string_view clip;
};

// The size is written by hand and must match the rows; a larger number would leave blank rows
// whose null member pointer resetDays() would dereference.
constexpr std::array<DoorClip, 33> kDoors{{
    {"door1", &resetDay::door1, "InnerdoorClose"},
    {"door2", &resetDay::door2, "InnerdoorClose"},
    {"door3", &resetDay::door3, "InnerdoorClose"},
    {"door4", &resetDay::door4, "InnerdoorClose"},
    {"door5", &resetDay::door5, "SmallDoorClose"},
    {"door6", &resetDay::door6, "SmallDoorClose"},
    {"door7", &resetDay::door7, "Garde1Close"},
    {"door8", &resetDay::door8, "Garde1Close"},
    {"door9", &resetDay::door9, "Garde1Close"},
    {"door10", &resetDay::door10, "SmallDoorClose"},
    {"loda1", &resetDay::loda1, "Loda1Close"},
    {"loda2", &resetDay::loda2, "Loda1Close"},
    {"loda3", &resetDay::loda3, "Loda2Close"},
    {"loda4", &resetDay::loda4, "Loda2Close"},
    {"loda5", &resetDay::loda5, "Loda2Close"},
    {"loda6", &resetDay::loda6, "Loda2Close"},
    {"loda7", &resetDay::loda7, "Loda2Close"},
    {"loda8", &resetDay::loda8, "Loda2Close"},
    {"loda9", &resetDay::loda9, "Loda2Close"},
    {"loda10", &resetDay::loda10, "Loda2Close"},
    {"loda11", &resetDay::loda11, "Loda1Close"},
    {"loda12", &resetDay::loda12, "Loda1Close"},
    {"kylDoor", &resetDay::kylDoor, "KylClose"},
    {"kitchenDoor1", &resetDay::kitchenDoor1, "KitchenDoor1Close"},
    {"kitchenDoor2", &resetDay::kitchenDoor2, "KitchenDoor1Close"},
    {"kitchenDoor3", &resetDay::kitchenDoor3, "KitchenDoor1Close"},
    {"kitchenDoor4", &resetDay::kitchenDoor4, "KitchenDoor1Close"},
    {"kitchenDoor5", &resetDay::kitchenDoor5, "KitchenDoor2Close"},
    {"kitchenDoor6", &resetDay::kitchenDoor6, "KitchenDoor2Close"},
    {"vitrinDoor1", &resetDay::vitrinDoor1, "VitrindoorVRLClose"},
    {"vitrinDoor2", &resetDay::vitrinDoor2, "VitrindoorVRRClose"},
    {"vitrinDoor3", &resetDay::vitrinDoor3, "VitrindoorHallLClose"},
    {"vitrinDoor4", &resetDay::vitrinDoor4, "VitrindoorHallClose"},
}};

}  // namespace

void resetDay::registerType(engine::ComponentRegistry& registry) {
  auto type = registry.add<resetDay>();
  for (const DoorClip& d : kDoors) type.field(std::string(d.field), d.door);
  // Doors share clips, so each name is declared once: "SmallDoorClose" is added for door5 and
  // skipped for door6 and door10.
  std::vector<std::string_view> clips;
  for (const DoorClip& d : kDoors) {
    if (std::find(clips.begin(), clips.end(), d.clip) != clips.end()) continue;
    clips.push_back(d.clip);
    type.playsClip(std::string(d.clip));
  }
}

// A door that cannot be played does not stop the others; with door2 and loda5 unset, the log names
// "door2, loda5".
void resetDay::resetDays() {
  std::string unplayed;
  for (const DoorClip& d : kDoors) {
    engine::SceneObject* door = this->*d.door;
    auto* clips = door ? door->getComponent<engine::ClipPlayer>() : nullptr;
    // The clip player names a missing clip itself; here only what it cannot see.
    if (!clips) unplayed += (unplayed.empty() ? "" : ", ") + std::string(d.field);
    else clips->play(d.clip);
  }
  if (unplayed.empty()) return;
  engine::logLine("day", engine::describe(*this) + ": no door object with a clip player for " +
                             unplayed + "; those stay as they are");
}

}  // namespace brekka
