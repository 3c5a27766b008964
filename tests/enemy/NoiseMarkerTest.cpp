// The noise-marker protocol: the replacing rule, the player rule and the self-removing marker.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "tests/enemy/NoiseFixture.h"
#include "tests/support/JournalTexts.h"

namespace {

using noise_fixture::NoiseHouse;

/// A component with no behaviour of its own, for calling the rules at its object.
struct Spot : engine::Component {
  std::string_view typeName() const override { return "Spot"; }
};

// The vase falls from height 1 and the jug from 6, so the landings come well apart and the first
// marker can be checked on its own before the second replaces it.
TEST(NoiseMarker, TwoFallsInARowLeadHerToTheSecond) {
  NoiseHouse house;
  auto first = house.drop<brekka::objectFallFloor>("Vase", {-3, 1, 0});
  house.drop<brekka::objectFallFloor>("Jug", {3, 6, 0});
  ASSERT_TRUE(house.runUntil([&] { return house.markersPlaced == 1; }, 2.0));
  ASSERT_NE(house.current(), nullptr);
  EXPECT_NEAR(house.current()->transform().position().x, -3.0f, 0.1f) << "placed where the vase landed";
  // The marker takes the place of the object that made the noise, so the expected height is read
  // from that volume in the same frame, not written as a number.
  EXPECT_NEAR(house.current()->transform().position().y, first.volume->transform().position().y, 1e-4f);
  EXPECT_TRUE(house.heard());
  // heard() already held after the first fall, so she is moved on here; otherwise the check after
  // the second fall would pass even if that noise did nothing.
  house.searching();

  ASSERT_TRUE(house.runUntil([&] { return house.markersPlaced == 2; }, 2.0));
  // An old marker's time counts from the moment it is replaced, not from when it was placed, so
  // the clock is read in the frame of the second landing.
  const double second = house.now();
  ASSERT_NE(house.current(), nullptr);
  ASSERT_NE(house.old(), nullptr);
  EXPECT_NEAR(house.current()->transform().position().x, 3.0f, 0.1f) << "the newest noise is the one she walks to";
  EXPECT_NEAR(house.old()->transform().position().x, -3.0f, 0.1f);
  EXPECT_TRUE(house.heard()) << "the second noise cancels her search";

  ASSERT_TRUE(house.runUntil([&] { return house.old() == nullptr; }, 1.0));
  EXPECT_NEAR(house.now() - second, brekka::kOldMarkerSeconds, 0.021);
  EXPECT_EQ(house.markers(), 1u);
  ASSERT_NE(house.current(), nullptr);
  EXPECT_NEAR(house.current()->transform().position().x, 3.0f, 0.1f);
}

// One start and its expected result: playerRule picks the function, the two Before flags pick the
// markers that exist first. A current marker is expected afterwards exactly when places is true,
// so a row that keeps an earlier current marker without placing one would not fit the test body.
struct RuleCase {
  const char* name;
  bool playerRule;
  bool currentBefore;
  bool oldBefore;
  bool places;
  bool oldRightAfter;  // an "...Old" marker exists right after the rule
  bool oldLater;       // and one second later
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class NoiseMarkerRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(NoiseMarkerRules, WhatIsPlacedKeptAndDestroyed) {
  const RuleCase& c = GetParam();
  NoiseHouse house;
  engine::SceneObject& spot = house.scene().create("Spot");
  // Place and turn differ from the defaults, so a marker left at the origin or unturned fails the
  // checks below.
  spot.transform().setPosition({2, 0.5f, 5});
  spot.transform().setEulerAngles({0, 90, 0});
  auto& host = spot.addComponent<Spot>();
  engine::SceneObject* earlier = nullptr;
  if (c.currentBefore) earlier = &house.scene().instantiate(*house.marker, {-5, 0, -5}, glm::quat(1, 0, 0, 0));
  // A leftover is a copy of the same template under the old name; the name alone makes it old.
  if (c.oldBefore) {
    house.scene().instantiate(*house.marker, {-6, 0, -6}, glm::quat(1, 0, 0, 0))
        .setName(std::string(brekka::kOldNoiseMarkerName));
  }
  const int before = house.markersPlaced;
  // The texts from the setup are taken and dropped here, so the next call returns just what the
  // rule journals.
  testing_support::journalTexts(house.driver.engine());

  bool placed = true;
  if (c.playerRule) placed = brekka::placeMarkerPlayerRule(host, house.marker.get());
  else brekka::placeMarkerReplacing(host, house.marker.get());

  if (c.playerRule) {
    EXPECT_EQ(placed, c.places);
  }
  EXPECT_EQ(house.markersPlaced - before, c.places ? 1 : 0);
  EXPECT_EQ(testing_support::journalTexts(house.driver.engine()),
            c.places ? std::vector<std::string>{"noise at (2.00, 0.50, 5.00)"} : std::vector<std::string>{})
      << "a noise is journaled where its marker is placed";
  engine::SceneObject* current = house.current();
  ASSERT_EQ(current != nullptr, c.places);
  if (current) {
    EXPECT_NE(current, earlier);
    EXPECT_NEAR(glm::distance(current->transform().position(), glm::vec3(2, 0.5f, 5)), 0.0f, 1e-4f);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1 and
    // its size is what counts.
    EXPECT_NEAR(std::abs(glm::dot(current->transform().rotation(), spot.transform().rotation())), 1.0f, 1e-4f);
  }
  EXPECT_EQ(house.old() != nullptr, c.oldRightAfter);
  if (earlier && c.oldRightAfter) {
    EXPECT_EQ(house.old(), earlier) << "the current marker took the old name";
  }
  // One second outlasts the replacing rule's old marker, which the first test sees gone within
  // that time, while the player rule's renamed marker must still be there.
  house.run(1.0);
  EXPECT_EQ(house.old() != nullptr, c.oldLater);
  EXPECT_EQ(house.current() != nullptr, c.places);
}

// A leftover old marker separates the rules: both remove it at once, but replacing places a new
// marker and the player rule returns false, leaving none at all.
INSTANTIATE_TEST_SUITE_P(
    Rules, NoiseMarkerRules,
    ::testing::Values(RuleCase{"ReplacingOnNothing", false, false, false, true, false, false},
                      RuleCase{"ReplacingACurrentOne", false, true, false, true, true, false},
                      RuleCase{"ReplacingLeftoverOld", false, false, true, true, false, false},
                      RuleCase{"PlayerOnNothing", true, false, false, true, false, false},
                      RuleCase{"PlayerKeepsTheRenamedOne", true, true, false, true, true, true},
                      RuleCase{"PlayerOnLeftoverOldPlacesNothing", true, false, true, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The null template has to be noticed before the current marker is renamed; one marker serves both
// calls, so a rename by either would show.
TEST(NoiseMarker, NoTemplateNoMarker) {
  NoiseHouse house;
  auto& host = house.scene().create("Spot").addComponent<Spot>();
  house.scene().instantiate(*house.marker, {0, 0, 0}, glm::quat(1, 0, 0, 0));
  brekka::placeMarkerReplacing(host, nullptr);
  EXPECT_FALSE(brekka::placeMarkerPlayerRule(host, nullptr));
  EXPECT_NE(house.current(), nullptr) << "a source without a template leaves the current marker alone";
  EXPECT_EQ(house.old(), nullptr);
}

TEST(NoiseMarker, ASelfRemovingMarkerLastsFiveSeconds) {
  NoiseHouse house(true);
  house.drop<brekka::objectFallFloor>("Vase", {0, 1, 0});
  ASSERT_TRUE(house.runUntil([&] { return house.markersPlaced == 1; }, 2.0));
  const double placed = house.now();
  ASSERT_TRUE(house.runUntil([&] { return house.current() == nullptr; }, 6.0));
  // The lifetime counts from the copy's start, which can come a frame after it is placed, so the
  // tolerance is wider than for a renamed marker.
  EXPECT_NEAR(house.now() - placed, brekka::destroyTempNav::kLifetime, 0.041) << "gone 5 s after the copy starts";
  // The marker's removal leaves the hearing flag set, so code that reads the flag must cope with
  // there being no marker.
  EXPECT_TRUE(house.brain->brekkaHearObject) << "she still hears; her brain walks to her first patrol point";
  EXPECT_EQ(house.markers(), 0u);
}

}  // namespace
