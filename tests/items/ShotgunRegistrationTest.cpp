// The shotgun's components in the registry: every field by its scene name, in order, and the
// clips the shot plays, for the scene checker.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "items/ItemsTypes.h"

namespace {

using Names = std::vector<std::string>;

TEST(ShotgunRegistration, EveryFieldByItsNameInOrder) {
  engine::ComponentRegistry registry;
  brekka::registerItemsTypes(registry);
  struct Case {
    std::string type;
    Names fields;
  };
  // Each list holds a component's whole field list in registration order, so a field added,
  // renamed or moved in the registration must change here too.
  const Case cases[] = {
      {"shootGun",
       {"SeeRay1", "Brekka", "playerShootAnim", "shooting", "shootButton", "power", "ammoCheckHolder", "shotgunAnim",
        "soundHolder", "brekkaHearSound", "noiceDP"}},
      {"shootGunButton", {"shootHolder"}},
      {"DeliverShotgunParts",
       {"Player", "shotgunPart1", "shotgunPart2", "shotgunPart3", "shotgunPart1Table", "shotgunPart2Table",
        "shotgunPart3Table", "shotgunPart1Hand", "shotgunPart2Hand", "shotgunPart3Hand", "dropObjectButton", "Shotgun",
        "moreAmmo", "placeObjectSound"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const engine::ComponentType* type = registry.find(c.type);
    // Fatal, because the pointer is read just below; a missing type ends the test, leaving later
    // cases unchecked.
    ASSERT_NE(type, nullptr);
    Names fields;
    for (const engine::FieldInfo& f : type->fields) fields.push_back(f.name);
    // Compares whole vectors, so an extra, missing or swapped name fails, not just a wrong one.
    EXPECT_EQ(fields, c.fields);
  }
  // Dereferences the lookup unchecked, relying on the loop having already found shootGun; the clip
  // names must match in order as well.
  EXPECT_EQ(registry.find("shootGun")->needs.clips, (Names{"Shoot", "shootGun"}));
}

}  // namespace
