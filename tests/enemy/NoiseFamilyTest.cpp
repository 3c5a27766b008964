// The falling noise sources, each dropped for real onto the floor of the noise fixture: whether a
// contact raises a noise, with which sound, whether a later contact raises another, and how the
// fallen thing settles. Then the edge cases: paintings, the reset floor, boxes the player walks
// through, and what counts as floor.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>

#include "engine/physics/CapsuleCollider.h"
#include "tests/enemy/NoiseFixture.h"

namespace {

using noise_fixture::Mount;
using noise_fixture::NoiseHouse;
using engine::SceneObject;

/// A dropped thing as the tests see it.
struct Made {
  SceneObject* body;
  SceneObject* volume;
};

// With the mount fixed as a template argument, each instantiation converts to the plain function
// pointer that the case tables store. The component type is dropped on the way out, so the tests
// reach the thing through its body and volume alone.
template <typename T, Mount M = Mount::Child>
Made dropped(NoiseHouse& house, glm::vec3 at) {
  auto made = house.drop<T>("Thing", at, M);
  return {made.body, made.volume};
}

// A candlestick stands on a capsule as well as its box.
Made candlestick(NoiseHouse& house, glm::vec3 at) {
  // The callback runs while the body is still being built, so the capsule is there when it wakes.
  // solidOn then has two solid colliders to check for this kind, the box and the capsule.
  auto made = house.drop<brekka::ljusstakeFallFloar>("Thing", at, Mount::Child, noise_fixture::kBoxSize,
                                                     [](SceneObject& body) {
                                                       auto& capsule = body.addComponent<engine::CapsuleCollider>();
                                                       capsule.radius = 0.1f;
                                                       capsule.height = 0.4f;
                                                     });
  return {made.body, made.volume};
}

// With Mount::Body the volume is the body itself and holds a solid box beside the trigger, so the
// first collider found is not good enough and isTrigger has to pick. Returns null when the object
// has no trigger.
engine::Collider* triggerOf(const SceneObject& volume) {
  for (auto* collider : volume.getComponents<engine::Collider>()) {
    if (collider->isTrigger) return collider;
  }
  return nullptr;
}

// Whether every solid collider of the body is switched on.
bool solidOn(const SceneObject& body, bool on) {
  // Compares each solid collider with `on`, so passing false asks whether all of them are off.
  // Triggers are skipped because they are switched separately, and under Mount::Body they sit on
  // the same object. A body without solid colliders gives true for either value.
  for (auto* collider : body.getComponents<engine::Collider>()) {
    if (!collider->isTrigger && collider->enabled() != on) return false;
  }
  return true;
}

// Takes a moment on the engine clock, not a duration, so checks can be timed from the first
// contact however many frames have run since. Callers pass times that still lie ahead.
void runTo(NoiseHouse& house, double time) { house.run(time - house.now()); }

struct Member {
  const char* name;
  Made (*make)(NoiseHouse&, glm::vec3);
  bool noise;                          // a floor contact raises a noise event
  bool clearsSafeTimer;                // the noise clears resetSafeTimer
  const char* sound;                   // the clip (or clip prefix) a contact plays; "" for none
  bool again;                          // a later contact, with the volume switched back on, counts too
  bool ownTriggerOff;                  // the contact switches the volume's trigger off
  // Zero and empty are different cases: 0.0 means the body turns kinematic at the contact itself,
  // while an empty value means it stays movable.
  std::optional<double> stillAfter;    // seconds until the body lies still (0: at once); none: never
  bool renamed;                        // the body's name gets "(Clone)" when it lies still
  std::optional<double> destroyedAfter;  // seconds until the body is destroyed
};

// GoogleTest finds this by argument lookup and prints the case name in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const Member& c, std::ostream* os) { *os << c.name; }

class NoiseFamily : public ::testing::TestWithParam<Member> {};

TEST_P(NoiseFamily, ContactSoundAgainAndSettling) {
  const Member& m = GetParam();
  NoiseHouse house;
  // Sets the search flags and resetSafeTimer first, so that a noise clearing them can be seen.
  // Without this, the checks for cleared flags would prove little.
  house.searching();
  Made made = m.make(house, {0, 1, 0});
  // Copied before the fall because settling may rename the body.
  const std::string name = made.body->name();
  auto* body = made.body->getComponent<engine::RigidBody>();
  engine::Collider* trigger = triggerOf(*made.volume);
  // Either signal ends the wait, since sound-only kinds place no marker and noiceObjectFalls plays
  // no clip. The cube starts with its underside at 0.8 m and its 0.8 m volume at 0.6 m, so the
  // volume meets the floor first.
  ASSERT_TRUE(house.runUntil([&] { return house.markersPlaced > 0 || house.sounds() > 0; }, 2.0));
  const double contact = house.now();

  EXPECT_EQ(house.markersPlaced, m.noise ? 1 : 0);
  EXPECT_EQ(house.heard(), m.noise);
  if (m.noise) {
    EXPECT_EQ(house.brain->resetSafeTimer, !m.clearsSafeTimer);
    ASSERT_NE(house.current(), nullptr);
    // Compared in the frame the contact is seen, before the thing drops further and leaves the
    // marker's position behind.
    EXPECT_NEAR(glm::distance(house.current()->transform().position(), made.volume->transform().position()), 0.0f,
                1e-3f);
  } else {
    EXPECT_TRUE(house.brain->BrekkaSearching) << "a sound-only fall calls nobody";
  }
  const std::string sound = m.sound;
  ASSERT_EQ(house.sounds(), sound.empty() ? 0u : 1u);
  if (!sound.empty()) {
    // Searching backwards from index 0 can match only at the start, so this is a prefix test:
    // "tavla" accepts tavla0, tavla1 and tavla2.
    EXPECT_EQ(house.backend->voices()[0].clipName.rfind(sound, 0), 0u);
  }
  EXPECT_EQ(trigger->enabled(), !m.ownTriggerOff);
  // An empty optional never equals 0.0, so kinds that never lie still skip this check.
  if (m.stillAfter == 0.0) {
    EXPECT_TRUE(body->isKinematic) << "stops where it touched";
  }

  // Again: lift it clear of the floor, switch its volume back on, and let it touch down once more.
  runTo(house, contact + 1.0);
  // The first contact left the hearing flags set. They must be put back, or heard() would still be
  // true for kinds that ignore a second contact.
  house.searching();
  const int markersBefore = house.markersPlaced;
  const std::size_t soundsBefore = house.sounds();
  const glm::vec3 rest = made.body->transform().position();
  made.body->transform().setPosition(rest + glm::vec3(0, 1.5f, 0));
  // One frame passes with the volume in the air before its trigger is switched on, so the next
  // touch is a new contact and not the old one continuing.
  house.driver.step();
  trigger->setEnabled(true);
  house.run(0.2);
  // A kinematic body does not fall. The kind that stopped at its first contact is therefore put
  // back by hand, at the height where its volume had touched the floor.
  if (body->isKinematic) made.body->transform().setPosition(rest);
  house.run(0.8);
  // Counted as differences from the values before the lift, so the first contact does not enter
  // into it.
  EXPECT_EQ(house.markersPlaced - markersBefore, m.noise && m.again ? 1 : 0);
  EXPECT_EQ(house.heard(), m.noise && m.again);
  EXPECT_EQ(house.sounds() - soundsBefore, m.again && !sound.empty() ? 1u : 0u);

  if (m.stillAfter && *m.stillAfter > 0.0) {
    // Still timed from the first contact, although a second has happened since. A painting with
    // 6.0 must be movable at 5.9 s and still at 6.1 s; the 0.1 s margin is five frames.
    runTo(house, contact + *m.stillAfter - 0.1);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(solidOn(*made.body, true));
    EXPECT_EQ(made.body->name(), name);
    runTo(house, contact + *m.stillAfter + 0.1);
    EXPECT_TRUE(body->isKinematic);
    // The solid colliders go off together with the switch to kinematic, which is what keeps the
    // body from sinking through the floor.
    EXPECT_TRUE(solidOn(*made.body, false));
  } else if (!m.stillAfter) {
    // Half a second beyond the longest settling time in the table, 6.0 s, so a body still movable
    // here has not merely been slow.
    runTo(house, contact + 6.5);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(solidOn(*made.body, true));
  }
  const std::string settledName = m.renamed ? name + "(Clone)" : name;
  EXPECT_EQ(made.body->name(), settledName);

  if (m.destroyedAfter) {
    runTo(house, contact + *m.destroyedAfter - 0.1);
    // Looked up by name because the body pointer must not be used once the object is destroyed.
    // For 13.0 the object is found at 12.9 s and gone at 13.1 s.
    EXPECT_NE(house.scene().find(settledName), nullptr);
    runTo(house, contact + *m.destroyedAfter + 0.1);
    EXPECT_EQ(house.scene().find(settledName), nullptr);
  }
}

// The values follow the field order of Member. The first row reads: noise, timer cleared, "thud",
// no second noise, own trigger off, still after 5 s, renamed, never destroyed. The generator turns
// the name into the test's suffix, so names must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Falls, NoiseFamily,
    ::testing::Values(
        Member{"objectFallFloor", dropped<brekka::objectFallFloor>, true, true, "thud", false, true, 5.0, true, {}},
        Member{"ObjectFallFloorMultiple", dropped<brekka::ObjectFallFloorMultiple>, true, false, "thud", true, true,
               5.0, true, {}},
        Member{"ObjectFallFloorDestroys", dropped<brekka::ObjectFallFloorDestroys>, true, false, "thud", false, true,
               3.0, true, 13.0},
        Member{"objectsFallFloorTavla", dropped<brekka::objectsFallFloorTavla>, true, true, "tavla", true, false, 6.0,
               true, {}},
        Member{"ljusstakeFallFloar", candlestick, true, true, "thud", true, true, 3.0, true, {}},
        Member{"noiceObjectFalls", dropped<brekka::noiceObjectFalls, Mount::Body>, true, false, "", true, false, 0.0,
               false, 5.0},
        Member{"HandObjectFalls", dropped<brekka::HandObjectFalls>, true, true, "thud", true, false, {}, false, {}},
        Member{"KartongMakeSound", dropped<brekka::KartongMakeSound>, true, true, "thud", true, false, {}, false, {}},
        Member{"PlanksMakesSound", dropped<brekka::PlanksMakesSound>, true, true, "thud", true, false, {}, false, {}},
        Member{"arrowFalls", dropped<brekka::arrowFalls>, true, false, "thud", false, false, {}, false, {}},
        Member{"onlySound", dropped<brekka::onlySound>, false, false, "thud", true, false, {}, false, {}},
        Member{"ragdollFallSound", dropped<brekka::ragdollFallSound>, false, false, "thud", true, false, {}, false,
               {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NoiseFamilyEdges, APaintingThatKeepsTouchingTheFloorRenewsTheNoise) {
  NoiseHouse house;
  auto painting = house.drop<brekka::objectsFallFloorTavla>("Painting", {0, 1, 0});
  ASSERT_TRUE(house.runUntil([&] { return house.markersPlaced == 1; }, 2.0));
  const double first = house.now();
  double last = first;
  for (int contact = 2; contact <= 3; ++contact) {
    house.searching();
    const glm::vec3 rest = painting.body->transform().position();
    // Each lift also moves the painting 2 m along x, so the new marker can be told from the
    // previous one by position. The trigger needs no switching on, as this kind leaves it enabled.
    painting.body->transform().setPosition(rest + glm::vec3(2, 1.5f, 0));
    ASSERT_TRUE(house.runUntil([&] { return house.markersPlaced == contact; }, 2.0)) << "contact " << contact;
    last = house.now();
    EXPECT_TRUE(house.heard()) << "contact " << contact << " resets her search";
    ASSERT_NE(house.current(), nullptr);
    EXPECT_NEAR(house.current()->transform().position().x, rest.x + 2, 0.1f);
    EXPECT_NE(house.old(), nullptr);
    // The marker template carries no destroyTempNav here, so the old marker's removal comes from
    // the noise code. Waiting for it lets the next contact start with just the current marker.
    ASSERT_TRUE(house.runUntil([&] { return house.old() == nullptr; }, 0.6));
  }
  // The repeats must fall inside the first contact's 6 s, or the body would already be still and
  // the settling check below would show nothing about overlapping contacts.
  EXPECT_LT(last - first, 6.0);
  runTo(house, first + 6.1);
  EXPECT_TRUE(painting.body->getComponent<engine::RigidBody>()->isKinematic);
  EXPECT_EQ(painting.body->name(), "Painting(Clone)");
  // By now 6 s have also passed since the last contact, so a rename started by a later contact
  // would show as a second suffix.
  runTo(house, last + 6.1);
  EXPECT_EQ(painting.body->name(), "Painting(Clone)") << "nameIt adds the suffix once";
  EXPECT_TRUE(painting.source->notMore);
  ASSERT_EQ(house.sounds(), 3u);
  for (const auto& voice : house.backend->voices()) {
    const auto& names = noise_fixture::kTavlaSounds;
    EXPECT_NE(std::find(names.begin(), names.end(), voice.clipName), names.end()) << voice.clipName;
  }
}

struct ResetCase {
  const char* name;
  Made (*make)(NoiseHouse&, glm::vec3);
};

void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.name; }

class NoiseResetFloor : public ::testing::TestWithParam<ResetCase> {};

TEST_P(NoiseResetFloor, AThingFallenOutOfTheHouseReappearsAtTheResetPointSilently) {
  NoiseHouse house;
  house.searching();
  Made made = GetParam().make(house, {30, 1, 0});
  // The thing falls straight down at x = 30 and the pit begins at x = 20, so x drops below 20 only
  // when it is moved to the reset point at x = 15.
  auto back = [&] { return made.body->transform().position().x < 20.0f; };
  ASSERT_TRUE(house.runUntil(back, 3.0));
  // Checked in the frame it reappears, before it falls the last metre to the shelf.
  EXPECT_NEAR(glm::distance(made.body->transform().position(), noise_fixture::kResetPoint), 0.0f, 1e-3f);
  house.run(2.0);
  EXPECT_NEAR(made.body->transform().position().y, noise_fixture::kBoxSize / 2, 0.05f) << "it lies on the shelf";
  EXPECT_EQ(house.markersPlaced, 0);
  EXPECT_EQ(house.sounds(), 0u);
  EXPECT_TRUE(house.brain->BrekkaSearching);
  EXPECT_FALSE(house.brain->brekkaHearObject);
}

INSTANTIATE_TEST_SUITE_P(Thrown, NoiseResetFloor,
                         ::testing::Values(ResetCase{"HandObjectFalls", dropped<brekka::HandObjectFalls>},
                                           ResetCase{"arrowFalls", dropped<brekka::arrowFalls>}),
                         [](const auto& info) { return std::string(info.param.name); });

template <typename T>
class NoiseWalkThrough : public ::testing::Test {};

using WalkThroughKinds = ::testing::Types<brekka::KartongMakeSound, brekka::PlanksMakesSound>;
TYPED_TEST_SUITE(NoiseWalkThrough, WalkThroughKinds);

TYPED_TEST(NoiseWalkThrough, ThePlayerWalksThroughFromTwoSecondsAfterTheNoise) {
  NoiseHouse house;
  auto box = house.template drop<TypeParam>("Box", {0, 1.5f, 3}, Mount::Child, 1.0f);
  engine::CharacterMover& player = house.player({0, 0.1f, 0});
  auto z = [&] { return player.transform().position().z; };
  ASSERT_TRUE(house.runUntil([&] { return house.markersPlaced == 1; }, 2.0));
  const double noise = house.now();
  EXPECT_TRUE(house.heard());

  runTo(house, noise + 1.0);
  // The 1 m box reaches from z = 2.5 to 3.5, so a player of radius 0.4 is stopped near z = 2.1,
  // where a free walk would end at 2.5. The walk takes about half a second and ends near 1.5 s
  // after the noise.
  house.walk(player, {0, 0, 1}, 2.5f);
  EXPECT_LT(z(), 2.2f) << "before 2 s the box is in the way";
  runTo(house, noise + 1.9);
  EXPECT_FALSE(box.source->haveMakedSound);
  runTo(house, noise + 2.1);
  EXPECT_TRUE(box.source->haveMakedSound);
  house.walk(player, {0, 0, 1}, 1.0f);
  EXPECT_LT(z(), 2.2f) << "only a touch after the 2 s counts, not a player already there";

  // Backs off to about z = 0.1, clear of the volume whose near side is at z = 2.3, so that the
  // next approach makes a fresh touch.
  house.walk(player, {0, 0, -1}, 2.0f);
  house.walk(player, {0, 0, 1}, 5.0f);
  EXPECT_GT(z(), 4.5f) << "the player's mover passes the box";
  // The ignore applies to this one pair, the player and the solid box, so the box goes on resting
  // on the floor.
  EXPECT_TRUE(house.physics->collisionIgnored(player, *box.body->template getComponent<engine::BoxCollider>()));
  EXPECT_NEAR(box.body->transform().position().z, 3.0f, 0.05f) << "the box stays where it fell";
}

struct GroundCase {
  const char* name;
  Made (*make)(NoiseHouse&, glm::vec3);
  glm::vec3 at;
  bool noise;
};

void PrintTo(const GroundCase& c, std::ostream* os) { *os << c.name; }

class NoiseGround : public ::testing::TestWithParam<GroundCase> {};

TEST_P(NoiseGround, OnlyTheFloorCountsAndGravelOnlyForStones) {
  const GroundCase& c = GetParam();
  NoiseHouse house;
  Made made = c.make(house, c.at);
  house.run(1.5);
  EXPECT_EQ(house.markersPlaced, c.noise ? 1 : 0);
  EXPECT_EQ(house.brain->brekkaHearObject, c.noise);
  // Shows that silence did not come from a thing that never landed. The noisy stone is left out
  // because it stops at first touch, with its centre above the resting height of 0.2 m.
  if (!c.noise) {
    EXPECT_NEAR(made.body->transform().position().y, noise_fixture::kBoxSize / 2, 0.05f) << "it landed";
  }
}

// The same two kinds fall on both grounds: gravel separates them, while the untagged shelf is
// silent for both.
INSTANTIATE_TEST_SUITE_P(
    Grounds, NoiseGround,
    ::testing::Values(GroundCase{"VaseOnGravel", dropped<brekka::objectFallFloor>, {0, 1, -15}, false},
                      GroundCase{"StoneOnGravel", dropped<brekka::noiceObjectFalls, Mount::Body>, {0, 1, -15}, true},
                      GroundCase{"VaseOnShelf", dropped<brekka::objectFallFloor>, {15, 1, 5}, false},
                      GroundCase{"StoneOnShelf", dropped<brekka::noiceObjectFalls, Mount::Body>, {15, 1, 5}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
