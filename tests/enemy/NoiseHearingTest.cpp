// The volumes the player sets off by walking in (a hearing volume, the clock) and the clock's
// ringer: the player rule of the noise marker, entry by entry.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "enemy/HearingVolumes.h"
#include "enemy/klockaRinger.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "tests/enemy/NoiseFixture.h"

namespace {

using noise_fixture::NoiseHouse;
using engine::SceneObject;

// The 2 m volume spans z = 4 to 6 and y = 0 to 2. A player of radius 0.4 walking 4 m from z = 0
// enters it at about z = 3.6 and stops inside.
constexpr glm::vec3 kVolumeAt{0, 1, 5};

/// A volume of 2 m at kVolumeAt with a sound source; `fill` adds the noise component.
SceneObject& volume(NoiseHouse& house, const std::function<void(SceneObject&)>& fill) {
  // `fill` runs before the build ends, so the noise component has its fields set when it wakes. It
  // is called before this function returns, which lets callers capture their locals by reference.
  house.scene().beginBuild();
  SceneObject& o = house.scene().create("Volume");
  o.transform().setPosition(kVolumeAt);
  auto& box = o.addComponent<engine::BoxCollider>();
  box.size = glm::vec3(2.0f);
  box.isTrigger = true;
  o.addComponent<engine::AudioSource>().playOnAwake = false;
  fill(o);
  house.scene().endBuild();
  return o;
}

/// What one kind of volume does, and how a test sees what it sounded.
struct Kind {
  const char* name;
  void (*make)(NoiseHouse&);
  const char* clip;  // the clip a placed marker sounds
};

void PrintTo(const Kind& c, std::ostream* os) { *os << c.name; }

void hearing(NoiseHouse& house) {
  const engine::SoundClip* steps = &house.clip("steps");
  volume(house, [&](SceneObject& o) {
    auto& hear = o.addComponent<brekka::BrekkaHear>();
    // The NoiseHouse constructor has already built this object, so the lookup finds it.
    hear.Brekka = house.scene().find("BrekkaParent");
    hear.spawnObject = house.marker.get();
    hear.PlayerLjud = steps;
  });
}

void clock(NoiseHouse& house) {
  house.scene().beginBuild();
  // The holder is finished in a build of its own before volume() opens the next one, because the
  // trigger needs its address. The ring sounds from the holder's source, not from the volume's.
  SceneObject& holder = house.scene().create("Clock");
  holder.addComponent<engine::AudioSource>().playOnAwake = false;
  auto& swing = static_cast<const engine::AnimationClip&>(
      house.driver.engine().assets().add(std::make_unique<engine::AnimationClip>("Klocka", 3.0f)));
  holder.addComponent<engine::ClipPlayer>().addClip(swing);
  holder.addComponent<brekka::klockaRinger>().klockljud = &house.clip("ring");
  house.scene().endBuild();
  volume(house, [&](SceneObject& o) {
    auto& trigger = o.addComponent<brekka::klockaTrigger>();
    trigger.Brekka = house.scene().find("BrekkaParent");
    trigger.spawnObject = house.marker.get();
    trigger.ljudHolder = &holder;
  });
}

class NoisePlayerRule : public ::testing::TestWithParam<Kind> {};

TEST_P(NoisePlayerRule, EntryByEntry) {
  const Kind& kind = GetParam();
  NoiseHouse house;
  kind.make(house);
  engine::CharacterMover& player = house.player({0, 0.1f, 0});
  auto enter = [&] {
    // Restores the search before each entry, so heard() reports on this entry and not on an
    // earlier one.
    house.searching();
    house.walk(player, {0, 0, 1}, 4.0f);
    house.driver.step();  // the clock rings in the update after the entry
  };
  // Walks back to the start, out of the volume, so that the next walk in is a new entry.
  auto leave = [&] { house.walk(player, {0, 0, -1}, 4.0f); };

  enter();
  EXPECT_EQ(house.markersPlaced, 1);
  ASSERT_NE(house.current(), nullptr);
  EXPECT_NEAR(glm::distance(house.current()->transform().position(), kVolumeAt), 0.0f, 1e-4f);
  EXPECT_TRUE(house.heard());
  EXPECT_TRUE(house.brain->resetSafeTimer) << "the player rule leaves her watchdog alone";
  EXPECT_EQ(house.started(kind.clip), 1);

  leave();
  // Kept to show that old() later returns this very object under its new name, not a copy of it.
  SceneObject* first = house.current();
  enter();
  EXPECT_EQ(house.markersPlaced, 2);
  EXPECT_EQ(house.old(), first) << "the first marker is renamed";
  ASSERT_NE(house.current(), nullptr);
  EXPECT_NE(house.current(), first);
  EXPECT_EQ(house.started(kind.clip), 2);
  // These markers have no destroyTempNav, so time alone does not remove them, and both are still
  // counted.
  house.run(3.0);
  EXPECT_EQ(house.markers(), 2u) << "both stay until she picks her next patrol point";

  // Only the renamed marker left (the current one timed out): the next entry places nothing.
  house.scene().destroy(*house.current());
  leave();
  enter();
  // The count of placed markers stays at 2 while the live count falls to 0, which tells an entry
  // that places nothing from one that places a marker and loses it.
  EXPECT_EQ(house.markersPlaced, 2);
  EXPECT_EQ(house.markers(), 0u) << "the old marker is destroyed and none is placed";
  EXPECT_TRUE(house.heard()) << "she still hears";
  EXPECT_EQ(house.started(kind.clip), 2) << "no sound without a marker";
}

INSTANTIATE_TEST_SUITE_P(Volumes, NoisePlayerRule,
                         ::testing::Values(Kind{"BrekkaHear", hearing, "steps"}, Kind{"klockaTrigger", clock, "ring"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NoiseClock, RingsOnceForEachAskAndSwings) {
  NoiseHouse house;
  clock(house);
  SceneObject& holder = *house.scene().find("Clock");
  auto& ringer = *holder.getComponent<brekka::klockaRinger>();
  house.run(0.5);
  EXPECT_EQ(house.started("ring"), 0);
  // Sets the flag directly, with no player or trigger involved. One update must consume it, play
  // the clip and start the swing; the 3 s animation is then still running when checked.
  ringer.startKlock = true;
  house.driver.step();
  EXPECT_FALSE(ringer.startKlock);
  EXPECT_EQ(house.started("ring"), 1);
  EXPECT_TRUE(holder.getComponent<engine::ClipPlayer>()->isPlaying("Klocka"));
  house.run(0.5);
  EXPECT_EQ(house.started("ring"), 1) << "one ring per ask";
}

TEST(NoisePlayerRuleEdges, OnlyThePlayerCounts) {
  NoiseHouse house;
  hearing(house);
  // The ball starts above the volume and falls through it to the floor. onlySound places no marker
  // on a floor contact, so a marker here could come only from the hearing volume.
  house.drop<brekka::onlySound>("Ball", kVolumeAt + glm::vec3(0, 2, 0));
  house.run(2.0);
  EXPECT_EQ(house.markersPlaced, 0) << "a falling thing passing through the volume is not the player";
  EXPECT_FALSE(house.brain->brekkaHearObject);
}

}  // namespace
