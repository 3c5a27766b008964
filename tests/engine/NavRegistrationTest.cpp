// Scene-file registration of the navigation components: types, fields, blocks and value checks.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavSource.h"
#include "engine/nav/NavigationTypes.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/engine/SceneFileFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::ComponentRegistry;
using engine::NavAgent;
using engine::NavObstacle;
using engine::NavSource;

// Holds nothing but what registerNavigationTypes adds, so a passing lookup cannot be owed to
// another module's types.
ComponentRegistry registry() {
  ComponentRegistry r;
  engine::registerNavigationTypes(r);
  return r;
}

TEST(NavRegistration, TypesFieldsAndBlocks) {
  const ComponentRegistry r = registry();
  const std::map<std::string, std::vector<std::string>> fields{
      {"NavSource", {"role", "shape", "size", "center", "vertices", "triangles"}},
      {"NavAgent", {"speed", "acceleration", "angularSpeed", "stoppingDistance"}},
      {"NavObstacle", {"shape", "size", "center", "radius", "height", "carve", "moveThreshold"}},
  };
  for (const auto& [type, names] : fields) {
    const engine::ComponentType* t = r.find(type);
    ASSERT_NE(t, nullptr) << type;
    // Together with the lookups below, the count catches both a missing field and a new one not
    // yet listed here.
    EXPECT_EQ(t->fields.size(), names.size()) << type;
    for (const std::string& name : names) EXPECT_NE(t->field(name), nullptr) << type << "." << name;
    // The name a type is registered under must equal the one its components report.
    EXPECT_EQ(t->create()->typeName(), type);
  }
  // The key in a scene file is not the type name: "navigation", for example, builds a NavSource.
  // Each block must have exactly one alias, and it must lead to that type.
  for (const auto& [key, type] :
       {std::pair{"navigation", "NavSource"}, std::pair{"navAgent", "NavAgent"},
        std::pair{"navObstacle", "NavObstacle"}}) {
    const engine::BlockType* block = r.findBlock(key);
    ASSERT_NE(block, nullptr) << key;
    EXPECT_FALSE(block->list) << key;
    ASSERT_EQ(block->aliases.size(), 1u);
    EXPECT_EQ(block->aliases.begin()->second, type);
  }
}

// `set` changes a freshly created component, so whatever a case does not mention keeps its
// default. `type` and the component that `set` expects have to match.
struct CheckCase {
  const char* name;
  const char* type;
  std::function<void(engine::Component&)> set;
  const char* failingField;  // "" when the values are good
};

// GoogleTest finds this by argument lookup and prints the case name in failures, not the bytes of
// the struct.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class NavRegistrationCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(NavRegistrationCheck, RefusesBadValues) {
  const CheckCase& c = GetParam();
  const ComponentRegistry r = registry();
  const engine::ComponentType* type = r.find(c.type);
  ASSERT_NE(type, nullptr);
  std::unique_ptr<engine::Component> component = type->create();
  c.set(*component);
  engine::FieldChecks checks;
  type->check(*component, checks);
  // An empty field name marks a case whose values must pass. Otherwise exactly one failure is
  // wanted, so a case should spoil a single field; a second complaint would fail it too.
  if (*c.failingField == '\0') {
    // The message is evaluated only when the expectation fails, and then the list has a first
    // entry to show.
    EXPECT_TRUE(checks.failures.empty()) << checks.failures.front().field;
    return;
  }
  ASSERT_EQ(checks.failures.size(), 1u);
  EXPECT_EQ(checks.failures[0].field, c.failingField);
  EXPECT_FALSE(checks.failures[0].expected.empty());
}

// Wraps a setter for one component type so that cases of different types fit in one table. The
// static_cast does no check at run time, so T must be the type the case names. T has to be written
// out, because it cannot be deduced from a lambda.
template <typename T>
std::function<void(engine::Component&)> with(std::function<void(T&)> set) {
  return [set](engine::Component& c) { set(static_cast<T&>(c)); };
}

// The defaults of each type must pass, so a bare block in a scene file is valid. Three vertices
// allow the indices 0 to 2, so {0, 1, 3} is out of range, and {0, 1} is not a whole triangle. The
// trailing lambda makes the case name part of the test name, so names must be unique and use only
// characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavRegistrationCheck,
    testing::Values(
        CheckCase{"SourceDefaults", "NavSource", with<NavSource>([](NavSource&) {}), ""},
        CheckCase{"SourceGoodMesh", "NavSource", with<NavSource>([](NavSource& s) {
                    s.shape = "mesh";
                    s.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
                    s.triangles = {0, 1, 2};
                  }),
                  ""},
        CheckCase{"SourceUnknownRole", "NavSource",
                  with<NavSource>([](NavSource& s) { s.role = "floor"; }), "role"},
        CheckCase{"SourceUnknownShape", "NavSource",
                  with<NavSource>([](NavSource& s) { s.shape = "sphere"; }), "shape"},
        CheckCase{"SourceNegativeSize", "NavSource",
                  with<NavSource>([](NavSource& s) { s.size.y = -0.2f; }), "size"},
        CheckCase{"SourceIndexOutOfRange", "NavSource", with<NavSource>([](NavSource& s) {
                    s.shape = "mesh";
                    s.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
                    s.triangles = {0, 1, 3};
                  }),
                  "triangles"},
        CheckCase{"SourcePartTriangle", "NavSource", with<NavSource>([](NavSource& s) {
                    s.shape = "mesh";
                    s.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
                    s.triangles = {0, 1};
                  }),
                  "triangles"},
        CheckCase{"AgentDefaults", "NavAgent", with<NavAgent>([](NavAgent&) {}), ""},
        CheckCase{"AgentNegativeSpeed", "NavAgent",
                  with<NavAgent>([](NavAgent& a) { a.speed = -1.0f; }), "speed"},
        CheckCase{"AgentNegativeStopping", "NavAgent",
                  with<NavAgent>([](NavAgent& a) { a.stoppingDistance = -0.5f; }),
                  "stoppingDistance"},
        CheckCase{"AgentNegativeTurnRate", "NavAgent",
                  with<NavAgent>([](NavAgent& a) { a.angularSpeed = -90.0f; }), "angularSpeed"},
        CheckCase{"ObstacleDefaults", "NavObstacle", with<NavObstacle>([](NavObstacle&) {}), ""},
        CheckCase{"ObstacleUnknownShape", "NavObstacle",
                  with<NavObstacle>([](NavObstacle& o) { o.shape = "capsule"; }), "shape"},
        CheckCase{"ObstacleNegativeSize", "NavObstacle",
                  with<NavObstacle>([](NavObstacle& o) { o.size.x = -1.0f; }), "size"},
        CheckCase{"ObstacleNegativeRadius", "NavObstacle",
                  with<NavObstacle>([](NavObstacle& o) { o.radius = -0.1f; }), "radius"}),
    [](const auto& info) { return std::string(info.param.name); });

// A room written as a scene file: the blocks build the components, and the scene loader's
// loaded-scene hook bakes the mesh.
const char* kRoomFile = R"({"objects": [
  {"name": "Floor", "transform": {"position": [2, -0.1, 2]},
   "navigation": {"role": "walkable", "size": [4, 0.2, 4]}},
  {"name": "Wall", "transform": {"position": [2, 1.25, 4.1]},
   "navigation": {"role": "blocking", "size": [4, 2.5, 0.2]}},
  {"name": "Walker", "transform": {"position": [0.6, 0, 0.6]},
   "navAgent": {"speed": 2, "stoppingDistance": 0.25}},
  {"name": "Crate", "transform": {"position": [2, 0.5, 2]},
   "navObstacle": {"shape": "cylinder", "radius": 0.3, "height": 1, "carve": true}}
]})";

TEST(NavSceneFile, BlocksBuildTheComponentsAndTheLoadBakes) {
  scene_fixture::Loaded game;
  // The types must be registered before the load, since the loader looks up the blocks' keys in
  // this registry.
  engine::registerNavigationTypes(game.registry);
  engine::NavSettings settings;
  settings.cacheFolder.clear();
  auto& world = game.driver.engine().addSystem<engine::NavigationWorld>(settings);
  // Must be in place before loadNow, because the bake runs from this hook and its result is
  // checked straight after the load. The lambda holds references, and both the game and the world
  // outlive the load.
  game.manager->onSceneLoaded([&](const std::string&) { world.bake(game.driver.scene()); });
  game.scenes({{"Room", kRoomFile}});

  ASSERT_EQ(scene_fixture::joined(game.loadNow("Room")), "");
  ASSERT_TRUE(world.lastBake().ok) << world.lastBake().error;
  auto* agent = game.find("Walker")->getComponent<NavAgent>();
  ASSERT_NE(agent, nullptr);
  // The 2 and 0.25 written in the file, to show that the values of the block reach the component.
  EXPECT_EQ(agent->speed, 2.0f);
  EXPECT_EQ(agent->stoppingDistance, 0.25f);
  auto* crate = game.find("Crate")->getComponent<NavObstacle>();
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->shape, NavObstacle::kCylinder);
  // Gives the crate a few frames to cut its shape out of the mesh before carving() is asked.
  game.driver.frames(3);
  EXPECT_TRUE(crate->carving());
  // The walker starts at (0.6, 0.6), and the straight line to this goal runs through (2, 2), where
  // the crate stands, so the way there has to lead round it.
  ASSERT_TRUE(agent->setDestination({3.4f, 0.0f, 3.4f}));
  // Arrival shows as the path being dropped. The limit of 600 frames is generous: the goal is
  // about 4 units away at a speed of 2. The agent must also have come to rest, with a velocity of
  // exactly zero.
  EXPECT_TRUE(game.driver.until([&] { return !agent->hasPath(); }, 600));
  EXPECT_EQ(agent->velocity(), glm::vec3(0.0f));
}

TEST(NavSceneFile, BadValuesAreRefusedWithTheirPlace) {
  testing_support::LogCapture quiet;  // keeps the loader's refusal off the test output
  scene_fixture::Loaded game;
  engine::registerNavigationTypes(game.registry);
  // Three mistakes in two objects, and a single load must report them all. The size is wrong in y
  // alone, which is enough for the whole field to be refused.
  game.scenes({{"Bad", R"({"objects": [
    {"name": "Floor", "navigation": {"role": "floor", "size": [4, -0.2, 4]}},
    {"name": "Walker", "navAgent": {"speed": -1}}]})"}});

  const std::string errors = scene_fixture::joined(game.loadNow("Bad"));
  // The place is given with the block's key as written in the file, such as navigation.role, and
  // not with the component's type name.
  EXPECT_NE(errors.find("navigation.role: expected \"walkable\" or \"blocking\""),
            std::string::npos)
      << errors;
  EXPECT_NE(errors.find("navigation.size: expected sizes of 0 or more"), std::string::npos)
      << errors;
  EXPECT_NE(errors.find("navAgent.speed: expected a speed of 0 or more"), std::string::npos)
      << errors;
}

}  // namespace
