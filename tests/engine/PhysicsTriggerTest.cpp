// Trigger events: enter once, stay every step, exit once, on both objects of a pair.
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/PhysicsFixture.h"
#include "tests/support/ContentFolder.h"

using engine::SceneObject;
using physics_test::OnUpdate;
using physics_test::PhysicsScene;
using physics_test::TriggerLog;

namespace {

// Each case builds a trigger named "trigger" and an occupant named "guest", then drives frames.
struct TriggerCase {
  // Becomes part of the generated test's name, where each character other than a letter or digit
  // turns into '_'. Two names that differ only in punctuation would collide, and gtest rejects
  // duplicate names.
  const char* name;
  // A plain function pointer, so a case's lambda can't capture anything and reaches the world only
  // through s. It must leave a logged "trigger" in the scene, because the test body dereferences
  // that log without a check.
  void (*run)(PhysicsScene& s);
  int enters;
  int exits;
  // Both bounds are inclusive. Cases where the guest spends time inside take a range, since the
  // exact number of steps depends on how the body moves; 0 and 0 demands that no stay is raised.
  int minStays;
  int maxStays;
  bool guestHearsExit;  // the guest's own components get the exit too
};

// A big trigger on the floor; a ball dropped into it comes to rest inside.
SceneObject& restInsideBigTrigger(PhysicsScene& s) {
  s.floor();
  PhysicsScene::log(s.box("trigger", {0, 2, 0}, {4, 4, 4}, true));
  // The trigger spans y 0 to 4 and the ball starts at y 1, so it is inside from the first step and
  // never has to cross the boundary.
  SceneObject& guest = s.ball("guest", {0, 1, 0});
  PhysicsScene::log(guest);
  s.steps(40);
  return guest;
}

const TriggerCase kCases[] = {
    {"body falls through a trigger onto the floor",
     [](PhysicsScene& s) {
       s.floor();
       // Spans y 1.75 to 2.25. The ball starts above it at y 4, and the floor stops it below, so
       // one enter and one exit are due within the 100 steps.
       PhysicsScene::log(s.box("trigger", {0, 2, 0}, {2, 0.5f, 2}, true));
       PhysicsScene::log(s.ball("guest", {0, 4, 0}));
       s.steps(100);
     },
     1, 1, 2, 20, true},
    {"fast body crosses a thin trigger within one step",
     [](PhysicsScene& s) {
       PhysicsScene::log(s.box("trigger", {0, 2, 0}, {2, 0.05f, 2}, true));
       SceneObject& guest = s.ball("guest", {0, 4, 0}, 0.1f);
       PhysicsScene::log(guest);
       // At 0.02 s a step, the ball covers about 0.8 per step: y 4, 3.2, 2.4, 1.6. It jumps over
       // the trigger at y 1.975 to 2.025 between two steps, so only a swept test can find the
       // pair, and no stay is due.
       guest.getComponent<engine::RigidBody>()->setVelocity({0, -40, 0});
       s.steps(10);
     },
     1, 1, 0, 0, true},
    {"trigger riding a fast body crosses a capsule within one step",
     [](PhysicsScene& s) {
       // The body's own sphere passes beside the capsule; only its wide trigger sweeps across it,
       // and at no step's end does it overlap it (z 2.7, then 3.3).
       SceneObject& guest = s.build("guest", {0, 1, 3}, [](SceneObject& o) {
         auto& capsule = o.addComponent<engine::CapsuleCollider>();
         capsule.radius = 0.2f;
         capsule.height = 2.0f;
       });
       PhysicsScene::log(guest);
       SceneObject& shot = s.build("shot", {0.45f, 1, 0.3f}, [](SceneObject& o) {
         // Spans x 0.40 to 0.50, clear of the capsule, whose side ends at x 0.2. Gravity is off so
         // that the shot keeps its height of y 1.
         o.addComponent<engine::SphereCollider>().radius = 0.05f;
         o.addComponent<engine::RigidBody>().useGravity = false;
       });
       SceneObject& trigger = s.build("trigger", {0.45f, 1, 0.3f}, [](SceneObject& o) {
         auto& box = o.addComponent<engine::BoxCollider>();
         // Spans x -0.15 to 1.05 and so reaches across the capsule. It is 0.1 deep: its front is
         // at z 2.75 before the crossing step and its back at 3.25 after it, while the capsule
         // fills z 2.8 to 3.2.
         box.size = {1.2f, 0.1f, 0.1f};
         box.isTrigger = true;
       }, &shot.transform());
       PhysicsScene::log(trigger);
       shot.getComponent<engine::RigidBody>()->setVelocity({0, 0, 30});
       s.steps(10);
     },
     1, 1, 0, 0, true},
    {"mover walks in and out",
     [](PhysicsScene& s) {
       s.floor();
       PhysicsScene::log(s.box("trigger", {0, 1, 0}, {1, 2, 1}, true));
       engine::CharacterMover& guest = s.mover("guest", {-3, 0, 0});
       PhysicsScene::log(guest.object());
       for (int i = 0; i < 60; ++i) {
         // Sixty moves of 0.1 carry the mover from x -3 to x 3, through a trigger at x -0.5 to
         // 0.5. The small downward part keeps pressing it towards the floor.
         guest.move({0.1f, -0.05f, 0});
         s.steps(1);
       }
     },
     1, 1, 5, 20, true},
    {"kinematic body moved by code into a static trigger",
     [](PhysicsScene& s) {
       PhysicsScene::log(s.box("trigger", {0, 0, 0}, {1, 1, 1}, true));
       SceneObject& guest = s.ball("guest", {-3, 0, 0});
       guest.getComponent<engine::RigidBody>()->setKinematic(true);
       PhysicsScene::log(guest);
       // Thirty translations of 0.2 take the body from x -3 to x 3. Its transform is set directly,
       // with no velocity, and the trigger still has to notice both crossings.
       for (int i = 0; i < 30; ++i) {
         guest.transform().translate({0.2f, 0, 0});
         s.steps(1);
       }
     },
     1, 1, 1, 10, true},
    {"occupant destroyed inside, in an update",
     [](PhysicsScene& s) {
       SceneObject& guest = restInsideBigTrigger(s);
       // The callback destroys the very object it runs on. The trigger is still owed an exit for
       // it.
       guest.addComponent<OnUpdate>([&s, &guest] { s.scene().destroy(guest); });
       s.steps(5);
     },
     1, 1, 1, 40, false},
    {"occupant destroyed by the trigger's enter handler",
     [](PhysicsScene& s) {
       s.floor();
       TriggerLog& trigger = PhysicsScene::log(s.box("trigger", {0, 2, 0}, {4, 4, 4}, true));
       // Set before the guest exists, so that the first enter already runs it. The exit then
       // follows with no stay between, hence the 0, 0 bounds.
       trigger.onEnter = [&s](SceneObject& other) { s.scene().destroy(other); };
       s.ball("guest", {0, 1, 0});
       s.steps(5);
     },
     1, 1, 0, 0, false},
    {"occupant deactivated inside",
     [](PhysicsScene& s) {
       // The trigger hears the exit but the guest, now inactive, doesn't. In the next case only
       // the collider is disabled, the object stays active, and both sides hear it.
       restInsideBigTrigger(s).setActive(false);
       s.steps(5);
     },
     1, 1, 1, 40, false},
    {"occupant's collider switched off inside",
     [](PhysicsScene& s) {
       restInsideBigTrigger(s).getComponent<engine::SphereCollider>()->setEnabled(false);
       s.steps(5);
     },
     1, 1, 1, 40, true},
    {"static collider moved by code into a trigger",
     [](PhysicsScene& s) {
       PhysicsScene::log(s.box("trigger", {0, 0, 0}, {2, 2, 2}, true));
       SceneObject& guest = s.box("guest", {-5, 0, 0}, {1, 1, 1});
       PhysicsScene::log(guest);
       s.steps(2);
       // The guest has no rigid body, so even after landing in the middle of the trigger it forms
       // no pair with it, and both logs stay empty.
       guest.transform().setPosition({0, 0, 0});
       s.steps(5);
     },
     0, 0, 0, 0, false},
};

class TriggerEvents : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerEvents, CountsOnBothSides) {
  const TriggerCase& c = GetParam();
  PhysicsScene s;
  c.run(s);
  TriggerLog& trigger = *s.scene().find("trigger")->getComponent<TriggerLog>();
  EXPECT_EQ(trigger.count(trigger.enters, "guest"), c.enters);
  EXPECT_EQ(trigger.count(trigger.exits, "guest"), c.exits);
  int stays = trigger.count(trigger.stays, "guest");
  EXPECT_GE(stays, c.minStays);
  EXPECT_LE(stays, c.maxStays);
  // front() and back() need a non-empty list, so the case that expects no events skips the order
  // checks.
  if (c.enters > 0) {
    EXPECT_EQ(trigger.events.front(), "enter:guest") << "enter comes first";
  }
  if (c.exits > 0) {
    EXPECT_EQ(trigger.events.back(), "exit:guest") << "nothing after the exit";
  }
  // Destroyed guests are no longer found, and one case never logs its guest; for those only the
  // trigger's side is checked.
  SceneObject* guest = s.scene().find("guest");
  if (guest && guest->getComponent<TriggerLog>()) {
    TriggerLog& heard = *guest->getComponent<TriggerLog>();
    EXPECT_EQ(heard.count(heard.enters, "trigger"), c.enters);
    EXPECT_EQ(heard.count(heard.exits, "trigger"), c.guestHearsExit ? c.exits : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerEvents, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.name;
  for (char& ch : name) {
    // gtest allows only letters, digits and underscores here. The cast matters because
    // std::isalnum is undefined for negative char values.
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
});

TEST(PhysicsTriggers, SleepingOccupantStaysEveryStep) {
  PhysicsScene s;
  SceneObject& guest = restInsideBigTrigger(s);
  auto& body = *guest.getComponent<engine::RigidBody>();
  ASSERT_TRUE(s.driver.until([&] { return body.isSleeping(); }, 500)) << "the ball comes to rest";
  TriggerLog& trigger = *s.scene().find("trigger")->getComponent<TriggerLog>();
  // Counted once the body sleeps, so the 50 steps that follow must add exactly 50 stays, whatever
  // the settling time was.
  int staysBefore = trigger.count(trigger.stays, "guest");
  s.steps(50);
  EXPECT_TRUE(body.isSleeping());
  EXPECT_EQ(trigger.count(trigger.stays, "guest"), staysBefore + 50)
      << "one stay per step while asleep";
  EXPECT_EQ(trigger.count(trigger.exits, "guest"), 0);
  EXPECT_EQ(trigger.count(trigger.enters, "guest"), 1);
}

TEST(PhysicsTriggers, StaticAgainstStaticRaisesNothing) {
  PhysicsScene s;
  TriggerLog& trigger = PhysicsScene::log(s.box("trigger", {0, 0, 0}, {2, 2, 2}, true));
  TriggerLog& other = PhysicsScene::log(s.box("other trigger", {0.5f, 0, 0}, {2, 2, 2}, true));
  // All three boxes overlap one another, so the silence comes from their being static and not from
  // distance.
  TriggerLog& solid = PhysicsScene::log(s.box("solid", {0, 0.5f, 0}, {1, 1, 1}));
  s.steps(10);
  EXPECT_TRUE(trigger.events.empty());
  EXPECT_TRUE(other.events.empty());
  EXPECT_TRUE(solid.events.empty());
}

TEST(PhysicsTriggers, DeactivatedOccupantEntersAgainWhenReactivated) {
  PhysicsScene s;
  SceneObject& guest = restInsideBigTrigger(s);
  TriggerLog& trigger = *s.scene().find("trigger")->getComponent<TriggerLog>();
  // Expected sequence: the enter from settling, an exit on deactivation, then a second enter on
  // reactivation, with no second exit.
  guest.setActive(false);
  s.steps(3);
  guest.setActive(true);
  s.steps(3);
  EXPECT_EQ(trigger.count(trigger.enters, "guest"), 2);
  EXPECT_EQ(trigger.count(trigger.exits, "guest"), 1);
}

TEST(PhysicsTriggers, TriggerOnAFallingBodysChildTouchesTheFloor) {
  PhysicsScene s;
  SceneObject& floor = s.floor();
  PhysicsScene::log(floor);
  SceneObject& crate = s.build("crate", {0, 3, 0}, [](SceneObject& o) {
    o.addComponent<engine::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    o.addComponent<engine::RigidBody>();
  });
  SceneObject& noise = s.build(
      "noise", {0, 3, 0},
      [](SceneObject& o) {
        auto& t = o.addComponent<engine::SphereCollider>();
        // Reaches past the 0.5 crate on each side, so it touches the floor when the crate's centre
        // is at y 0.6, before the crate lands.
        t.radius = 0.6f;
        t.isTrigger = true;
      },
      &crate.transform());
  TriggerLog& heard = PhysicsScene::log(noise);
  auto* trigger = noise.getComponent<engine::SphereCollider>();
  // The child has no body of its own and attaches to its parent's.
  EXPECT_EQ(trigger->attachedRigidBody(), crate.getComponent<engine::RigidBody>());
  s.steps(100);
  EXPECT_EQ(heard.count(heard.enters, "floor"), 1) << "the noise trigger rides the body down";
  // Half the crate's height. A trigger that acted as a solid would hold the centre at 0.6.
  EXPECT_NEAR(crate.transform().position().y, 0.25f, 0.05f)
      << "the trigger does not hold the crate up";
  EXPECT_EQ(heard.count(heard.enters, "crate"), 0) << "a body's own colliders never pair";
}

TEST(PhysicsTriggers, EventsOfOneStepComeExitsFirstThenInColliderOrder) {
  PhysicsScene s;
  s.floor();
  TriggerLog& trigger = PhysicsScene::log(s.box("trigger", {0, 2, 0}, {4, 4, 4}, true));
  // Made before "a", so creation order and name order differ and the expected list can tell them
  // apart.
  s.ball("b", {0.6f, 1, 0});
  s.ball("a", {-0.6f, 1, 0});
  s.steps(1);
  EXPECT_EQ(trigger.events, (std::vector<std::string>{"enter:b", "enter:a"})) << "b was made first";
  s.scene().find("b")->setActive(false);
  s.steps(1);
  // The second step adds b's exit ahead of a's stay.
  EXPECT_EQ(trigger.events, (std::vector<std::string>{"enter:b", "enter:a", "exit:b", "stay:a"}));
}

// A scene load frees its objects after every module's end of frame; a surviving trigger must not
// hear of an occupant that is gone.
TEST(PhysicsTriggers, OccupantFreedByASceneLoadEndsSilently) {
  testing_support::ContentFolder content;
  content.write("scenes/build.json", R"({"scenes": ["Empty"]})");
  content.write("scenes/Empty.json", R"({"objects": []})");
  PhysicsScene s;
  engine::ComponentRegistry registry;
  auto& scenes = s.driver.engine().addSystem<engine::SceneManager>(s.driver.engine(), registry, content.root());
  std::vector<engine::SceneError> errors;
  ASSERT_TRUE(scenes.readBuildList(errors));
  s.floor();
  SceneObject& trigger = s.box("trigger", {0, 2, 0}, {4, 4, 4}, true);
  // Keeps the trigger and its log alive through the load, so the log reference stays valid. The
  // guest isn't kept and is freed.
  trigger.keepAcrossLoads();
  TriggerLog& log = PhysicsScene::log(trigger);
  s.ball("guest", {0, 1, 0});
  s.steps(5);
  ASSERT_EQ(log.count(log.enters, "guest"), 1);
  scenes.loadScene("Empty");
  s.steps(5);
  EXPECT_EQ(s.scene().find("guest"), nullptr) << "the load freed the occupant";
  EXPECT_EQ(log.exits.size(), 0u);
}

}  // namespace
