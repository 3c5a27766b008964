#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "tests/support/FrameDriver.h"

using engine::Ref;
using engine::SceneObject;
using testing_support::FrameDriver;

namespace {

struct Probe : engine::Component {
  static constexpr std::string_view kTypeName = "Probe";
  std::string_view typeName() const override { return kTypeName; }
};

// Handles of every kind to one object, with a child and a second component on it.
struct Held {
  explicit Held(engine::Scene& scene)
      : object(&scene.create("Marker")), child(&scene.create("Glow", &object->transform())),
        transform(&object->transform()), probe(&object->addComponent<Probe>()), asComponent(probe) {}
  Ref<SceneObject> object;
  Ref<SceneObject> child;
  Ref<engine::Transform> transform;
  Ref<Probe> probe;
  Ref<engine::Component> asComponent;
};

}  // namespace

// Destroying the object clears every handle to it, its transform, its components and its
// children at once, before the end of the frame frees them, and they stay clear after.
TEST(Ref, HandlesReadAsUnsetOnceTheirObjectIsDestroyed) {
  FrameDriver driver;
  Held held(driver.scene());
  EXPECT_EQ(held.transform->object().name(), "Marker");
  EXPECT_EQ(held.asComponent.get(), held.probe.get());
  driver.scene().destroy(*held.object.get());
  EXPECT_EQ(held.object.get(), nullptr);
  EXPECT_EQ(held.child.get(), nullptr);
  EXPECT_EQ(held.transform.get(), nullptr);
  EXPECT_EQ(held.probe.get(), nullptr);
  EXPECT_FALSE(held.asComponent);
  driver.step();
  EXPECT_EQ(held.object.get(), nullptr) << "freed, the handle still reads as unset";
  Ref<SceneObject> copy = held.object;
  EXPECT_EQ(copy.get(), nullptr);
}

TEST(Ref, AComponentDestroyedAloneClearsOnlyItsOwnHandles) {
  FrameDriver driver;
  Held held(driver.scene());
  driver.scene().destroy(*held.probe.get());
  driver.step();
  EXPECT_EQ(held.probe.get(), nullptr);
  EXPECT_EQ(held.asComponent.get(), nullptr);
  EXPECT_NE(held.object.get(), nullptr);
  EXPECT_NE(held.transform.get(), nullptr);
}

TEST(Ref, SettingAndClearingReadLikeAPointer) {
  FrameDriver driver;
  Ref<SceneObject> ref;
  EXPECT_EQ(ref.get(), nullptr);
  SceneObject& a = driver.scene().create("A");
  SceneObject& b = driver.scene().create("B");
  ref = &a;
  EXPECT_TRUE(ref == &a);
  EXPECT_EQ(ref->name(), "A");
  driver.scene().destroy(a);
  EXPECT_EQ(ref.get(), nullptr);
  ref = &b;
  EXPECT_EQ((*ref).name(), "B") << "a handle set again follows its new target";
  ref = nullptr;
  EXPECT_EQ(ref.get(), nullptr);
}

// Objects freed without a destroy (the whole scene going) clear their handles too.
TEST(Ref, HandlesOutliveTheSceneThatHeldTheirTargets) {
  Ref<SceneObject> object;
  Ref<Probe> probe;
  {
    FrameDriver driver;
    object = &driver.scene().create("Short-lived");
    probe = &object->addComponent<Probe>();
  }
  EXPECT_EQ(object.get(), nullptr);
  EXPECT_EQ(probe.get(), nullptr);
}
