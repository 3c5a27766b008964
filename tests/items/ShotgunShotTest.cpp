// The shotgun's shot: a touch beginning on the fire button fires the held, loaded gun once per
// load, with its clips, its sound and the noise it leaves before the player's feet; the shot
// reaches 13 m past trigger volumes and the player's own capsule, pushes a free body it meets and
// knocks Brekka down.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/items/ShotgunFixture.h"

namespace {

using shotgun_fixture::ShotgunRoom;

TEST(ShotgunShot, OneShotPerLoadWithItsClipsSoundAndNoise) {
  ShotgunRoom room;
  room.loadGun();
  ASSERT_TRUE(room.shown("shootButton"));
  room.journal();
  room.fire();
  EXPECT_FALSE(room.gun->shooting);
  EXPECT_FALSE(room.items->oldShotgunLoaded);
  EXPECT_FALSE(room.shown("shootButton"));
  EXPECT_TRUE(room.shotgunClips->isPlaying("Shoot"));
  EXPECT_TRUE(room.view->isPlaying("shootGun"));
  EXPECT_EQ(room.played("gunShot"), 1);
  ASSERT_EQ(room.noises(), 1u);
  const engine::Transform& noise = room.copies("ShotNoise")[0]->transform();
  EXPECT_LT(glm::distance(noise.position(), shotgun_fixture::kNoisePoint), 1e-4f);
  EXPECT_NEAR(noise.eulerAngles().y, 30.0f, 1e-3f);
  EXPECT_EQ(room.journal(), std::vector<std::string>{"shotgun fired"});
  EXPECT_TRUE(room.items->haveoldShotgun) << "the gun stays in hand";

  room.fire();  // the button is hidden: no press
  room.gun->shooting = true;  // a press that came anyway finds the gun empty
  room.steps(2);
  EXPECT_FALSE(room.gun->shooting);
  EXPECT_EQ(room.played("gunShot"), 1);
  EXPECT_EQ(room.noises(), 1u);
}

TEST(ShotgunShot, APressWithoutALoadedShotgunInHandIsDropped) {
  struct Case {
    const char* what;
    std::function<void(ShotgunRoom&)> setUp;
  };
  const Case cases[] = {
      {"nothing held", [](ShotgunRoom&) {}},
      {"the shotgun held empty", [](ShotgunRoom& r) { r.take("shotgun"); }},
      {"the loaded shotgun put down", [](ShotgunRoom& r) {
         r.loadGun();
         r.drop();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShotgunRoom room;
    brekka::EnemyAIBrekka& brain = room.brekkaAt(4.0f);
    c.setUp(room);
    const bool loaded = room.items->oldShotgunLoaded;
    room.gun->shooting = true;
    room.steps(2);
    EXPECT_FALSE(room.gun->shooting);
    EXPECT_EQ(room.played("gunShot"), 0);
    EXPECT_EQ(room.noises(), 0u);
    EXPECT_FALSE(brain.hitByGun);
    EXPECT_EQ(room.items->oldShotgunLoaded, loaded) << "the load is kept";
  }
}

TEST(ShotgunShot, BrekkaIsKnockedDownWithinThirteenMetresPastTriggersAndThePlayersOwnRig) {
  struct Case {
    const char* what;
    float distance;
    std::function<void(ShotgunRoom&)> before;  // what else stands in the way
    bool hit;
  };
  const auto nothing = [](ShotgunRoom&) {};
  const Case cases[] = {
      {"at 4 m", 4.0f, nothing, true},
      {"at 12.5 m", 12.5f, nothing, true},
      {"at 14 m, out of reach", 14.0f, nothing, false},
      {"behind a trigger volume", 6.0f, [](ShotgunRoom& r) { r.ahead("Room", "Untagged", 3.0f, {4, 4, 1}, true); },
       true},
      {"behind a wall", 6.0f, [](ShotgunRoom& r) { r.ahead("Wall", "Untagged", 3.0f, {4, 4, 0.2f}); }, false},
      // A collider on the camera itself, before the eye, as hands would be (on the player's layer,
      // which the pick-up dispatcher's aim passes).
      {"past the player's own rig", 6.0f,
       [](ShotgunRoom& r) {
         r.seeRay->setLayer(8);
         auto& hands = r.seeRay->addComponent<engine::BoxCollider>();
         hands.center = {0, -0.1f, 0.4f};
         hands.size = {0.5f, 0.4f, 0.2f};
         hands.refresh();
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShotgunRoom room;
    brekka::EnemyAIBrekka& brain = room.brekkaAt(c.distance);
    c.before(room);
    room.loadGun();
    room.fire();
    EXPECT_EQ(brain.hitByGun, c.hit);
    EXPECT_EQ(room.noises(), 1u) << "every shot is heard";
  }
}

TEST(ShotgunShot, AFreeBodyIsPushedAlongTheShotAtTheHitPoint) {
  ShotgunRoom room;
  // Its centre 0.2 m above the line of the shot: the push also turns it about x.
  engine::RigidBody& crate = room.crateAt(5.0f, 0.2f);
  room.loadGun();
  room.fire();
  room.steps(1);
  // 500 N for one 0.02 s step on 1 kg: 10 m/s straight on.
  EXPECT_NEAR(crate.velocity().z, 10.0f, 0.5f);
  EXPECT_NEAR(crate.velocity().x, 0.0f, 0.01f);
  EXPECT_GT(std::abs(crate.angularVelocity().x), 1.0f);
  EXPECT_NEAR(crate.angularVelocity().y, 0.0f, 0.01f);
}

}  // namespace
