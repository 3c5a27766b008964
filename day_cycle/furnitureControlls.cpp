#include "day_cycle/furnitureControlls.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace brekka {
namespace {

using F = furnitureControlls;

// One piece of furniture: the name its loose copy goes by, its template and home fields, and
// the name the restored copy gets.
struct Piece {
  std::string_view looseName;
  std::string_view templateField;
  const engine::Template* F::*furniture;
  std::string_view homeField;
  engine::Ref<engine::Transform> F::*home;
  std::string_view restoredName;
};

constexpr std::array<Piece, 27> kPieces{{
    {"LitetBordVR(Clone)", "bordVR", &F::bordVR, "bordVRPos", &F::bordVRPos, "LitetBordVR"},
    {"LampaVR(Clone)", "lampaVR", &F::lampaVR, "lampaVRPos", &F::lampaVRPos, "LampaVR"},
    {"TavlaVR(Clone)", "TavlaVR", &F::TavlaVR, "TavlaVRPos", &F::TavlaVRPos, "TavlaVR"},
    {"RumBVTavla(Clone)", "TavlaRumBV", &F::TavlaRumBV, "TavlaRumBVPos", &F::TavlaRumBVPos, "RumBVTavla"},
    {"RumBVLampa(Clone)", "LampaRumBV", &F::LampaRumBV, "LampaRumBVPos", &F::LampaRumBVPos, "RumBVLampa"},
    {"LjusstakeHall(Clone)", "LjusstakeHall", &F::LjusstakeHall, "LjusstakeHallPos", &F::LjusstakeHallPos,
     "LjusstakeHall"},
    {"LjusstakeHall2(Clone)", "LjusstakeHall2", &F::LjusstakeHall2, "LjusstakeHallPos2", &F::LjusstakeHallPos2,
     "LjusstakeHall2"},
    {"LjusstakeCellar(Clone)", "LjusstakeCellar", &F::LjusstakeCellar, "LjusstakeCellarPos", &F::LjusstakeCellarPos,
     "LjusstakeCellar"},
    {"LitenTavla1(Clone)", "LitenTavla1", &F::LitenTavla1, "LitenTavla1Pos", &F::LitenTavla1Pos, "LitenTavla1"},
    {"LitenTavla2(Clone)", "LitenTavla2", &F::LitenTavla2, "LitenTavla2Pos", &F::LitenTavla2Pos, "LitenTavla2"},
    {"LitenTavla3(Clone)", "LitenTavla3", &F::LitenTavla3, "LitenTavla3Pos", &F::LitenTavla3Pos, "LitenTavla3"},
    {"TavlaSR1(Clone)", "TavlaSR1", &F::TavlaSR1, "TavlaSR1Pos", &F::TavlaSR1Pos, "TavlaSR1"},
    {"ChairSR1(Clone)", "ChairSR1", &F::ChairSR1, "ChairSR1Pos", &F::ChairSR1Pos, "ChairSR1"},
    {"Galge(Clone)", "Galge", &F::Galge, "GalgePos", &F::GalgePos, "Galge"},
    {"LampaSR2(Clone)", "LampaSR2", &F::LampaSR2, "LampaSR2Pos", &F::LampaSR2Pos, "LampaSR2"},
    {"LitetBordSR3(Clone)", "LitetBordSR3", &F::LitetBordSR3, "LitetBordSR3Pos", &F::LitetBordSR3Pos, "LitetBordSR3"},
    {"TavlaSR3(Clone)", "TavlaSR3", &F::TavlaSR3, "TavlaSR3Pos", &F::TavlaSR3Pos, "TavlaSR3"},
    {"TavlaKitchen(Clone)", "TavlaKitchen", &F::TavlaKitchen, "TavlaKitchenPos", &F::TavlaKitchenPos, "TavlaKitchen"},
    {"Tallrik1(Clone)", "Tallrik1", &F::Tallrik1, "Tallrik1Pos", &F::Tallrik1Pos, "Tallrik1"},
    {"Tallrik2(Clone)", "Tallrik2", &F::Tallrik2, "Tallrik2Pos", &F::Tallrik2Pos, "Tallrik2"},
    {"Tallrik3(Clone)", "Tallrik3", &F::Tallrik3, "Tallrik3Pos", &F::Tallrik3Pos, "Tallrik3"},
    {"GallerDoor(Clone)", "GallerDoor", &F::GallerDoor, "GallerDoorPos", &F::GallerDoorPos, "GallerDoor"},
    {"WoodenBox(Clone)", "WoodenBox", &F::WoodenBox, "WoodenBoxPos", &F::WoodenBoxPos, "WoodenBox"},
    {"Pedistal(Clone)", "Pedistal", &F::Pedistal, "PedistalPos", &F::PedistalPos, "Pedistal"},
    {"ManikinDoll(Clone)", "Manikin", &F::Manikin, "ManikinPos", &F::ManikinPos, "ManikinDoll"},
    {"MetalCanOuthouse(Clone)", "BurkOH", &F::BurkOH, "BurkOHPos", &F::BurkOHPos, "MetalCanOuthouse"},
    {"OldHouseTavla(Clone)", "TavlaOH", &F::TavlaOH, "TavlaOHPos", &F::TavlaOHPos, "OldHouseTavla"},
}};

// Replaces the loose copy by a new one at home. Without its template or home the piece is named
// in the log and the loose copy stays, so nothing of the house is lost.
bool restore(F& furniture, const Piece& piece, engine::SceneObject& loose) {
  const engine::Template* original = furniture.*piece.furniture;
  engine::Transform* home = furniture.*piece.home;
  if (!original || !home) {
    engine::logLine("day", engine::describe(furniture) + ": the scene sets no " +
                               std::string(original ? piece.homeField : piece.templateField) + "; \"" +
                               std::string(piece.looseName) + "\" stays where it lies");
    return false;
  }
  furniture.scene().destroy(loose);
  furniture.scene().instantiate(*original, home->position(), home->rotation());
  return true;
}

}  // namespace

void furnitureControlls::registerType(engine::ComponentRegistry& registry) {
  // The loose copies are searched for, not required: a day may knock nothing over, so they are
  // no part of the content contract.
  auto type = registry.add<furnitureControlls>();
  for (const Piece& piece : kPieces) {
    type.field(std::string(piece.templateField), piece.furniture).field(std::string(piece.homeField), piece.home);
  }
}

engine::Sequence furnitureControlls::cleanUp() {
  for (const Piece& piece : kPieces) {
    engine::SceneObject* loose = scene().find(piece.looseName);
    if (!loose || !restore(*this, piece, *loose)) continue;
    co_await engine::waitSeconds(kRenameWait);
    // The new copy carries the loose name until now; renamed, it is home furniture again.
    if (engine::SceneObject* copy = scene().find(piece.looseName)) copy->setName(std::string(piece.restoredName));
  }
}

}  // namespace brekka
