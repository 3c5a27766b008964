#include <gtest/gtest.h>

#include "engine/scene/ContentCheck.h"
#include "tests/engine/SceneFileFixture.h"

using scene_fixture::joined;

namespace {

struct Checker {
  Checker() { scene_fixture::registerTestTypes(registry); }
  std::vector<engine::SceneError> check(const std::vector<std::string>& scenes = {}) {
    engine::ContentCheckSetup setup{&registry, content.root(), [](engine::Engine& e) {
      e.assets().setLoader("sound", [](std::string_view name, std::string&) {
        return std::make_unique<scene_fixture::TestSound>(std::string(name));
      });
    }};
    return engine::checkContent(setup, scenes);
  }
  testing_support::ContentFolder content;
  engine::ComponentRegistry registry;
};

const char* kMoverScene = R"({"objects": [{"name": "Brekka", "components": [{"type": "Mover"}]}]})";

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
  checker.content.scene("Menu", R"({"objects": [{"name": "Player", "active": false}]})");
  checker.content.scene("Scene", R"({"objects": [{"name": "Brekka", "components": [{"type": "Mover",
      "fields": {"marker": "Floor"}}]}]})");
  checker.content.templateFile("Floor", R"({"tag": "golv"})");
  EXPECT_EQ(joined(checker.check()), "");
}

TEST(ContentCheck, BrokenScenesAreReportedWithTheLoadersMessages) {
  Checker checker;
  checker.content.buildList({"Scene", "Menu"});
  checker.content.scene("Scene", R"({"objects": [{"name": "Player", "tag": "golv", "components": [{"type": "Mover",
      "fields": {"speed": "fast"}}]}]})");
  checker.content.scene("Menu", R"({"objects": [)");
  auto errors = checker.check();
  std::string all = joined(errors);
  EXPECT_NE(all.find("Scene.json: objects[0].components[0].fields.speed: expected a number"), std::string::npos) << all;
  EXPECT_NE(all.find("Menu.json: line 1"), std::string::npos) << all;
  EXPECT_EQ(joined(checker.check({"Menu"})).find("Scene.json"), std::string::npos) << "only the named scene";
}
