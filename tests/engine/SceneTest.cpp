/*
 * These tests drive a scene through a FrameDriver and check what callers see before and after a
 * frame step. They cover lookups by name, tag, path and component type, the order of component
 * hooks, copies made from templates, and what stays when the scene is cleared for a load. Renames,
 * activation and destruction must show in the lookups without a step, while destroyed objects
 * still count until the frame ends. The Recorder component writes hook names into a log that must
 * outlive it, so each log is declared before the objects that use it.
 */
#include <gtest/gtest.h>

#include "tests/support/FrameDriver.h"

using engine::CodeTemplate;
using engine::SceneObject;
using testing_support::FrameDriver;
using testing_support::Recorder;

namespace {

// The reported name differs from the struct's own name on purpose, so a lookup by string can only
// succeed if it goes through typeName().
struct Marker : engine::Component {
  std::string_view typeName() const override { return "CameraFollowExample"; }
};

}  // namespace

TEST(SceneLookup, NameAndTagFollowRenameRetagDestroyAndActivity) {
  FrameDriver driver;
  engine::Scene& scene = driver.scene();
  SceneObject& first = scene.create("door");
  SceneObject& second = scene.create("door");
  first.setTag("Player");

  EXPECT_EQ(scene.find("door"), &first) << "the earliest created wins";
  EXPECT_EQ(scene.findWithTag("Player"), &first);
  // second never had a tag set, so it answers to kUntagged, and first no longer does once it is
  // tagged.
  EXPECT_EQ(scene.findWithTag(SceneObject::kUntagged), &second);

  first.setName("hatch");
  EXPECT_EQ(scene.find("door"), &second);
  EXPECT_EQ(scene.find("hatch"), &first);

  first.setTag("brekka");
  EXPECT_EQ(scene.findWithTag("Player"), nullptr);
  EXPECT_EQ(scene.findWithTag("brekka"), &first);

  first.setActive(false);
  EXPECT_EQ(scene.find("hatch"), nullptr);
  EXPECT_EQ(scene.findWithTag("brekka"), nullptr);
  first.setActive(true);
  EXPECT_EQ(scene.find("hatch"), &first);

  // With second inactive, first takes the name "door" back and is the only match. Reactivating
  // second must not move it ahead, since first was created earlier.
  second.setActive(false);
  first.setName("door");
  EXPECT_EQ(scene.find("door"), &first);
  second.setActive(true);
  EXPECT_EQ(scene.find("door"), &first) << "creation order, not activation order";

  scene.destroy(first);
  EXPECT_EQ(scene.find("door"), &second) << "a destroyed object leaves the lookups at once";
  EXPECT_EQ(scene.findWithTag("brekka"), nullptr);
  EXPECT_EQ(scene.objectCount(), 2u);
  // Destruction has two stages: the lookups drop the object in the call itself, but its memory and
  // its place in objectCount() last until this step ends the frame.
  driver.step();
  EXPECT_EQ(scene.objectCount(), 1u) << "freed at the end of the frame";
}

TEST(SceneLookup, ChildrenOfAnInactiveParentAreNotFound) {
  FrameDriver driver;
  engine::Scene& scene = driver.scene();
  SceneObject& house = scene.create("house");
  SceneObject& room = scene.create("room", &house.transform());
  SceneObject& lamp = scene.create("lamp", &room.transform());
  lamp.setTag("golv");

  EXPECT_EQ(scene.find("house/room/lamp"), &lamp);
  // The path here is relative to house, so it leaves out the "house/" that the scene-wide path
  // needs.
  EXPECT_EQ(house.findChild("room/lamp"), &lamp);
  house.setActive(false);
  EXPECT_FALSE(lamp.activeInHierarchy());
  EXPECT_TRUE(lamp.activeSelf());
  EXPECT_EQ(scene.find("lamp"), nullptr);
  EXPECT_EQ(scene.findAllWithTag("golv").size(), 0u);
  EXPECT_EQ(house.findChild("room/lamp"), &lamp) << "child lookups include inactive children";

  // lamp's own active flag was true all along and only house held it inactive, so moving it to the
  // root is enough to bring it back into the lookups.
  lamp.transform().setParent(nullptr);
  EXPECT_TRUE(lamp.activeInHierarchy()) << "leaving the inactive parent reactivates it";
  EXPECT_EQ(scene.find("lamp"), &lamp);
}

TEST(SceneLookup, AllWithTagInCreationOrderAndComponentsByTypeOrName) {
  FrameDriver driver;
  engine::Scene& scene = driver.scene();
  std::vector<SceneObject*> planks;
  for (int i = 0; i < 4; ++i) {
    planks.push_back(&scene.create("plank" + std::to_string(i)));
    planks.back()->setTag("planka");
  }
  // The inactive plank leaves a gap in the result, and the other three keep their creation order.
  planks[1]->setActive(false);
  EXPECT_EQ(scene.findAllWithTag("planka"),
            (std::vector<SceneObject*>{planks[0], planks[2], planks[3]}));

  Marker& marker = planks[2]->addComponent<Marker>();
  EXPECT_EQ(planks[2]->getComponent<Marker>(), &marker);
  EXPECT_EQ(planks[2]->getComponent("CameraFollowExample"), &marker);
  EXPECT_EQ(planks[2]->getComponent("Other"), nullptr);
  EXPECT_EQ(scene.findObjectOfType<Marker>(), &marker);
  // This destroys only the component. planks[2] stays, and the component is gone from getComponent
  // before any step.
  scene.destroy(marker);
  EXPECT_EQ(planks[2]->getComponent<Marker>(), nullptr);
}

TEST(SceneLifecycle, DeactivationAndDestructionCallTheHooksOnce) {
  FrameDriver driver;
  std::vector<std::string> log;
  SceneObject& object = driver.scene().create("a");
  // The object is inactive before the component is added, so awake has to wait for the first
  // activation.
  object.setActive(false);
  object.addComponent<Recorder>(&log);
  EXPECT_TRUE(log.empty()) << "no awake while inactive";
  object.setActive(true);
  // The repeated calls here and below change no state and must add nothing to the log.
  object.setActive(true);
  driver.step();
  object.setActive(false);
  object.setActive(false);
  driver.scene().destroy(object);
  driver.scene().destroy(object);
  driver.step();
  // Seven entries in all: disable comes from the deactivation, so destroying the already inactive
  // object adds only destroy.
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "start", "update", "late", "disable",
                                           "destroy"}));
}

TEST(SceneTemplates, CopiesAreNamedCloneAndAwakeAtOnce) {
  FrameDriver driver;
  std::vector<std::string> log;
  // The function builds each copy under the root it is given. It captures log by reference, so log
  // has to live as long as the template and its copies.
  CodeTemplate marker("TempNavObjects", [&log](SceneObject& root) {
    root.setTag("noiseobject");
    root.addComponent<Recorder>(&log, "root");
    SceneObject& child = root.scene().create("glow", &root.transform());
    child.addComponent<Recorder>(&log, "child");
  });

  glm::vec3 where(3, 0, -2);
  glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  SceneObject& copy = driver.scene().instantiate(marker, where, turned);
  EXPECT_EQ(copy.name(), "TempNavObjects(Clone)");
  EXPECT_EQ(driver.scene().find("TempNavObjects(Clone)"), &copy);
  EXPECT_EQ(driver.scene().findWithTag("noiseobject"), &copy);
  // glow has no local offset, so it sits exactly at the root's position whatever the root's
  // rotation is.
  EXPECT_NEAR(glm::distance(copy.findChild("glow")->transform().position(), where), 0.0f, 1e-5f);
  // Hooks run within instantiate, the root before its child. The start hooks come only with the
  // next step, which is why they are read at indices 4 and 5.
  EXPECT_EQ(log, (std::vector<std::string>{"root:awake", "root:enable", "child:awake",
                                           "child:enable"}));
  driver.step();
  EXPECT_EQ(log[4], "root:start");
  EXPECT_EQ(log[5], "child:start");
}

TEST(SceneTemplates, AwakeOfACopyCanCopyAgain) {
  // A null next ends the chain, so a copy whose Spawner has no template makes no further copy.
  struct Spawner : engine::Component {
    explicit Spawner(const engine::Template* next) : next(next) {}
    std::string_view typeName() const override { return "Spawner"; }
    void awake() override {
      if (next) scene().instantiate(*next, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    }
    const engine::Template* next;
  };
  FrameDriver driver;
  CodeTemplate inner("Ragdoll", [](SceneObject& root) { root.addComponent<Spawner>(nullptr); });
  // outer captures inner by reference, so inner must be declared first. Instantiating outer runs
  // its Spawner's awake, which instantiates inner while the first instantiate is still in
  // progress.
  CodeTemplate outer("Brekka", [&inner](SceneObject& root) { root.addComponent<Spawner>(&inner); });
  driver.scene().instantiate(outer, {0, 0, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_NE(driver.scene().find("Brekka(Clone)"), nullptr);
  EXPECT_NE(driver.scene().find("Ragdoll(Clone)"), nullptr);
}

TEST(SceneLoading, KeptObjectsAndTheirSequencesSurviveAClear) {
  struct Ticker : engine::Component {
    std::string_view typeName() const override { return "Ticker"; }
    // The sequence holds a pointer into this component, so it is valid only while the component
    // stays alive.
    void start() override { startSequence(tick(&ticks)); }
    static engine::Sequence tick(int* ticks) {
      for (;;) {
        ++*ticks;
        co_await engine::nextFrame();
      }
    }
    int ticks = 0;
  };
  FrameDriver driver;
  SceneObject& keeper = driver.scene().create("BetweenScenesValues");
  SceneObject& child = driver.scene().create("part", &keeper.transform());
  // Only the child is marked. Its parent has to be kept as well, or the child would lose its place
  // in the hierarchy.
  child.keepAcrossLoads();
  Ticker& ticker = keeper.addComponent<Ticker>();
  driver.scene().create("furniture");
  driver.step();

  driver.scene().clearForLoad();
  EXPECT_EQ(driver.scene().find("furniture"), nullptr);
  EXPECT_EQ(driver.scene().find("BetweenScenesValues"), &keeper) << "kept through its child";
  // The furniture is already out of the count here, with no step after the clear.
  EXPECT_EQ(driver.scene().objectCount(), 2u);
  int before = ticker.ticks;
  driver.frames(2);
  // The loop adds one each frame, so a sequence that was stopped or started twice by the clear
  // would miss before + 2.
  EXPECT_EQ(ticker.ticks, before + 2);
}
