#pragma once
// Test fixture for the physics tests: a real engine stepped at 50 frames per second, so every
// frame runs exactly one physics step, with a PhysicsWorld and helpers that build small scenes.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/FrameDriver.h"

namespace physics_test {

using engine::SceneObject;

/// Counts the trigger events its object receives, by the other object's name.
struct TriggerLog : engine::Component {
  std::string_view typeName() const override { return "TriggerLog"; }
  void onTriggerEnter(SceneObject& other) override { note("enter", other, enters); }
  void onTriggerStay(SceneObject& other) override { note("stay", other, stays); }
  void onTriggerExit(SceneObject& other) override { note("exit", other, exits); }
  void note(const std::string& what, SceneObject& other, std::map<std::string, int>& counts) {
    ++counts[other.name()];
    events.push_back(what + ":" + other.name());
    if (what == "enter" && onEnter) onEnter(other);
  }
  int count(const std::map<std::string, int>& counts, const std::string& name) const {
    auto it = counts.find(name);
    return it == counts.end() ? 0 : it->second;
  }
  std::map<std::string, int> enters, stays, exits;
  std::vector<std::string> events;
  std::function<void(SceneObject&)> onEnter;
};

/// Runs a function in its object's update (after the frame's physics steps).
struct OnUpdate : engine::Component {
  explicit OnUpdate(std::function<void()> run) : run(std::move(run)) {}
  std::string_view typeName() const override { return "OnUpdate"; }
  void update() override {
    if (run) std::exchange(run, nullptr)();
  }
  std::function<void()> run;
};

/// A scene with a physics world; one frame is one physics step.
class PhysicsScene {
 public:
  PhysicsScene() : driver(50.0) { world = &driver.engine().addSystem<engine::PhysicsWorld>(); }

  engine::Scene& scene() { return driver.scene(); }
  void steps(int count) { driver.frames(count); }

  /// Builds an object as scene files do: components awake once their fields are set.
  SceneObject& build(const std::string& name, glm::vec3 position,
                     const std::function<void(SceneObject&)>& fill,
                     engine::Transform* parent = nullptr) {
    scene().beginBuild();
    SceneObject& o = scene().create(name, parent);
    o.transform().setPosition(position);
    fill(o);
    scene().endBuild();
    return o;
  }
  /// A static box of `size` metres centred at `position`.
  SceneObject& box(const std::string& name, glm::vec3 position, glm::vec3 size,
                   bool trigger = false) {
    return build(name, position, [&](SceneObject& o) {
      auto& c = o.addComponent<engine::BoxCollider>();
      c.size = size;
      c.isTrigger = trigger;
    });
  }
  /// A floor 40 m wide whose top is at height `top`.
  SceneObject& floor(float top = 0.0f) { return box("floor", {0, top - 0.5f, 0}, {40, 1, 40}); }
  /// A dynamic ball of `radius` metres and 1 kg.
  SceneObject& ball(const std::string& name, glm::vec3 position, float radius = 0.25f) {
    return build(name, position, [&](SceneObject& o) {
      o.addComponent<engine::SphereCollider>().radius = radius;
      o.addComponent<engine::RigidBody>();
    });
  }
  /// A character mover 1.8 m tall and 0.4 m in radius whose feet are at `feet`.
  engine::CharacterMover& mover(const std::string& name, glm::vec3 feet) {
    SceneObject& o = build(name, feet, [&](SceneObject& o) {
      auto& m = o.addComponent<engine::CharacterMover>();
      m.height = 1.8f;
      m.radius = 0.4f;
      m.center = {0, 0.9f, 0};
    });
    return *o.getComponent<engine::CharacterMover>();
  }
  static TriggerLog& log(SceneObject& o) {
    if (auto* l = o.getComponent<TriggerLog>()) return *l;
    return o.addComponent<TriggerLog>();
  }

  testing_support::FrameDriver driver;
  engine::PhysicsWorld* world = nullptr;
};

}  // namespace physics_test
