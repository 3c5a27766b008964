/*
 * Writes small scene and template files to a content folder, runs engine::checkContent or
 * engine::unwiredTypes over them and looks at the problems they return. A Checker keeps the folder
 * and the type registry that one test works on, so the files have to be written before the check
 * is called. Returned errors are mostly joined into one text, so that place and message can be
 * searched for together and a failed search can print everything.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/ContentCheck.h"
#include "tests/engine/SceneFileFixture.h"
#include "tests/support/LogCapture.h"

using scene_fixture::joined;

namespace {

struct Checker {
  Checker() { scene_fixture::registerTestTypes(registry); }
  // The result holds pointers to the registry and to the caller's unset list, so both must outlive
  // its use. With unset left null, missing required references come back among the errors; with a
  // list they go there instead.
  engine::ContentCheckSetup setup(std::vector<engine::SceneError>* unset = nullptr) {
    return {&registry, content.root(),
            [](engine::Engine& e) {
              // Makes a sound for whatever name is asked, so a sound reference in the test content
              // cannot fail to load.
              e.assets().setLoader("sound", [](std::string_view name, std::string&) {
                return std::make_unique<scene_fixture::TestSound>(std::string(name));
              });
            },
            unset};
  }
  // An empty scenes list means the scenes of the build list.
  std::vector<engine::SceneError> check(const std::vector<engine::SceneToCheck>& scenes = {},
                                        std::vector<engine::SceneError>* unset = nullptr) {
    return engine::checkContent(setup(unset), scenes);
  }
  testing_support::ContentFolder content;
  engine::ComponentRegistry registry;
};

// The Mover's target is its own object, so the required reference is met and just the lookups of
// Player and golv stay open.
const char* kMoverScene =
    R"({"objects": [{"name": "Brekka", "components": [{"type": "Mover", "fields": {"target": "Brekka"}}]}]})";

}  // namespace

TEST(ContentCheck, ReportsNamesAndTagsThatNoSceneProvides) {
  Checker checker;
  checker.content.buildList({"Scene"});
  checker.content.scene("Scene", kMoverScene);
  auto errors = checker.check();
  std::string all = joined(errors);
  ASSERT_EQ(errors.size(), 2u) << all;
  EXPECT_NE(all.find("Scene.json: Brekka: Mover looks up object \"Player\", which no scene or template provides"),
            std::string::npos) << all;
  EXPECT_NE(all.find("Mover looks up tag \"golv\""), std::string::npos) << all;
}

TEST(ContentCheck, AnySceneOrTemplateMayProvideThem) {
  Checker checker;
  checker.content.buildList({"Menu", "Scene"});
  // An inactive object in another scene is enough to provide the name; the tag comes from the
  // Floor template.
  checker.content.scene("Menu", R"({"objects": [{"name": "Player", "active": false}]})");
  checker.content.scene("Scene", R"({"objects": [{"name": "Brekka", "components": [{"type": "Mover",
      "fields": {"marker": "Floor", "target": "Brekka"}}]}]})");
  checker.content.templateFile("Floor", R"({"tag": "golv"})");
  EXPECT_EQ(joined(checker.check()), "");
}

// A required reference left out or null fails the check at its place in the scene or template
// file; optional ones (hinge, brain, waypoints) may stay unset.
TEST(ContentCheck, RequiredReferencesLeftUnsetAreReportedWhereTheyBelong) {
  Checker checker;
  checker.content.buildList({"Scene"});
  // Player and golv are provided here, so lookups add no errors. That leaves three: the Mover
  // without a target, the one with null, and Tail's in Rat.json. Rat's own Mover has its target
  // set.
  checker.content.scene("Scene", R"({"objects": [{"name": "Player", "tag": "golv"},
      {"name": "Brekka", "components": [{"type": "Mover", "fields": {"speed": 2}},
                                       {"type": "Mover", "fields": {"target": null, "marker": "Rat"}}]}]})");
  checker.content.templateFile("Rat", R"({"components": [{"type": "Mover", "fields": {"target": "Rat"}}],
      "children": [{"name": "Tail", "components": [{"type": "Mover"}]}]})");
  auto errors = checker.check();
  std::string all = joined(errors);
  ASSERT_EQ(errors.size(), 3u) << all;
  EXPECT_NE(all.find("Scene.json: objects[1].components[0].fields.target: Mover on \"Brekka\" needs \"target\" set to "
                     "the name or path of a scene object"),
            std::string::npos) << all;
  EXPECT_NE(all.find("Scene.json: objects[1].components[1].fields.target: Mover on \"Brekka\""), std::string::npos) << all;
  EXPECT_NE(all.find("Rat.json: children[0].components[0].fields.target: Mover on \"Tail\""), std::string::npos) << all;
  EXPECT_EQ(all.find("hinge"), std::string::npos) << all;

  // Given a list, the check moves the same three problems there, in the same order, and returns
  // none itself.
  std::vector<engine::SceneError> unset;
  EXPECT_EQ(joined(checker.check({}, &unset)), "") << "a test room may take them as warnings";
  EXPECT_EQ(joined(unset), all);
}

TEST(ContentCheck, BrokenScenesAreReportedWithTheLoadersMessages) {
  Checker checker;
  checker.content.buildList({"Scene", "Menu"});
  checker.content.scene("Scene", R"({"objects": [{"name": "Player", "tag": "golv", "components": [{"type": "Mover",
      "fields": {"speed": "fast"}}]}]})");
  // Cut off inside the array, so this file fails in parsing, while Scene.json parses and fails on
  // the type of a field. One run must report both.
  checker.content.scene("Menu", R"({"objects": [)");
  auto errors = checker.check();
  std::string all = joined(errors);
  EXPECT_NE(all.find("Scene.json: objects[0].components[0].fields.speed: expected a number"), std::string::npos) << all;
  EXPECT_NE(all.find("Menu.json: line 1"), std::string::npos) << all;
  EXPECT_EQ(joined(checker.check({{"Menu", {}}})).find("Scene.json"), std::string::npos) << "only the named scene";
}

// The checker returns every problem for its caller to print; the loads it runs do not log them
// as well, so each is printed once.
TEST(ContentCheck, EachProblemIsReturnedOnceAndNotLoggedToo) {
  Checker checker;
  checker.content.buildList({"Scene"});
  checker.content.scene("Scene", R"({"objects": [{"name": "a", "layer": 99}, {"name": "Player", "tag": "golv"}]})");
  // Capturing starts before the check, so whatever its loads might log is caught.
  testing_support::LogCapture log;
  auto errors = checker.check();
  ASSERT_EQ(errors.size(), 1u) << joined(errors);
  EXPECT_EQ(errors[0].path, "objects[0].layer");
  EXPECT_THAT(log.lines(), ::testing::IsEmpty());
}

// A scene given by its file needs no build list, nor a place in one; its templates come from
// the content folder all the same.
TEST(ContentCheck, ASceneFileIsCheckedWithoutABuildList) {
  Checker checker;
  checker.content.templateFile("Floor", R"({"tag": "golv"})");
  checker.content.write("scenes/Loose.json", R"({"objects": [{"name": "Player", "components": [{"type": "Mover",
      "fields": {"marker": "Floor", "target": "Player"}}]}]})");
  checker.content.write("scenes/Broken.json", R"({"objects": [{"name": "a", "components": [{"type": "Mover",
      "fields": {"marker": "Gone"}}]}]})");
  const auto scenes = checker.content.root() / "scenes";
  // An empty name with a path selects a scene by its file. No build list was written, yet the
  // Floor template is found and its tag answers the Mover's lookup.
  EXPECT_EQ(joined(checker.check({{"", scenes / "Loose.json"}})), "");
  std::string broken = joined(checker.check({{"", scenes / "Broken.json"}}));
  EXPECT_NE(broken.find("Broken.json: objects[0].components[0].fields.marker: no template named \"Gone\""),
            std::string::npos) << broken;
  std::string missing = joined(checker.check({{"", scenes / "None.json"}}));
  EXPECT_NE(missing.find("None.json: does not exist"), std::string::npos) << missing;
}

// Types used only in children, in a template placed inside a template, through a block, or in
// a template file no scene places all count as used.
TEST(ContentCheck, UnwiredTypesAreTheRegisteredOnesNoSceneOrTemplateUses) {
  Checker checker;
  checker.content.buildList({"Scene"});
  checker.content.scene("Scene", R"({"objects": [{"name": "House", "children": [{"name": "Player", "tag": "golv",
      "components": [{"type": "Mover"}]}, {"template": "Room"}]}]})");
  checker.content.templateFile("Room", R"({"children": [{"template": "Ball"}]})");
  checker.content.templateFile("Ball", R"({"colliders": [{"type": "ball", "radius": 1}]})");
  checker.content.templateFile("Spare", R"({"brain": {"pace": 2}})");
  std::vector<engine::SceneError> errors;
  // Mover is used in a child, the ball collider through Room and Ball, and the brain block in
  // Spare, which no scene places, so TestBox is left over. The errors are checked as well, since a
  // file that failed to load could make its types look unused.
  EXPECT_EQ(engine::unwiredTypes(checker.setup(), errors), (std::vector<std::string>{"TestBox"}));
  EXPECT_EQ(joined(errors), "");
}
