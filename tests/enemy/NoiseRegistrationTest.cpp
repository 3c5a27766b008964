// The noise components as scene files and the scene checker see them: every type with its
// fields in order, the names it looks up, and the checks that refuse unusable values.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "enemy/HearingVolumes.h"
#include "enemy/NoiseSources.h"
#include "enemy/NoiseTypes.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Template.h"

namespace {

using Names = std::vector<std::string>;

// What one type must register. The fields are compared in order, while the three lists of
// looked-up names are compared without regard to order.
struct Registered {
  const char* type;
  Names fields;
  Names objects;
  Names tags;
  Names clips;
};

// The test framework calls this to describe a failing case, so the report shows the type's name.
void PrintTo(const Registered& c, std::ostream* os) { *os << c.type; }

// The types that share these four fields register them first and their own after them, which is
// why the table appends to this list.
const Names kCommon{"Brekka", "spawnObject", "ParentObject", "ObjectLjud"};
const char* const kBrekka = "BrekkaParent";
// The suffix belongs to the name: copies of a template carry it, so a lookup for plain
// TempNavObjects would be a different one.
const char* const kMarker = "TempNavObjects(Clone)";
const char* const kReset = "ObjectResetPoint";

// The first list is taken by value, so kCommon stays unchanged; adding touchGround to it gives
// five names with touchGround last.
Names with(Names names, const Names& more) {
  names.insert(names.end(), more.begin(), more.end());
  return names;
}

// Sorting a copy drops the order but keeps duplicates, so a name registered twice still fails
// against a table that lists it once.
Names sorted(Names names) {
  std::sort(names.begin(), names.end());
  return names;
}

class NoiseRegistration : public ::testing::TestWithParam<Registered> {};

TEST_P(NoiseRegistration, FieldsInOrderAndWhatItLooksUp) {
  const Registered& r = GetParam();
  // Each case fills its own registry, so a type is found only if registerNoiseTypes itself adds
  // it.
  engine::ComponentRegistry registry;
  brekka::registerNoiseTypes(registry);
  const engine::ComponentType* type = registry.find(r.type);
  // This has to stop the test, since the lines below read through the pointer.
  ASSERT_NE(type, nullptr);
  Names fields;
  for (const auto& field : type->fields) fields.push_back(field.name);
  EXPECT_EQ(fields, r.fields);
  EXPECT_EQ(sorted(type->needs.objects), sorted(r.objects));
  EXPECT_EQ(sorted(type->needs.tags), sorted(r.tags));
  EXPECT_EQ(sorted(type->needs.clips), sorted(r.clips));
  // The name a type is registered under and the name its component reports are set apart from each
  // other; creating one proves that they agree.
  EXPECT_EQ(type->create()->typeName(), r.type);
}

// onlySound and ragdollFallSound share the common fields yet do not look up the marker.
// destroyTempNav has nothing to list, but its row still proves that it is registered and can be
// created.
INSTANTIATE_TEST_SUITE_P(
    Types, NoiseRegistration,
    ::testing::Values(
        Registered{"objectFallFloor", with(kCommon, {"touchGround"}), {kBrekka, kMarker}, {"golv"}, {}},
        Registered{"ObjectFallFloorMultiple", kCommon, {kBrekka, kMarker}, {"golv"}, {}},
        Registered{"ObjectFallFloorDestroys", with(kCommon, {"touchGround"}), {kBrekka, kMarker}, {"golv"}, {}},
        Registered{"objectsFallFloorTavla", with(kCommon, {"notMore"}), {kBrekka, kMarker}, {"golv"}, {}},
        Registered{"ljusstakeFallFloar", kCommon, {kBrekka, kMarker}, {"golv"}, {}},
        Registered{"noiceObjectFalls", kCommon, {kBrekka, kMarker}, {"golv", "grus"}, {}},
        Registered{"HandObjectFalls", with(kCommon, {"objectResetPos"}), {kBrekka, kMarker, kReset},
                   {"golv", "resetfloor"}, {}},
        Registered{"KartongMakeSound", with(kCommon, {"haveMakedSound", "objectResetPos"}), {kBrekka, kMarker, kReset},
                   {"golv", "Player"}, {}},
        Registered{"PlanksMakesSound", with(kCommon, {"haveMakedSound"}), {kBrekka, kMarker}, {"golv", "Player"}, {}},
        Registered{"arrowFalls", with(kCommon, {"audioPlayed", "objectResetPos"}), {kBrekka, kMarker, kReset},
                   {"golv", "resetfloor"}, {}},
        Registered{"BrekkaHear", {"Brekka", "spawnObject", "PlayerLjud"}, {kMarker}, {"Player"}, {}},
        Registered{"klockaTrigger", {"Brekka", "spawnObject", "ljudHolder"}, {kMarker}, {"Player"}, {}},
        Registered{"klockaRinger", {"startKlock", "klockljud"}, {}, {}, {"Klocka"}},
        Registered{"onlySound", kCommon, {kBrekka}, {"golv"}, {}},
        Registered{"ragdollFallSound", kCommon, {kBrekka}, {"golv"}, {}},
        Registered{"destroyTempNav", {}, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.type); });

// Fails of a type's check on a fresh component after `set` has changed it.
template <typename T>
Names failures(const std::function<void(T&)>& set) {
  // T must be a type that registerNoiseTypes adds under T::kTypeName, because the cast below
  // relies on the created component being a T.
  engine::ComponentRegistry registry;
  brekka::registerNoiseTypes(registry);
  const engine::ComponentType* type = registry.find(T::kTypeName);
  auto component = type->create();
  set(static_cast<T&>(*component));
  engine::FieldChecks checks;
  // A type may have no check; it then gives an empty list, the same as a type whose values all
  // pass.
  if (type->check) type->check(*component, checks);
  Names fields;
  // Each failure adds one entry, so a comparison with a single name also proves that nothing else
  // was refused.
  for (const auto& failure : checks.failures) fields.push_back(failure.field);
  return fields;
}

TEST(NoiseRegistrationChecks, AMarkerTemplateIsRequiredWhereMarkersArePlaced) {
  // Nothing here makes a copy of the template, only its address is stored, so it can do without a
  // second argument.
  const engine::CodeTemplate marker("TempNavObjects", nullptr);
  // The lambda is generic because failures wants a function for a different component type in each
  // call.
  auto none = [](auto&) {};
  EXPECT_EQ(failures<brekka::objectFallFloor>(none), Names{"spawnObject"});
  EXPECT_EQ(failures<brekka::arrowFalls>(none), Names{"spawnObject"});
  EXPECT_EQ(failures<brekka::BrekkaHear>(none), Names{"spawnObject"});
  EXPECT_EQ(failures<brekka::klockaTrigger>(none), Names{"spawnObject"});
  EXPECT_TRUE(failures<brekka::objectFallFloor>([&](auto& s) { s.spawnObject = &marker; }).empty());
  EXPECT_TRUE(failures<brekka::BrekkaHear>([&](auto& s) { s.spawnObject = &marker; }).empty());
  EXPECT_TRUE(failures<brekka::onlySound>(none).empty()) << "a sound-only fall places no marker";
}

TEST(NoiseRegistrationChecks, APaintingNeedsAtLeastOneSoundAndNoGaps) {
  const engine::CodeTemplate marker("TempNavObjects", nullptr);
  const engine::SoundClip thud("thud", 1000, 1, std::vector<float>(10, 0.0f));
  using Tavla = brekka::objectsFallFloorTavla;
  // The template is set in every case of this test, so a refusal can come only from the sounds.
  EXPECT_EQ(failures<Tavla>([&](Tavla& t) { t.spawnObject = &marker; }), Names{"ObjectLjud"});
  // One null entry beside a usable clip is enough to refuse the list, and it is reported under the
  // field's name without an index.
  EXPECT_EQ(failures<Tavla>([&](Tavla& t) {
              t.spawnObject = &marker;
              t.ObjectLjud = {&thud, nullptr};
            }),
            Names{"ObjectLjud"});
  // The same clip twice is accepted: the check is about gaps, not repeats.
  EXPECT_TRUE(failures<Tavla>([&](Tavla& t) {
                t.spawnObject = &marker;
                t.ObjectLjud = {&thud, &thud};
              }).empty());
}

}  // namespace
