/*
 * Gives the scene-file tests a small world to load into: plain component types, a registry that
 * maps their fields to JSON keys, and an engine that reads a temporary content folder. A test
 * constructs the loaded engine, writes any template or part files, passes its scenes in by name
 * and text, then loads one and looks objects up by name or path. The components keep their state
 * in public members, so a test can compare what the loader stored with what the JSON said. Errors
 * come back as lists, which are joined into one string for comparison.
 */
#pragma once
// Shared by the scene-file tests: a registry of small component types and a loaded engine.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "tests/support/ContentFolder.h"
#include "tests/support/FrameDriver.h"

namespace scene_fixture {

struct TestSound : engine::Asset {
  static constexpr std::string_view kKind = "sound";
  using Asset::Asset;
  std::string_view kind() const override { return kKind; }
};

struct Brain : engine::Component {
  static constexpr std::string_view kTypeName = "Brain";
  std::string_view typeName() const override { return kTypeName; }
  // Counts the frames this component has run in, so tests can compare it with the number of steps
  // they drove.
  void update() override { ++updates; }
  float pace = 1.0f;
  int updates = 0;
};

struct Mover : engine::Component {
  static constexpr std::string_view kTypeName = "Mover";
  std::string_view typeName() const override { return kTypeName; }
  // Records whether the reference was already set at this moment; a loader that woke components
  // before resolving references would leave this false.
  void awake() override { awokeSeeingTarget = target != nullptr; }
  float speed = 2.5f;
  int count = 0;
  bool flag = false;
  std::string label;
  glm::vec3 offset{0.0f};
  engine::Color tint{1.0f};
  engine::Ref<engine::SceneObject> target;
  engine::Ref<engine::Transform> hinge;
  engine::Ref<Brain> brain;
  const engine::Template* marker = nullptr;
  const TestSound* sound = nullptr;
  std::vector<engine::Ref<engine::SceneObject>> waypoints;
  bool awokeSeeingTarget = false;
};

struct TestBox : engine::Component {
  static constexpr std::string_view kTypeName = "TestBox";
  std::string_view typeName() const override { return kTypeName; }
  glm::vec3 size{1.0f};
  bool isTrigger = false;
};

struct TestBall : engine::Component {
  static constexpr std::string_view kTypeName = "TestBall";
  std::string_view typeName() const override { return kTypeName; }
  float radius = 0.5f;
};

// The keys here are the ones the tests' JSON uses. A reference marked optional may be left out
// silently, while an unset "target" brings a warning.
inline void registerTestTypes(engine::ComponentRegistry& r) {
  r.add<Brain>().field("pace", &Brain::pace);
  r.add<Mover>()
      .field("speed", &Mover::speed)
      .field("count", &Mover::count)
      .field("flag", &Mover::flag)
      .field("label", &Mover::label)
      .field("offset", &Mover::offset)
      .field("tint", &Mover::tint)
      .field("target", &Mover::target)
      .field("hinge", &Mover::hinge).optional()
      .field("brain", &Mover::brain).optional()
      .field("marker", &Mover::marker)
      .field("sound", &Mover::sound)
      .field("waypoints", &Mover::waypoints).optional()
      .looksUpObject("Player")
      .looksUpTag("golv");
  r.add<TestBox>()
      .field("size", &TestBox::size)
      .field("isTrigger", &TestBox::isTrigger)
      .check([](const TestBox& b, engine::FieldChecks& c) {
        // A size is refused if one axis is zero or negative, so [1, 0, 1] fails although the other
        // two are fine.
        if (b.size.x <= 0 || b.size.y <= 0 || b.size.z <= 0) c.fail("size", "a positive size");
      });
  r.add<TestBall>().field("radius", &TestBall::radius);
  // Blocks are a second way to write components on an object. "colliders" takes a list whose
  // "type" picks the class, so "box" makes a TestBox; "brain" takes a single object.
  r.addBlock({"colliders", true, {{"box", "TestBox"}, {"ball", "TestBall"}}});
  r.addBlock({"brain", false, {{"brain", "Brain"}}});
}

/// An engine with the scene module over a temporary content folder.
struct Loaded {
  Loaded() {
    registerTestTypes(registry);
    driver.engine().assets().setLoader(
        "sound", [](std::string_view name, std::string& error) -> std::unique_ptr<engine::Asset> {
          // Names beginning with "missing" fail to load, which gives tests an asset error without
          // real files.
          if (name.starts_with("missing")) {
            error = "no sound file \"" + std::string(name) + "\"";
            return nullptr;
          }
          return std::make_unique<TestSound>(std::string(name));
        });
    manager = &driver.engine().addSystem<engine::SceneManager>(driver.engine(), registry, content.root());
  }
  /// Writes the build list and the scenes, then reads the list.
  void scenes(const std::vector<std::pair<std::string, std::string>>& files) {
    // Names are collected in argument order, so build indices follow it: {"Menu", "Scene"} puts
    // "Scene" at index 1.
    std::vector<std::string> names;
    for (const auto& [name, text] : files) {
      content.scene(name, text);
      names.push_back(name);
    }
    content.buildList(names);
    std::vector<engine::SceneError> errors;
    if (!manager->readBuildList(errors)) throw std::runtime_error(errors.front().text());
  }
  std::vector<engine::SceneError> loadNow(const std::string& name) { return manager->loadNow(name); }
  engine::SceneObject* find(const std::string& name) { return driver.scene().find(name); }

  // Members are destroyed in reverse order, so the driver, whose engine holds the scene manager,
  // goes before the registry and the folder the manager was given.
  testing_support::ContentFolder content;
  engine::ComponentRegistry registry;
  testing_support::FrameDriver driver;
  engine::SceneManager* manager = nullptr;
};

/// All messages joined, for readable failures.
inline std::string joined(const std::vector<engine::SceneError>& errors) {
  // Every message adds a newline, so an empty result means there were no errors.
  std::string out;
  for (const auto& e : errors) out += e.text() + "\n";
  return out;
}

}  // namespace scene_fixture
