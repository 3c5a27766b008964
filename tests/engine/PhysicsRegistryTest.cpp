// Scene-file registration of the physics types: fields, blocks and checks refusing bad input.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/engine/PhysicsFixture.h"

using engine::ComponentRegistry;
using engine::Json;

namespace {

// Reads fields as a scene file would and records the reader's errors.
class FieldReader : public engine::SceneReader {
 public:
  // Joins path and message into one string, so a case can expect a read error in full, as the last
  // one in the table does.
  void error(const std::string& path, const std::string& message) override {
    errors.push_back(path + ": " + message);
  }
  // The resolvers do nothing, so a field that refers to another object, a template or an asset
  // stays unset and records no error here.
  void resolveObject(const std::string&, const Json&,
                     std::function<void(engine::SceneObject&)>) override {}
  void resolveTemplate(const std::string&, const Json&,
                       std::function<void(const engine::Template&)>) override {}
  void resolveAsset(const std::string&, std::string_view, const Json&,
                    std::function<void(const engine::Asset&)>) override {}
  std::vector<std::string> errors;
};

// The fields that fail the type's check after reading `fields` into a fresh component.
std::vector<std::string> failingFields(const ComponentRegistry& registry, const std::string& type,
                                       const Json& fields) {
  const engine::ComponentType* t = registry.find(type);
  // A misspelt type or field in a case comes back as a bracketed message, so the comparison fails
  // with a readable text instead of a null dereference.
  if (!t) return {"<no type " + type + ">"};
  // Starts from the type's defaults, so a case needs to write only the fields it is about. The
  // defaults of the others must pass the check themselves, or they would turn up in the result.
  std::unique_ptr<engine::Component> component = t->create();
  FieldReader reader;
  for (const auto& [name, value] : fields.items()) {
    const engine::FieldInfo* field = t->field(name);
    if (!field) return {"<no field " + name + ">"};
    field->read(*component, value, reader, name);
  }
  // Read errors end it here: a value that could not be read leaves the component's field
  // unreliable, and the check would judge something the input never said.
  if (!reader.errors.empty()) return reader.errors;
  engine::FieldChecks checks;
  // A type may come without a check; it then has no failing fields.
  if (t->check) t->check(*component, checks);
  std::vector<std::string> failed;
  for (const auto& f : checks.failures) failed.push_back(f.field);
  return failed;
}

struct CheckCase {
  const char* name;
  const char* type;
  const char* fields;
  // Compared as a whole vector, so the order must match the order in which the check reports, and
  // one failure too many is an error as well. Empty means the input is accepted.
  std::vector<std::string> failing;
};

class RegistryChecks : public ::testing::TestWithParam<CheckCase> {
 protected:
  // Runs anew for each case, because gtest builds a fresh fixture for every test, so no case sees
  // another's registry.
  RegistryChecks() { engine::registerPhysicsTypes(registry); }
  ComponentRegistry registry;
};

TEST_P(RegistryChecks, RefuseBadValuesNamingTheField) {
  const CheckCase& c = GetParam();
  EXPECT_EQ(failingFields(registry, c.type, Json::parse(c.fields)), c.failing);
}

using Fields = std::vector<std::string>;

// Several cases come in pairs that mark where a rule ends. Mass 0 is refused for a dynamic body
// but accepted for a kinematic one. Limits of 10 and -10 are refused only when useLimits is on.
// Reversed limits blame lowerLimit alone, while -200 and 190 each leave the half turn and are both
// named. With three vertices the valid indices are 0 to 2, so 3 fails, as does a triangle list
// whose length is not a multiple of three. An axis of length 2 passes: it needs a direction, not
// unit length.
INSTANTIATE_TEST_SUITE_P(
    Physics, RegistryChecks,
    ::testing::Values(
        CheckCase{"good_box",
                  "BoxCollider",
                  R"({"size": [1, 2, 3], "center": [0, 1, 0], "isTrigger": true})",
                  {}},
        CheckCase{"zero_box", "BoxCollider", R"({"size": [1, 0, 3]})", Fields{"size"}},
        CheckCase{"negative_box", "BoxCollider", R"({"size": [-1, 1, 1]})", Fields{"size"}},
        CheckCase{"zero_sphere", "SphereCollider", R"({"radius": 0})", Fields{"radius"}},
        CheckCase{"bad_capsule", "CapsuleCollider",
                  R"({"radius": -0.5, "height": 0, "direction": 3})",
                  Fields{"radius", "height", "direction"}},
        CheckCase{"good_mesh",
                  "MeshCollider",
                  R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "triangles": [0, 1, 2]})",
                  {}},
        CheckCase{"mesh_without_triangles", "MeshCollider",
                  R"({"vertices": [[0, 0, 0]], "triangles": []})", Fields{"triangles"}},
        CheckCase{"mesh_index_out_of_range", "MeshCollider",
                  R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "triangles": [0, 1, 3]})",
                  Fields{"triangles"}},
        CheckCase{"mesh_broken_triangle", "MeshCollider",
                  R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "triangles": [0, 1]})",
                  Fields{"triangles"}},
        CheckCase{"mesh_primitive", "MeshCollider", R"({"primitive": "plane"})", {}},
        CheckCase{"mesh_unknown_primitive", "MeshCollider", R"({"primitive": "teapot"})",
                  Fields{"primitive"}},
        CheckCase{
            "good_body", "RigidBody", R"({"mass": 2.5, "useGravity": false, "drag": 0.5})", {}},
        CheckCase{"massless_body", "RigidBody", R"({"mass": 0})", Fields{"mass"}},
        CheckCase{"negative_mass", "RigidBody", R"({"mass": -3})", Fields{"mass"}},
        CheckCase{
            "massless_kinematic_body", "RigidBody", R"({"mass": 0, "isKinematic": true})", {}},
        CheckCase{"good_mover",
                  "CharacterMover",
                  R"({"height": 2.31, "radius": 0.4, "center": [0, 1.155, 0], "stepOffset": 0.3,
                      "slopeLimit": 50, "skinWidth": 0.05})",
                  {}},
        CheckCase{"bad_mover", "CharacterMover",
                  R"({"radius": 0, "slopeLimit": 120, "skinWidth": 0})",
                  Fields{"radius", "slopeLimit", "skinWidth"}},
        CheckCase{"good_hinge",
                  "HingeJoint",
                  R"({"anchor": [-1, 0, 0], "axis": [0, 0, 2], "useLimits": true,
                      "lowerLimit": -10, "upperLimit": 10})",
                  {}},
        CheckCase{"zero_axis_hinge", "HingeJoint", R"({"axis": [0, 0, 0]})", Fields{"axis"}},
        CheckCase{"reversed_limits", "HingeJoint",
                  R"({"useLimits": true, "lowerLimit": 10, "upperLimit": -10})",
                  Fields{"lowerLimit"}},
        CheckCase{"limits_past_a_half_turn", "HingeJoint",
                  R"({"useLimits": true, "lowerLimit": -200, "upperLimit": 190})",
                  Fields{"lowerLimit", "upperLimit"}},
        CheckCase{"unused_limits_unchecked", "HingeJoint",
                  R"({"lowerLimit": 10, "upperLimit": -10})", {}},
        CheckCase{"wrong_kind_of_value", "BoxCollider", R"({"size": "big"})",
                  Fields{"size: expected an array of 3 numbers"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsRegistry, BlocksNameTheirTypes) {
  ComponentRegistry registry;
  engine::registerPhysicsTypes(registry);
  const engine::BlockType* colliders = registry.findBlock("colliders");
  ASSERT_NE(colliders, nullptr);
  // As a list, the block takes several colliders on one object, each choosing its class through
  // the short name in its "type".
  EXPECT_TRUE(colliders->list);
  // Compares the whole map, so adding or renaming an alias has to be followed here; scene files
  // depend on these names.
  EXPECT_EQ(colliders->aliases, (std::map<std::string, std::string>{{"box", "BoxCollider"},
                                                                    {"capsule", "CapsuleCollider"},
                                                                    {"mesh", "MeshCollider"},
                                                                    {"sphere", "SphereCollider"}}));
  // These blocks hold a single component, so they have exactly one alias and its type is fixed by
  // the block's key.
  for (const auto& [key, type] : std::map<std::string, std::string>{
           {"rigidbody", "RigidBody"},
           {"characterMover", "CharacterMover"},
           {"hingeJoint", "HingeJoint"}}) {
    const engine::BlockType* block = registry.findBlock(key);
    ASSERT_NE(block, nullptr) << key;
    EXPECT_FALSE(block->list);
    // ASSERT, since the next line reads the first alias and would be undefined on an empty map.
    ASSERT_EQ(block->aliases.size(), 1u);
    EXPECT_EQ(block->aliases.begin()->second, type);
    // The block stores only the type's name, so this makes sure the name leads to a registered
    // type.
    EXPECT_NE(registry.find(type), nullptr);
  }
}

// Outside the test so that the sink lambda, which captures nothing, can write to it. It must be
// cleared before use, because it outlives a test.
std::vector<std::string> logged;

TEST(PhysicsRegistry, ABadColliderMadeInCodeIsLeftOutWithALogLine) {
  logged.clear();
  // In place before the scene exists, so the line is caught when the collider awakes.
  engine::setLogSink([](std::string_view line) { logged.emplace_back(line); });
  physics_test::PhysicsScene s;
  // Made in code, the box does not pass through the field reader used above, so the zero height
  // has to be caught when the component enters the world.
  engine::SceneObject& o = s.box("flat crate", {0, 0, 0}, {1, 0, 1});
  // Reset straight after the build and before the checks, so a failing ASSERT cannot leave the
  // sink installed. No step has run, so the line must come from the build itself.
  engine::setLogSink(nullptr);
  // The component stays on its object and can still be asked; it is only kept out of the physics
  // world.
  EXPECT_FALSE(o.getComponent<engine::BoxCollider>()->inWorld());
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("\"flat crate\""), std::string::npos) << logged[0];
  EXPECT_NE(logged[0].find("size"), std::string::npos) << logged[0];
  // Goes straight down through the crate's place, confirming that no flat shape was added after
  // all.
  EXPECT_FALSE(s.world->raycast({0, 5, 0}, {0, -1, 0}).has_value());
}

}  // namespace
