/*
 * Feeds broken scene files, build lists and part files to the scene loader and checks how each is
 * refused. Tables hold the broken text with the messages expected, and a loop runs each entry in a
 * new engine. In the scene and part tests a good "Menu" scene is loaded first, because a refused
 * load must leave the running scene in place. Errors are matched by fragments of their text, which
 * name the file, the path inside the JSON and what was expected there.
 */
#include <gtest/gtest.h>

#include "tests/engine/SceneFileFixture.h"

using scene_fixture::joined;
using scene_fixture::Loaded;

namespace {

// Objects `depth` deep in children, each named "a", around `leaf`.
std::string deepChildren(int depth, const std::string& leaf = R"({"name": "leaf"})") {
  // Each step opens an object and an array, so the JSON nests two levels deeper per step: depth
  // 50000 gives about 100000 levels. The second loop closes them in the opposite order.
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"name": "a", "children": [)";
  text += leaf;
  for (int i = 0; i < depth; ++i) text += "]}";
  return text;
}

// A scene placing template T0, which places T1, and so on: flat JSON, deep objects.
std::string templateChain(int length) {
  // For length 2 the templates are T0 placing T1, T1 placing T2, and T2. The text stays a few
  // levels deep however long the chain, so only a limit on the objects themselves can stop it.
  std::string text = R"({"objects": [{"template": "T0"}], "templates": [)";
  for (int i = 0; i < length; ++i) {
    text += R"({"name": "T)" + std::to_string(i) + R"(", "template": "T)" + std::to_string(i + 1) + R"("}, )";
  }
  // The last template places nothing and has no comma after it, so the chain ends and the JSON
  // stays valid.
  return text + R"({"name": "T)" + std::to_string(length) + R"("}]})";
}

// Has to stand above the table: globals of one source file are set up in order, and the table
// copies this string while it is built.
const std::string kTooDeep = "arrays and objects nest deeper than 256 levels";

// The label shows up in failure messages. The number of fragments counts too: it has to equal the
// number of errors the scene gives.
struct Malformed {
  const char* what;
  std::string scene;
  std::vector<std::string> expected;  // "path: message" fragments, every one must appear
};

// Most entries hold one fault, some several, to show that loading reports them together and not
// just the first. The unclosed array in the first is 28 characters long, so the error falls at
// column 29, just past the end. The number with 400 fives is too large even for a double. The deep
// entries must come back as errors and not exhaust the stack; the template chain is flat JSON, so
// the limit of 128 object levels catches it, not the 256 levels of the text.
const Malformed kCases[] = {
    {"not JSON", R"({"objects": [ {"name": "a"} )", {"line 1, column 29: not valid JSON"}},
    {"number beyond any type", R"({"objects": [{"name": "a", "layer": 1)" + std::string(400, '5') + "}]}",
     {"not valid JSON: number overflow"}},
    {"no objects", R"({"things": []})", {"objects: expected a scene object with an \"objects\" array"}},
    {"unknown top-level key", R"({"objects": [], "lights": 3})", {"lights: unknown key \"lights\""}},
    {"object without a name", R"({"objects": [{"tag": "x"}]})", {"objects[0].name: expected the object's name"}},
    {"unknown object key", R"({"objects": [{"name": "a", "wheels": 4}]})",
     {"objects[0].wheels: unknown key \"wheels\""}},
    {"layer out of range", R"({"objects": [{"name": "a", "layer": 32}]})",
     {"objects[0].layer: expected a layer from 0 to 31"}},
    {"bad transform", R"({"objects": [{"name": "a", "transform": {"position": [1, 2], "spin": 1}}]})",
     {"objects[0].transform.position: expected an array of 3 numbers",
      "objects[0].transform.spin: unknown key \"spin\""}},
    {"unknown type", R"({"objects": [{"name": "a", "components": [{"type": "Nope"}]}]})",
     {"objects[0].components[0].type: unknown component type \"Nope\""}},
    {"unknown field", R"({"objects": [{"name": "a", "components": [{"type": "Mover", "fields": {"sped": 1}}]}]})",
     {"objects[0].components[0].fields.sped: unknown field \"sped\" of Mover"}},
    {"wrong kinds",
     R"({"objects": [{"name": "a", "components": [{"type": "Mover", "fields":
         {"speed": "fast", "count": 1.5, "flag": 1, "label": 3, "tint": [2, 0, 0, 1], "waypoints": "a"}}]}]})",
     {"fields.speed: expected a number", "fields.count: expected a whole number",
      "fields.flag: expected true or false", "fields.label: expected a string",
      "fields.tint: expected a colour", "fields.waypoints: expected an array of"}},
    {"missing and ambiguous references",
     R"({"objects": [{"name": "Twin"}, {"name": "Twin"}, {"name": "Plain"},
        {"name": "a", "components": [{"type": "Mover", "fields":
         {"target": "Ghost", "hinge": "Twin", "brain": "Plain", "waypoints": ["Plain", "Plain/x"]}}]}]})",
     {"objects[3].components[0].fields.target: no object named \"Ghost\"",
      "fields.hinge: ambiguous: 2 objects are named \"Twin\"",
      "fields.brain: object \"Plain\" has no Brain", "fields.waypoints[1]: no object at path \"Plain/x\""}},
    {"reference of the wrong kind",
     R"({"objects": [{"name": "a", "components": [{"type": "Mover", "fields": {"target": 7}}]}]})",
     {"fields.target: expected the name or path of a scene object, got a number"}},
    {"missing template and asset",
     R"({"objects": [{"name": "a", "components": [{"type": "Mover", "fields":
         {"marker": "Gone", "sound": "missing-creak"}}]}]})",
     {"fields.marker: no template named \"Gone\"", "fields.sound: no sound file \"missing-creak\""}},
    {"template name leaving the folder",
     R"({"objects": [{"name": "a", "components": [{"type": "Mover", "fields": {"marker": "../scenes/build"}}]}]})",
     {"fields.marker: \"../scenes/build\" is not a template name"}},
    {"block errors",
     R"({"objects": [{"name": "a", "colliders": [{"type": "box", "size": [1, 0, 1]}, {"type": "cone"},
        {"type": "ball", "radius": "big"}], "brain": {"pace": 2, "mood": 1}}]})",
     {"objects[0].colliders[0].size: expected a positive size",
      "objects[0].colliders[1].type: expected a \"type\" of ball, box",
      "objects[0].colliders[2].radius: expected a number",
      "objects[0].brain.mood: unknown field \"mood\" of Brain"}},
    {"errors deep in children",
     R"({"objects": [{"name": "house", "children": [{"name": "room"},
        {"name": "bed", "components": [{"type": "Mover", "fields": {"speed": null}}]}]}]})",
     {"objects[0].children[1].components[0].fields.speed: expected a number"}},
    {"template that contains itself",
     R"({"objects": [{"template": "Loop"}],
        "templates": [{"name": "Loop", "children": [{"template": "Loop"}]}]})",
     {"template \"Loop\" contains itself"}},
    {"broken scene template",
     R"({"objects": [{"name": "a", "components": [{"type": "Mover", "fields": {"marker": "Marker"}}]}],
        "templates": [{"name": "Marker", "components": [{"type": "Mover", "fields": {"speed": true}}]}]})",
     {"templates[0].components[0].fields.speed: expected a number"}},
    {"children nested far too deep", R"({"objects": [)" + deepChildren(50000) + "]}", {kTooDeep}},
    {"field value nested far too deep",
     R"({"objects": [{"name": "a", "components": [{"type": "Mover", "fields": {"label": )" +
         std::string(50000, '[') + std::string(50000, ']') + "}}]}]}",
     {kTooDeep}},
    {"scene template nested far too deep",
     R"({"objects": [{"template": "Deep"}], "templates": [{"name": "Deep", "children": [)" + deepChildren(50000) +
         "]}]}",
     {kTooDeep}},
    {"templates placed in one another far too deep", templateChain(50000),
     {"templates[127]: objects nest deeper than 128 levels (children and templates placed in one another)"}},
};

}  // namespace

TEST(SceneFileErrors, EachMalformedSceneIsRefusedWithFilePathAndExpectation) {
  for (const Malformed& c : kCases) {
    Loaded game;
    // Both scenes are listed, so the second is refused for its content and not for being absent
    // from the build list.
    game.scenes({{"Menu", R"({"objects": [{"name": "menu root"}]})"}, {"Scene", c.scene}});
    ASSERT_TRUE(game.loadNow("Menu").empty());
    auto errors = game.loadNow("Scene");
    std::string all = joined(errors);
    // Comparing the count catches extra errors, which the search for fragments alone would let
    // through.
    EXPECT_EQ(errors.size(), c.expected.size()) << c.what << ":\n" << all;
    for (const std::string& fragment : c.expected) {
      EXPECT_NE(all.find(fragment), std::string::npos) << c.what << ": missing \"" << fragment << "\" in\n" << all;
    }
    // Errors found inside a template of the scene still have to name the scene's file.
    for (const auto& e : errors) EXPECT_NE(e.file.find("Scene.json"), std::string::npos) << e.text();
    EXPECT_EQ(game.manager->activeScene(), "Menu") << c.what << ": the running scene stays";
    // The name of the active scene could stay while its objects were gone, so an object of the
    // menu is looked up as well.
    EXPECT_NE(game.find("menu root"), nullptr) << c.what;
  }
}

TEST(SceneFileErrors, ScenesOutsideTheBuildListAreRefused) {
  Loaded game;
  game.scenes({{"Menu", R"({"objects": [{"name": "menu root"}]})"}});
  // Writes the scene's file without listing it, so the file exists and the list alone is the
  // reason for refusal.
  game.content.scene("Secret", R"({"objects": []})");
  ASSERT_TRUE(game.loadNow("Menu").empty());

  game.manager->loadScene("Secret");
  // With one scene listed, 0 is the only valid index: 5 is too high and -1 below is too low.
  game.manager->loadScene(5);
  game.manager->loadSceneInBackground(-1);
  // Gives the requests time to run; none of them may have replaced the menu by then.
  game.driver.frames(3);
  EXPECT_EQ(game.manager->activeScene(), "Menu");
  // The errors kept after the three requests must include the last one's.
  EXPECT_NE(joined(game.manager->lastErrors()).find("no scene at build index -1"), std::string::npos);
  auto errors = game.loadNow("Secret");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].message.find("\"Secret\" is not in the build list"), std::string::npos);
}

TEST(SceneFileErrors, ABrokenBuildListSaysWhatIsWrong) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {R"({"scenes": []})", "expected a non-empty array"},
      {R"({"scenes": ["Menu", "../etc"]})", "scenes[1]: expected a scene name"},
      {R"({"scenes": ["Menu",)", "not valid JSON"},
  };
  for (const Case& c : cases) {
    Loaded game;
    // Written as raw text in place of a list made by the fixture, which lets the file be
    // malformed.
    game.content.write("scenes/build.json", c.text);
    std::vector<engine::SceneError> errors;
    // A failed read has to both return false and fill in the errors.
    EXPECT_FALSE(game.manager->readBuildList(errors));
    EXPECT_NE(joined(errors).find(c.message), std::string::npos) << joined(errors);
  }
}

TEST(SceneFileErrors, BrokenPartFilesAreRefusedNamingTheFileTheyAreIn) {
  struct Case {
    const char* what;
    std::string parts;  // the scene's "parts" value
    std::string file;   // the file the message names
    // Searched for in the error's full text, which covers the file and path as well as the
    // message; the entry for a missing file relies on that.
    std::string message;
  };
  // A fault in the list itself is blamed on the scene, with its place in "parts"; a fault inside a
  // part is blamed on that part's file.
  const Case cases[] = {
      {"not a list", R"("house/Hall.json")", "Scene.json", "parts: expected an array of part files"},
      {"leaving the folder", R"(["../secret.json"])", "Scene.json", "parts[0]: expected the path of a .json file"},
      {"absolute", R"(["/etc/passwd.json"])", "Scene.json", "parts[0]: expected the path of a .json file"},
      {"not json", R"(["house/Hall.txt"])", "Scene.json", "parts[0]: expected the path of a .json file"},
      {"listed twice", R"(["house/Hall.json", "house/Hall.json"])", "Scene.json", "parts[1]: \"house/Hall.json\" is listed twice"},
      {"missing", R"(["house/Gone.json"])", "Gone.json", "Gone.json"},
      {"malformed", R"(["house/Broken.json"])", "Broken.json", "not valid JSON"},
      {"no objects", R"(["house/Empty.json"])", "Empty.json", "objects: expected a part file with an \"objects\" array"},
      {"unknown key", R"(["house/Extra.json"])", "Extra.json", "templates: unknown key \"templates\"; a part file has only objects"},
      {"bad field", R"(["house/BadField.json"])", "BadField.json", "objects[0].components[0].fields.speed: expected a number"},
      {"dangling reference", R"(["house/Dangling.json"])", "Dangling.json", "objects[0].components[0].fields.target: no object named \"Ghost\""},
  };
  for (const Case& c : cases) {
    Loaded game;
    // The whole set of part files is written for each case, but only those a case lists take part
    // in its load. Hall is the sound one, so listing it twice can fail only for the repeat.
    game.content.write("house/Hall.json", R"({"objects": [{"name": "Hall"}]})");
    game.content.write("house/Broken.json", R"({"objects": [)");
    game.content.write("house/Empty.json", R"({})");
    game.content.write("house/Extra.json", R"({"objects": [], "templates": []})");
    game.content.write("house/BadField.json", R"({"objects": [{"name": "a", "components": [{"type": "Mover", "fields": {"speed": "x"}}]}]})");
    game.content.write("house/Dangling.json", R"({"objects": [{"name": "a", "components": [{"type": "Mover", "fields": {"target": "Ghost"}}]}]})");
    // The parts value goes in as raw JSON, so a case can also supply something other than an
    // array. The scene has no objects of its own, which leaves the parts as the only source of
    // errors.
    game.scenes({{"Menu", R"({"objects": [{"name": "menu root"}]})"},
                 {"Scene", R"({"parts": )" + c.parts + R"(, "objects": []})"}});
    ASSERT_TRUE(game.loadNow("Menu").empty());
    auto errors = game.loadNow("Scene");
    // Unlike the table of scenes above, only the first error is compared, so it must exist before
    // it is read; further errors are allowed.
    ASSERT_FALSE(errors.empty()) << c.what;
    EXPECT_NE(errors[0].file.find(c.file), std::string::npos) << c.what << ": " << errors[0].text();
    EXPECT_NE(errors[0].text().find(c.message), std::string::npos) << c.what << ": " << joined(errors);
    EXPECT_EQ(game.manager->activeScene(), "Menu") << c.what << ": the running scene stays";
  }
}
