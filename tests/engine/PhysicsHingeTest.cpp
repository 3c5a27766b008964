// Hinge joints: a plank hanging on its nail, limits, the kinematic switch, a connected body, and
// the joint going with either body or its object without leaving Bullet a dangling body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/PhysicsFixture.h"
#include "tests/support/ContentFolder.h"

using engine::HingeJoint;
using engine::RigidBody;
using engine::SceneObject;
using physics_test::PhysicsScene;

namespace {

// World position of the hinge point. plank() puts its centre 1 m to the right, at (1, 2, 0), so
// the joint's anchor at local x = -1 lands exactly here.
constexpr glm::vec3 kNail{0.0f, 2.0f, 0.0f};

// A point of the plank's local space in the world.
glm::vec3 worldPoint(const SceneObject& o, glm::vec3 local) {
  const engine::Transform& t = o.transform();
  // Scale is applied first, then rotation, then translation; in another order a turned or scaled
  // object would give the wrong point.
  return t.position() + t.rotation() * (local * t.lossyScale());
}

// The ends at x = -1 and x = 1 are half of the 2 m collider length set in plank(), so a change of
// that length must be made here too.
glm::vec3 nailEnd(const SceneObject& plank) { return worldPoint(plank, {-1, 0, 0}); }
glm::vec3 farEnd(const SceneObject& plank) { return worldPoint(plank, {1, 0, 0}); }

// How far the plank has turned about z from lying along +x, degrees (falling is negative).
float plankAngle(const SceneObject& plank) {
  glm::vec3 along = farEnd(plank) - nailEnd(plank);
  // With the far end straight below the nail, `along` is (0, -2) and the result is -90. The range
  // is -180 to 180, so a swing past the half turn would jump in sign.
  return glm::degrees(std::atan2(along.y, along.x));
}

// A plank 2 m long along x, 10 cm thick and 20 cm deep, 5 kg, lying with its left end on the
// nail, hinged there about z; `tune` sets the body and the joint before they awake.
SceneObject& plank(PhysicsScene& s, const std::function<void(RigidBody&, HingeJoint&)>& tune = {},
                   const std::string& name = "plank") {
  return s.build(name, kNail + glm::vec3(1, 0, 0), [&](SceneObject& o) {
    o.addComponent<engine::BoxCollider>().size = {2.0f, 0.1f, 0.2f};
    auto& body = o.addComponent<RigidBody>();
    body.mass = 5.0f;
    auto& joint = o.addComponent<HingeJoint>();
    joint.anchor = {-1, 0, 0};
    // Runs after the defaults above, so a test can override any of them. The check is needed
    // because calling an empty std::function throws.
    if (tune) tune(body, joint);
  });
}

// The largest distance of the nailed end from the nail over `count` steps.
float nailDrift(PhysicsScene& s, const SceneObject& p, int count) {
  // Measured after each step rather than once at the end, so a short jerk off the nail counts too.
  // It compares with the fixed kNail and so does not suit a plank on a moving post.
  float drift = 0.0f;
  for (int i = 0; i < count; ++i) {
    s.steps(1);
    drift = std::max(drift, glm::length(nailEnd(p) - kNail));
  }
  return drift;
}

// A kinematic post 0.5 m above the nail, for planks hinged to a body.
SceneObject& post(PhysicsScene& s) {
  // The centre is at y = 2.5 and the box reaches down to 2.4, while the lying plank's top is at
  // 2.05, so the two do not touch at the start. Being kinematic, the post does not fall and goes
  // where a test moves its transform.
  return s.build("post", kNail + glm::vec3(0, 0.5f, 0), [](SceneObject& o) {
    o.addComponent<engine::BoxCollider>().size = {0.2f, 0.2f, 0.2f};
    o.addComponent<RigidBody>().isKinematic = true;
  });
}

TEST(PhysicsHinge, APlankSwingsDownOnItsNailAndTheNailHolds) {
  PhysicsScene s;
  SceneObject& p = plank(s);
  ASSERT_TRUE(p.getComponent<HingeJoint>()->connected());
  float lowest = farEnd(p).y;
  float drift = 0.0f;
  for (int i = 0; i < 150; ++i) {
    s.steps(1);
    drift = std::max(drift, glm::length(nailEnd(p) - kNail));
    // The lowest point has to be tracked over the run, because the plank swings through the bottom
    // and is higher again at other moments.
    lowest = std::min(lowest, farEnd(p).y);
    // ASSERT rather than EXPECT, so a plank leaving its plane stops the test at the first bad step
    // instead of reporting up to 150 of them.
    ASSERT_NEAR(farEnd(p).z, 0.0f, 1e-3f) << "it turns about z only, step " << i;
  }
  EXPECT_LT(drift, 0.005f) << "the nailed end stays on the nail for 3 s";
  // The far end travels on a circle of radius 2 m, so y = 0 is the lowest it can get. Below 0.05
  // means it came within about 13 degrees of straight down.
  EXPECT_LT(lowest, kNail.y - 1.95f) << "the far end swings down under the nail";
  EXPECT_LT(farEnd(p).y, kNail.y - 0.5f) << "after 3 s it still hangs below the nail";
}

struct LimitCase {
  const char* name;
  float lower, upper;  // degrees
  float restsAt;       // degrees the plank comes to rest at, 2 s after it was let go
};

class HingeLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(HingeLimits, HoldTheSwingBetweenThem) {
  const LimitCase& c = GetParam();
  PhysicsScene s;
  // The limits are set inside `tune`, before the joint awakes, so the constraint is built with
  // them from the start.
  SceneObject& p = plank(s, [&](RigidBody&, HingeJoint& j) {
    j.useLimits = true;
    j.lowerLimit = c.lower;
    j.upperLimit = c.upper;
  });
  float lowest = 0.0f;
  for (int i = 0; i < 150; ++i) {
    s.steps(1);
    lowest = std::min(lowest, plankAngle(p));
  }
  // Bullet stops the turn in the step that crosses the limit: it may pass it by that step's turn.
  EXPECT_GT(lowest, c.lower - 2.0f) << "it never swings past the lower limit";
  // Gravity only turns the plank in the negative direction, so it settles on the lower limit. With
  // limits -10 and 10 it must end between -11 and -9.
  EXPECT_NEAR(plankAngle(p), c.restsAt, 1.0f);
  // Checks the sign and the unit of angle() together: a joint counting the other way would report
  // about +10 where the plank lies at -10.
  EXPECT_NEAR(p.getComponent<HingeJoint>()->angle(), plankAngle(p), 0.1f)
      << "the joint's angle counts as a turn about its axis does";
  EXPECT_LT(glm::length(nailEnd(p) - kNail), 0.005f);
}

// Each case expects rest at its lower limit. In the last one that limit is 0, so the plank must
// not fall at all although it is free to turn upwards.
INSTANTIATE_TEST_SUITE_P(
    Physics, HingeLimits,
    ::testing::Values(LimitCase{"ten_degrees_each_way", -10, 10, -10},
                      LimitCase{"only_downwards", -30, 0, -30},
                      LimitCase{"only_upwards", 0, 30, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsHinge, ANailedPlankHangsWhenStruckAndFallsWhenTheNailGoes) {
  PhysicsScene s;
  SceneObject& p = plank(s, [](RigidBody& b, HingeJoint&) { b.isKinematic = true; });
  auto& body = *p.getComponent<RigidBody>();
  auto& joint = *p.getComponent<HingeJoint>();
  // Copies of the pose, not references, so they still hold the starting values after the steps
  // below.
  glm::vec3 nailedAt = p.transform().position();
  glm::quat nailedTurn = p.transform().rotation();
  s.steps(50);
  EXPECT_TRUE(joint.connected());
  // Exact equality on purpose: gravity and the hinge must not shift a kinematic body even by a
  // rounding error in these 50 steps.
  EXPECT_EQ(p.transform().position(), nailedAt) << "a kinematic body stays where it is put";
  EXPECT_EQ(p.transform().rotation(), nailedTurn);

  // The switch happens on a live body that already has its hinge, unlike the isKinematic field set
  // before awaking. The same constraint must hold once the body becomes dynamic.
  body.setKinematic(false);
  EXPECT_LT(nailDrift(s, p, 25), 0.005f);
  EXPECT_LT(farEnd(p).y, kNail.y - 0.5f) << "once dynamic it swings on the nail";

  // Bullet does not simulate a sleeping body, so removing the joint has to wake it. Without a
  // wake-up the plank would stay hanging in the air.
  body.sleep();
  glm::vec3 hungAt = nailEnd(p);
  // The joint is destroyed here, so the `joint` reference must not be used below this line.
  s.scene().destroy(joint);
  s.steps(25);
  // Free fall for 0.5 s drops 1.2 m; the nail's end must not be held back.
  EXPECT_LT(nailEnd(p).y, hungAt.y - 1.0f) << "without the nail it falls, even from sleep";
}

TEST(PhysicsHinge, AConnectedBodyCarriesThePlankWithIt) {
  PhysicsScene s;
  SceneObject& holder = post(s);
  SceneObject& p = plank(s, [&](RigidBody&, HingeJoint& j) {
    j.connectedBody = holder.getComponent<RigidBody>();
  });
  ASSERT_TRUE(p.getComponent<HingeJoint>()->connected());
  float lowest = 0.0f;  // of the far end below the nail
  for (int i = 0; i < 50; ++i) {
    // The post goes 2 cm right and 2 cm up before each step, 1 m each way over the 50 steps. The
    // plank is never moved directly; only the hinge can carry it along.
    holder.transform().translate({0.02f, 0.02f, 0});
    s.steps(1);
    // Taken relative to the nailed end, because the nail itself rises by 1 m during the loop and a
    // fixed height would hide the swing.
    lowest = std::min(lowest, farEnd(p).y - nailEnd(p).y);
  }
  // The post stands still for these steps, which gives the constraint time to catch up with its
  // last move before the position is compared.
  s.steps(5);
  glm::vec3 nail = holder.transform().position() - glm::vec3(0, 0.5f, 0);
  EXPECT_LT(glm::length(nailEnd(p) - nail), 0.01f) << "the plank hangs where the post took it";
  // Of the 2 m plank, 1.5 m below the nail means a turn of at least about 49 degrees, so it hangs
  // freely rather than being held stiff by the post.
  EXPECT_LT(lowest, -1.5f) << "it swings on the post as it goes";
}

enum class After { Stays, Falls, Gone };

struct EndCase {
  const char* name;
  // Called once, after 10 steps of swinging, with the plank before the post. It may destroy either
  // object, so the references it was given can be dead afterwards.
  std::function<void(PhysicsScene&, SceneObject& plank, SceneObject& post)> end;
  After plank;  // what the plank's nailed end does afterwards, or that the plank is gone
};

class HingeEnds : public ::testing::TestWithParam<EndCase> {};

// Each way the joint or a body goes, then the rest of the scene, with steps between: the
// sanitizer build catches any constraint left pointing at a freed body.
TEST_P(HingeEnds, TakeTheConstraintOutFirst) {
  const EndCase& c = GetParam();
  PhysicsScene s;
  SceneObject& holder = post(s);
  // The joint sits on the plank and points at the post's body, so the cases can remove the
  // constraint from its own side or from the far one.
  SceneObject& p = plank(s, [&](RigidBody&, HingeJoint& j) {
    j.connectedBody = holder.getComponent<RigidBody>();
  });
  s.steps(10);
  // Kept as a plain number, because the plank may no longer exist after `end` has run.
  float before = nailEnd(p).y;
  c.end(s, p, holder);
  s.steps(25);
  // There is no branch for Gone: `p` then refers to a destroyed object and must not be read. Such
  // a case passes by getting through the steps and the cleanup.
  if (c.plank == After::Falls) {
    // Half a second of free fall is about 1.2 m, so more than 1 m means nothing holds the plank
    // back.
    EXPECT_LT(nailEnd(p).y, before - 1.0f);
  } else if (c.plank == After::Stays) {
    EXPECT_NEAR(nailEnd(p).y, before, 0.02f);
  }
  for (const char* name : {"post", "plank"}) {
    // Looked up by name rather than through `p` and `holder`, since the case may have destroyed
    // either. The post goes before the plank, with steps after each removal so that the solver
    // runs on what is left.
    if (SceneObject* left = s.scene().find(name)) s.scene().destroy(*left);
    s.steps(2);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Physics, HingeEnds,
    ::testing::Values(
        EndCase{"plank_body_destroyed",
                [](PhysicsScene& s, SceneObject& p, SceneObject&) {
                  // Only the body goes, while the joint stays on the object. Without a body
                  // nothing moves the plank, so its end stays where it was.
                  s.scene().destroy(*p.getComponent<RigidBody>());
                },
                After::Stays},
        EndCase{"plank_object_destroyed",
                [](PhysicsScene& s, SceneObject& p, SceneObject&) { s.scene().destroy(p); },
                After::Gone},
        EndCase{"post_body_destroyed",
                [](PhysicsScene& s, SceneObject&, SceneObject& post) {
                  // A joint that never had a connectedBody is nailed to the world, as in the first
                  // test. One that loses its body must not turn into such a nail, so the plank
                  // falls.
                  s.scene().destroy(*post.getComponent<RigidBody>());
                },
                After::Falls},
        EndCase{"post_object_destroyed_then_another_body_comes",
                [](PhysicsScene& s, SceneObject&, SceneObject& post) {
                  s.scene().destroy(post);
                  // A new body right after the removal may be given the freed memory. A joint
                  // still holding the old pointer would then be tied to the ball and would not
                  // simply fall.
                  s.ball("ball", {5, 5, 0});
                },
                After::Falls},
        EndCase{"post_switched_off_and_on",
                [](PhysicsScene& s, SceneObject&, SceneObject& post) {
                  post.setActive(false);
                  // Even if the plank is loose for this one step, it falls only about 4 mm, well
                  // inside the 2 cm tolerance. Staying down for the following 25 steps would drop
                  // it over a metre.
                  s.steps(1);
                  post.setActive(true);
                },
                After::Stays},
        EndCase{"plank_body_disabled_and_enabled",
                [](PhysicsScene& s, SceneObject& p, SceneObject&) {
                  p.getComponent<RigidBody>()->setEnabled(false);
                  s.steps(1);
                  p.getComponent<RigidBody>()->setEnabled(true);
                },
                After::Stays},
        EndCase{"joint_disabled",
                [](PhysicsScene&, SceneObject& p, SceneObject&) {
                  p.getComponent<HingeJoint>()->setEnabled(false);
                },
                After::Falls}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsHinge, TheEngineGoesDownWithJointsInTheWorldWhicheverComponentComesFirst) {
  PhysicsScene s;
  plank(s);
  // The joint is added before the body it needs, the reverse of plank(). Both must be connected
  // after a few steps, and both are still in the world when the scene is torn down at the end of
  // the test.
  s.build("joint first", {0, 5, 0}, [](SceneObject& o) {
    o.addComponent<HingeJoint>();
    o.addComponent<engine::SphereCollider>();
    o.addComponent<RigidBody>();
  });
  s.steps(5);
  for (const char* name : {"plank", "joint first"}) {
    EXPECT_TRUE(s.scene().find(name)->getComponent<HingeJoint>()->connected()) << name;
  }
}

// At namespace scope because the sink lambda captures nothing and could not reach a local
// variable.
std::vector<std::string> logged;

TEST(PhysicsHinge, AJointThatCannotHoldIsLeftOutNamingItsObject) {
  struct Case {
    const char* object;
    std::function<void(SceneObject&)> fill;
    const char* says;
  };
  const Case cases[] = {
      {"zero axis plank",
       [](SceneObject& o) {
         o.addComponent<engine::SphereCollider>();
         o.addComponent<RigidBody>();
         o.addComponent<HingeJoint>().axis = glm::vec3(0);
       },
       "HingeJoint axis: expected a non-zero direction"},
      {"bare nail", [](SceneObject& o) { o.addComponent<HingeJoint>(); }, "without a RigidBody"},
      {"self nail",
       [](SceneObject& o) {
         o.addComponent<engine::SphereCollider>();
         auto& body = o.addComponent<RigidBody>();
         // Both ends of the hinge would be the same body, which leaves nothing to turn against.
         o.addComponent<HingeJoint>().connectedBody = &body;
       },
       "connectedBody is its own RigidBody"},
  };
  for (const Case& c : cases) {
    logged.clear();
    // Installed before the scene is built, so a complaint from awaking is caught as well as one
    // from the step. Each line is copied into a string because the view need not outlive the call.
    engine::setLogSink([](std::string_view line) { logged.emplace_back(line); });
    PhysicsScene s;
    SceneObject& o = s.build(c.object, {0, 2, 0}, c.fill);
    s.steps(1);
    engine::setLogSink(nullptr);
    EXPECT_FALSE(o.getComponent<HingeJoint>()->connected()) << c.object;
    // Exactly one line, so the complaint is not repeated by the step after the build. ASSERT also
    // guards the logged[0] reads below.
    ASSERT_EQ(logged.size(), 1u) << c.object;
    // The name is searched with its quotation marks, so the message must quote the object.
    EXPECT_NE(logged[0].find("\"" + std::string(c.object) + "\""), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find(c.says), std::string::npos) << logged[0];
  }
}

// A scene file of a post and the plank hinged to it, with `hinge` as the plank's block.
std::string nailedScene(const std::string& hinge) {
  // The same layout as post() and plank(), so kNail and plankAngle() apply here too. `hinge` is
  // pasted in as raw JSON, and the plank must stay second, since the expected errors name
  // objects[1]. It starts kinematic and holds its pose until a test releases it.
  return R"({"objects": [
    {"name": "Post", "transform": {"position": [0, 2.5, 0]},
     "colliders": [{"type": "box", "size": [0.2, 0.2, 0.2]}], "rigidbody": {"isKinematic": true}},
    {"name": "Plank", "transform": {"position": [1, 2, 0]},
     "colliders": [{"type": "box", "size": [2, 0.1, 0.2]}],
     "rigidbody": {"isKinematic": true, "mass": 5},
     "hingeJoint": )" + hinge + "}]}";
}

// The physics types over a content folder whose only scene is "Scene".
struct SceneFiles {
  explicit SceneFiles(const std::string& scene) {
    // Order matters: the types must be registered and both files written before the build list is
    // read and the scene loaded.
    engine::registerPhysicsTypes(registry);
    content.write("scenes/build.json", R"({"scenes": ["Scene"]})");
    content.write("scenes/Scene.json", scene);
    scenes = &s.driver.engine().addSystem<engine::SceneManager>(s.driver.engine(), registry,
                                                                 content.root());
    std::vector<engine::SceneError> listErrors;
    // Thrown because gtest's ASSERT macros return from the function and cannot be used in a
    // constructor. A bad build list means the setup failed, not the scene under test.
    if (!scenes->readBuildList(listErrors)) throw std::runtime_error(listErrors.front().text());
    for (const auto& e : scenes->loadNow("Scene")) errors += e.text() + "\n";
  }
  testing_support::ContentFolder content;
  PhysicsScene s;
  engine::ComponentRegistry registry;
  // Not owned: the engine inside `s` holds the system, so the pointer is good only as long as `s`
  // lives.
  engine::SceneManager* scenes = nullptr;
  std::string errors;
};

TEST(PhysicsHinge, ASceneFileNailsThePlankToThePost) {
  SceneFiles files(nailedScene(R"({"anchor": [-1, 0, 0], "axis": [0, 0, 1], "connectedBody": "Post",
      "useLimits": true, "lowerLimit": -10, "upperLimit": 10})"));
  // Has to come first, because a refused scene has no "Plank" and the lookup below would
  // dereference null.
  ASSERT_EQ(files.errors, "");
  SceneObject& p = *files.s.scene().find("Plank");
  auto& joint = *p.getComponent<HingeJoint>();
  // The file gives only the object's name, so this proves that "Post" was resolved to that
  // object's body.
  EXPECT_EQ(joint.connectedBody.get(), files.s.scene().find("Post")->getComponent<RigidBody>());
  EXPECT_EQ(joint.anchor, glm::vec3(-1, 0, 0));
  EXPECT_TRUE(joint.connected());
  p.getComponent<RigidBody>()->setKinematic(false);
  files.s.steps(100);
  EXPECT_NEAR(plankAngle(p), -10.0f, 1.0f) << "it hangs on the post as far as its limit";
  EXPECT_LT(glm::length(nailEnd(p) - kNail), 0.005f);
}

TEST(PhysicsHinge, ABadHingeInASceneFileIsRefusedWithItsPlace) {
  struct Case {
    const char* hinge;
    const char* says;
  };
  // The cases fail in different ways: a zero direction, limits that contradict each other (20
  // above 10), a name that no object has, and a value of the wrong shape. Each must be reported
  // with the path down to the field.
  const Case cases[] = {
      {R"({"axis": [0, 0, 0]})", "objects[1].hingeJoint.axis: expected a non-zero direction"},
      {R"({"useLimits": true, "lowerLimit": 20, "upperLimit": 10})",
       "objects[1].hingeJoint.lowerLimit: expected degrees from -180 up to upperLimit"},
      {R"({"connectedBody": "Nowhere"})",
       "objects[1].hingeJoint.connectedBody: no object named \"Nowhere\""},
      {R"({"anchor": 3})", "objects[1].hingeJoint.anchor: expected an array of 3 numbers"},
  };
  for (const Case& c : cases) {
    SceneFiles files(nailedScene(c.hinge));
    EXPECT_NE(files.errors.find(c.says), std::string::npos) << c.hinge << ":\n" << files.errors;
    EXPECT_NE(files.errors.find("Scene.json"), std::string::npos) << files.errors;
    // One bad field in the joint is enough to keep the whole plank out, although its collider and
    // body are valid.
    EXPECT_EQ(files.s.scene().find("Plank"), nullptr) << "a broken scene is not loaded";
  }
}

}  // namespace
