/*
 * Checks what the option components of the day cycle put into a component registry. The one test
 * registers nine types into a fresh registry, then walks a table that gives the field names and
 * needed object names of each type, and compares both with what the registry holds. It also
 * creates an instance of each type to see that it reports the name it was registered under. A
 * field that is renamed, added, dropped or reordered therefore has to be changed in the table too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "day_cycle/BetweenScenesValues.h"
#include "day_cycle/DiffEasyTextCheck.h"
#include "day_cycle/OnOffToggles.h"
#include "day_cycle/SensitivitySlider.h"
#include "day_cycle/dropDownOptions.h"
#include "day_cycle/saveSensitivityData.h"
#include "day_cycle/stopMusik.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"

namespace {

struct Registered {
  const char* type;
  std::vector<std::string> fields;
  std::vector<std::string> objects;  // names looked up at run time
};

// Keeps the order of type.fields, so comparing the result with the table fails on a reordering as
// well as on a missing name.
std::vector<std::string> fieldNames(const engine::ComponentType& type) {
  std::vector<std::string> names;
  for (const engine::FieldInfo& f : type.fields) names.push_back(f.name);
  return names;
}

}  // namespace

TEST(PreferencesRegistrationTest, EveryOptionTypeIsRegisteredWithAllItsFields) {
  engine::ComponentRegistry registry;
  brekka::dropDownOptions::registerType(registry);
  brekka::DiffEasyTextCheck::registerType(registry);
  brekka::LocksOnOff::registerType(registry);
  brekka::FogOnOff::registerType(registry);
  brekka::ClickOnOffMusic::registerType(registry);
  brekka::stopMusik::registerType(registry);
  brekka::SensitivitySlider::registerType(registry);
  brekka::saveSensitivityData::registerType(registry);
  brekka::BetweenScenesValues::registerType(registry);

  const Registered expected[] = {
      {"dropDownOptions",
       {"easyModeOn", "normalModeOn", "hardModeOn", "extremeModeOn", "dropdownOptions", "grayedBock",
        "originalBock", "twoLocksgrayedBock", "twoLocksoriginalBock"},
       {}},
      {"DiffEasyTextCheck",
       {"diffEasyText", "diffHardText", "diffNormalText", "diffExtremeText", "originalBock", "grayedBock",
        "originalTwoLocksBock", "grayedtwoExtraLocks"},
       {}},
      {"LocksOnOff", {"twoLocksOnOff", "OnOffButton", "OnTexture", "OffTexture"}, {}},
      {"FogOnOff", {"fogOnOff", "OnOffButton", "OnTexture", "OffTexture"}, {}},
      {"ClickOnOffMusic", {"musicOnOff", "OnOffButton", "OnTexture", "OffTexture"}, {"musicOnOffHolder"}},
      {"stopMusik", {"musicOnOff"}, {}},
      {"SensitivitySlider", {"hSliderValue", "style", "style1"}, {}},
      {"saveSensitivityData", {}, {}},
      {"BetweenScenesValues", {}, {}},
  };
  // The loop looks up only names from the table, so this count is what catches an extra type.
  EXPECT_EQ(registry.types().size(), std::size(expected));
  for (const Registered& r : expected) {
    SCOPED_TRACE(r.type);
    const engine::ComponentType* type = registry.find(r.type);
    // Ends the test on an unknown name, because the lines after it dereference the pointer.
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(fieldNames(*type), r.fields);
    EXPECT_EQ(type->needs.objects, r.objects);
    EXPECT_TRUE(type->needs.tags.empty());
    EXPECT_TRUE(type->needs.clips.empty());
    EXPECT_EQ(type->create()->typeName(), r.type);
  }
  // The toggles' shared fields keep their kinds: a component reference and two textures.
  const engine::ComponentType* locks = registry.find("LocksOnOff");
  // No null check is needed for locks: the loop would already have ended the test if LocksOnOff
  // were not registered.
  EXPECT_EQ(locks->field("OnOffButton")->expected, engine::FieldCodec<engine::Ref<engine::UiImage>>::expected());
  EXPECT_EQ(locks->field("OnTexture")->expected, engine::FieldCodec<const engine::Texture*>::expected());
}
