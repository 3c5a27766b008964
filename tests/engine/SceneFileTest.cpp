/*
 * Loads scene, template and part files through the real scene manager and checks the objects that
 * come out. The tests write JSON into the fixture's folder, load it at once or across frames, and
 * then compare fields, references and lookups with the text. References get the closest attention:
 * they must resolve whatever the order of entries, stay inside a template's own copy where they
 * can, and reach across part files. Other tests cover scene switches, objects kept across loads,
 * and saving a scene and loading it back.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneSaver.h"
#include "tests/engine/SceneFileFixture.h"
#include "tests/support/LogCapture.h"

using engine::SceneObject;
using scene_fixture::Brain;
using scene_fixture::joined;
using scene_fixture::Loaded;
using scene_fixture::Mover;

namespace {

// Objects refer to each other before and after their own entry, by name and by path.
const char* kHouse = R"({
  // comments are allowed
  "objects": [
    {"name": "Brekka", "tag": "brekka", "layer": 9,
     "transform": {"position": [1, 0, 2], "rotation": [0, 90, 0], "scale": [1, 2, 1]},
     "components": [{"type": "Mover", "fields": {
        "speed": 3.5, "count": -2, "flag": true, "label": "old woman", "offset": [0, 1.5, 0],
        "tint": [1, 0.5, 0, 1], "target": "Player", "hinge": "House/Hall/Door", "brain": "Player",
        "marker": "TempNavObjects", "sound": "laugh", "waypoints": ["Nav2", "Nav1", "House"]}},
        {"type": "Brain", "enabled": false}]},
    {"name": "House", "children": [
      {"name": "Hall", "children": [{"name": "Door", "transform": {"position": [0, 0, 5]}}]},
      {"name": "Nav1", "active": false}, {"name": "Nav2"}]},
    {"name": "Player", "tag": "Player", "components": [{"type": "Brain", "fields": {"pace": 2}}],
     "colliders": [{"type": "box", "size": [1, 2, 1], "isTrigger": true}, {"type": "ball"}],
     "brain": {"pace": 4}}
  ],
  "templates": [
    {"name": "TempNavObjects", "tag": "noiseobject",
     "children": [{"name": "Glow"}],
     "components": [{"type": "Mover", "fields": {"target": "Glow", "brain": "Player"}}]}
  ]
})";

}  // namespace

// Brekka comes first in the file yet refers to Player, House and a template that all come later,
// so resolving while reading from top to bottom would fail here.
TEST(SceneFile, FieldsAndReferencesResolveWhateverTheOrder) {
  Loaded game;
  game.scenes({{"Scene", kHouse}});
  ASSERT_EQ(joined(game.loadNow("Scene")), "");
  SceneObject* brekka = game.find("Brekka");
  ASSERT_NE(brekka, nullptr);
  EXPECT_EQ(brekka->tag(), "brekka");
  EXPECT_EQ(brekka->layer(), 9);
  // The file gives rotation in degrees: 90 about y turns forward to +x. The comparison is by
  // distance because the trigonometry leaves small rounding errors.
  EXPECT_NEAR(glm::distance(brekka->transform().forward(), glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
  EXPECT_EQ(brekka->transform().localScale(), glm::vec3(1, 2, 1));

  Mover* mover = brekka->getComponent<Mover>();
  ASSERT_NE(mover, nullptr);
  EXPECT_FLOAT_EQ(mover->speed, 3.5f);
  EXPECT_EQ(mover->count, -2);
  EXPECT_TRUE(mover->flag);
  EXPECT_EQ(mover->label, "old woman");
  EXPECT_EQ(mover->offset, glm::vec3(0, 1.5f, 0));
  EXPECT_EQ(mover->tint, engine::Color(1, 0.5f, 0, 1));
  EXPECT_EQ(mover->target, game.find("Player"));
  // The field wants a transform while the text names an object by path, so the loader has to step
  // from the object to its transform.
  EXPECT_EQ(mover->hinge, &game.find("House/Hall/Door")->transform());
  // Player carries two Brain components, so the reference has to pick the same one that
  // getComponent returns.
  EXPECT_EQ(mover->brain, game.find("Player")->getComponent<Brain>());
  ASSERT_NE(mover->marker, nullptr);
  EXPECT_EQ(mover->marker->name(), "TempNavObjects");
  ASSERT_NE(mover->sound, nullptr);
  EXPECT_EQ(mover->sound->name(), "laugh");
  ASSERT_EQ(mover->waypoints.size(), 3u);
  // Waypoints keep the order of the JSON list, Nav2 before Nav1, not the order in which the
  // objects appear under House.
  EXPECT_EQ(mover->waypoints[0], game.find("Nav2"));
  EXPECT_EQ(mover->waypoints[1]->name(), "Nav1") << "inactive objects can be referenced";
  EXPECT_FALSE(mover->waypoints[1]->activeSelf());
  EXPECT_TRUE(mover->awokeSeeingTarget) << "references resolve before anything awakes";
  EXPECT_FALSE(brekka->getComponent<Brain>()->enabled());

  SceneObject* player = game.find("Player");
  auto boxes = player->getComponents<scene_fixture::TestBox>();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0]->isTrigger);
  // The "ball" entry gives no radius, so the value comes from the member initializer in TestBall.
  EXPECT_FLOAT_EQ(player->getComponent<scene_fixture::TestBall>()->radius, 0.5f) << "class default kept";
  // One Brain comes from "components" and the other from the "brain" block; the block adds a
  // component and does not change the existing one.
  EXPECT_EQ(player->getComponents<Brain>().size(), 2u);
}

// A required reference the file leaves unset is a warning, not an error: the scene loads and the
// log names the file, the JSON path and what belongs there, once per reference.
TEST(SceneFile, UnsetRequiredReferencesAreWarnedAboutAndTheSceneStillLoads) {
  Loaded game;
  game.scenes({{"Scene", R"({"objects": [{"name": "Brekka", "components": [
      {"type": "Mover", "fields": {"speed": 1}}, {"type": "Mover", "fields": {"target": "Brekka"}}]}]})"}});
  // Capturing starts just before the load, so the line count below covers the load and not the
  // setup.
  testing_support::LogCapture log;
  ASSERT_EQ(joined(game.loadNow("Scene")), "");
  ASSERT_NE(game.find("Brekka"), nullptr);
  // The first Mover lacks "target" and the second has it, so one line is expected. The unset
  // hinge, brain and waypoints are optional and add none.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("brekka: scene: warning: "), std::string::npos) << log.lines()[0];
  EXPECT_NE(log.lines()[0].find("Scene.json: objects[0].components[0].fields.target: Mover on \"Brekka\" needs "
                                "\"target\" set to the name or path of a scene object"),
            std::string::npos)
      << log.lines()[0];
  // The same gap is also kept as data, so code can read the JSON path without searching the log.
  ASSERT_EQ(game.manager->unsetReferences().size(), 1u);
  EXPECT_EQ(game.manager->unsetReferences()[0].path, "objects[0].components[0].fields.target");
}

// Makes two copies of one template, because with a single copy a reference that went to the wrong
// Glow could not be noticed.
TEST(SceneFile, TemplateCopiesAreCloneNamedAndResolveInsideThemselves) {
  Loaded game;
  game.scenes({{"Scene", kHouse}});
  ASSERT_EQ(joined(game.loadNow("Scene")), "");
  Mover* brekka = game.find("Brekka")->getComponent<Mover>();

  SceneObject& first = game.driver.scene().instantiate(*brekka->marker, {4, 0, 4}, glm::quat(1, 0, 0, 0));
  SceneObject& second = game.driver.scene().instantiate(*brekka->marker, {8, 0, 8}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(first.name(), "TempNavObjects(Clone)");
  EXPECT_EQ(first.tag(), "noiseobject");
  // Both copies carry the same name; the lookup is expected to give the one made first.
  EXPECT_EQ(game.find("TempNavObjects(Clone)"), &first);
  Mover* firstMover = first.getComponent<Mover>();
  Mover* secondMover = second.getComponent<Mover>();
  EXPECT_EQ(firstMover->target, first.findChild("Glow")) << "its own Glow, not another copy's";
  EXPECT_EQ(secondMover->target, second.findChild("Glow"));
  // The template has no object called Player inside it, so this name is looked up in the scene
  // instead.
  EXPECT_EQ(firstMover->brain, game.find("Player")->getComponent<Brain>()) << "scene objects by name";
  EXPECT_TRUE(firstMover->awokeSeeingTarget);
}

TEST(SceneFile, TemplateFilesNestAndPlaceInstancesWithOverrides) {
  Loaded game;
  // "Reading lamp/Bulb" crosses into the nested template: the first part is the name given where
  // Lamp is placed, the second is a child from Lamp's own file.
  game.content.templateFile("Bed", R"({
    "tag": "bed",
    "children": [{"name": "Pillow"}, {"template": "Lamp", "name": "Reading lamp",
                  "transform": {"position": [0, 1, 0]}}],
    "components": [{"type": "Mover", "fields": {"target": "Pillow", "hinge": "Reading lamp/Bulb"}}]
  })");
  // The "marker" field names the template it stands in. That is a reference and not a placement,
  // so building a Lamp does not build another inside it.
  game.content.templateFile("Lamp", R"({"children": [{"name": "Bulb"}],
    "components": [{"type": "Mover", "fields": {"target": "Bulb", "marker": "Lamp"}}]})");
  // Bed1 keeps the template's tag and sets a position, while Bed2 replaces the tag. Both contain a
  // Pillow, so Watcher has to give the path "Bed2/Pillow" to say which one it means.
  game.scenes({{"Scene", R"({"objects": [
      {"template": "Bed", "name": "Bed1", "transform": {"position": [3, 0, 0]}},
      {"template": "Bed", "name": "Bed2", "tag": "hidingBed"},
      {"name": "Watcher", "components": [{"type": "Mover", "fields": {"target": "Bed2/Pillow"}}]}]})"}});
  ASSERT_EQ(joined(game.loadNow("Scene")), "");

  SceneObject* bed1 = game.find("Bed1");
  SceneObject* bed2 = game.find("Bed2");
  ASSERT_NE(bed1, nullptr);
  ASSERT_NE(bed2, nullptr);
  EXPECT_EQ(bed1->tag(), "bed");
  EXPECT_EQ(bed2->tag(), "hidingBed") << "the placing entry overrides the template";
  EXPECT_EQ(bed1->transform().position(), glm::vec3(3, 0, 0));
  Mover* bedMover = bed1->getComponent<Mover>();
  EXPECT_EQ(bedMover->target, bed1->findChild("Pillow"));
  EXPECT_EQ(bedMover->hinge, &bed1->findChild("Reading lamp/Bulb")->transform());
  SceneObject* lamp = bed1->findChild("Reading lamp");
  // The nested lamp resolves "Bulb" from its own root, although the bed around it resolves names
  // from a different one.
  EXPECT_EQ(lamp->getComponent<Mover>()->target, lamp->findChild("Bulb"));
  EXPECT_EQ(game.find("Watcher")->getComponent<Mover>()->target, bed2->findChild("Pillow"));

  // A copy of a template file through a template field.
  const engine::Template* lampTemplate = lamp->getComponent<Mover>()->marker;
  SceneObject& copy = game.driver.scene().instantiate(*lampTemplate, {0, 0, 0}, glm::quat(1, 0, 0, 0));
  // The copy is named for the template file and not for "Reading lamp", the placed object whose
  // field led to it.
  EXPECT_EQ(copy.name(), "Lamp(Clone)");
  EXPECT_EQ(copy.getComponent<Mover>()->target, copy.findChild("Bulb"));
}

// NightLamp's root is itself a placement of Lamp, so the tag and the Bulb come from Lamp, the
// layer from NightLamp, and the name from the outermost template unless the scene entry sets one.
TEST(SceneFile, ATemplateWhoseRootPlacesAnotherTemplateKeepsItsOwnName) {
  Loaded game;
  game.content.templateFile("Lamp", R"({"tag": "lamp", "children": [{"name": "Bulb"}]})");
  game.content.templateFile("NightLamp", R"({"template": "Lamp", "layer": 3})");
  game.scenes({{"Scene", R"({"objects": [{"template": "NightLamp"}, {"template": "NightLamp", "name": "Spare"}]})"}});
  ASSERT_EQ(joined(game.loadNow("Scene")), "");
  SceneObject* lamp = game.find("NightLamp");
  ASSERT_NE(lamp, nullptr) << "named for the template placed, not the one inside it";
  EXPECT_EQ(game.find("Lamp"), nullptr);
  EXPECT_EQ(lamp->tag(), "lamp");
  EXPECT_EQ(lamp->layer(), 3);
  EXPECT_NE(lamp->findChild("Bulb"), nullptr);
  EXPECT_NE(game.find("Spare"), nullptr) << "the placing entry's name still wins";
}

// Covers the queued load: the request is made between two steps, and the old scene must still be
// whole until the second step ends.
TEST(SceneFile, ALoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsSurvivors) {
  Loaded game;
  game.scenes({{"Menu", R"({"objects": [
      {"name": "BetweenScenesValues", "keepAcrossLoads": true, "components": [{"type": "Brain"}]},
      {"name": "Play button"}]})"},
               {"Scene", R"({"objects": [{"name": "Bed"}]})"}});
  ASSERT_EQ(joined(game.loadNow("Menu")), "");
  SceneObject* keeper = game.find("BetweenScenesValues");
  Brain* brain = keeper->getComponent<Brain>();
  int loaded = 0;
  // Registered after Menu has loaded, and it counts loads of "Scene" alone, so the expected total
  // is exactly one.
  game.manager->onSceneLoaded([&loaded](const std::string& name) { loaded += name == "Scene"; });
  game.driver.step();

  game.manager->loadScene(game.manager->buildIndex("Scene"));
  EXPECT_NE(game.find("Play button"), nullptr) << "nothing changes before the end of the frame";
  game.driver.step();
  EXPECT_EQ(game.find("Play button"), nullptr);
  EXPECT_NE(game.find("Bed"), nullptr);
  // Compares pointers, so an object rebuilt under the same name would not pass. The brain pointer
  // taken earlier stays usable for the same reason.
  EXPECT_EQ(game.find("BetweenScenesValues"), keeper);
  EXPECT_EQ(game.manager->activeScene(), "Scene");
  EXPECT_EQ(game.manager->activeSceneIndex(), 1);
  EXPECT_EQ(loaded, 1);
  // The count is read after the switch, so the two frames below measure updates in the new scene.
  int before = brain->updates;
  game.driver.frames(2);
  EXPECT_EQ(brain->updates, before + 2) << "the survivor keeps running";
}

TEST(SceneFile, ABackgroundLoadKeepsTheOldSceneRunningUntilTheSwitch) {
  Loaded game;
  std::string big = R"({"objects": [)";
  // Writes a comma before every entry except the first, giving Room0 to Room39 with a Brain on
  // each.
  for (int i = 0; i < 40; ++i) big += std::string(i ? "," : "") + R"({"name": "Room)" + std::to_string(i) + R"(", "components": [{"type": "Brain"}]})";
  big += "]}";
  game.scenes({{"Menu", R"({"objects": [{"name": "Menu root", "components": [{"type": "Brain"}]}]})"},
               {"Scene", big}});
  ASSERT_EQ(joined(game.loadNow("Menu")), "");
  Brain* menuBrain = game.find("Menu root")->getComponent<Brain>();
  game.manager->setObjectsPerFrame(10);

  game.manager->loadSceneInBackground("Scene");
  int frames = 0;
  float lastProgress = 0;
  // The file is read on a worker thread; frames go on until it is in, however long that takes.
  while (game.manager->loading() && frames < 10000000) {
    game.driver.step();
    ++frames;
    // The switch may happen inside the step just taken. After it Room0 can be found and menuBrain
    // belongs to the replaced scene, so the checks below must not run.
    if (!game.manager->loading()) break;
    EXPECT_EQ(game.find("Room0"), nullptr) << "staged objects stay out of lookups";
    EXPECT_GE(game.manager->progress(), lastProgress);
    lastProgress = game.manager->progress();
    // The direct load of Menu ran no frames, so the update count and the frame count start level
    // at zero.
    EXPECT_EQ(menuBrain->updates, frames) << "the old scene keeps updating";
  }
  EXPECT_GE(frames, 4) << "40 objects at 10 per frame take several frames";
  EXPECT_EQ(game.manager->activeScene(), "Scene");
  EXPECT_EQ(game.find("Menu root"), nullptr);
  ASSERT_NE(game.find("Room39"), nullptr);
  game.driver.step();
  // The rooms come alive at the end of the switching frame without having updated, so one more
  // step brings the count to 1.
  EXPECT_EQ(game.find("Room39")->getComponent<Brain>()->updates, 1);
}

// Saves the loaded scene, loads that text under another name and saves again; equal JSON means the
// first save lost nothing that the second could still see.
TEST(SceneFile, SavingAndReloadingGivesAnEqualScene) {
  Loaded game;
  // "Saved" starts as an empty object so that its name is in the build list; its real text is
  // written later, after the list has been read.
  game.scenes({{"Scene", kHouse}, {"Saved", "{}"}});
  ASSERT_EQ(joined(game.loadNow("Scene")), "");
  // The last two arguments make the parser throw on errors and skip comments, which the house text
  // contains. The templates are handed to both saves, as they are not objects in the scene.
  engine::Json templates = engine::Json::parse(kHouse, nullptr, true, true)["templates"];
  engine::Json first = engine::saveScene(game.driver.scene(), game.registry, templates);

  game.content.scene("Saved", first.dump(2));
  ASSERT_EQ(joined(game.loadNow("Saved")), "");
  engine::Json second = engine::saveScene(game.driver.scene(), game.registry, templates);
  EXPECT_EQ(first, second) << first.dump(2) << "\n---\n" << second.dump(2);
  // A value dropped by saving would be missing from both texts and still compare equal, so a
  // reference and a disabled component are checked on the live objects as well.
  Mover* mover = game.find("Brekka")->getComponent<Mover>();
  EXPECT_EQ(mover->hinge, &game.find("House/Hall/Door")->transform());
  EXPECT_FALSE(game.find("Brekka")->getComponent<Brain>()->enabled());
}

TEST(SceneFile, PartFilesShareTheScenesNamesAndBuildInTheBackgroundToo) {
  // Both ways of loading must give the same references, so each pass starts with a fresh engine
  // and folder.
  for (bool background : {false, true}) {
    Loaded game;
    // Hall comes from the first part but points at Kitchen's Stove in the second, so names cannot
    // be resolved one part at a time.
    game.content.write("house/Hall.json", R"({"objects": [
        {"name": "Hall", "children": [{"name": "Door"}],
         "components": [{"type": "Mover", "fields": {"target": "Kitchen/Stove", "marker": "Lamp"}}]}]})");
    game.content.write("house/cellar/Kitchen.json", R"({"objects": [{"name": "Kitchen", "children": [{"name": "Stove"}]},
        {"template": "Lamp", "name": "KitchenLamp"}]})");
    // Door is not inside Lamp, so the copy placed in the Kitchen part has to find it through the
    // scene's names.
    game.content.templateFile("Lamp", R"({"components": [{"type": "Mover", "fields": {"target": "Hall/Door"}}]})");
    game.scenes({{"Menu", R"({"objects": []})"},
                 {"Scene", R"({"parts": ["house/Hall.json", "house/cellar/Kitchen.json"], "objects": [
                   {"name": "Brekka", "components": [{"type": "Mover", "fields": {"target": "Hall/Door"}}]}]})"}});
    if (background) {
      // One object per frame spreads the build as thinly as possible, so objects that refer to
      // each other are made in different frames.
      game.manager->setObjectsPerFrame(1);
      game.manager->loadSceneInBackground("Scene");
      // The files are read on a worker thread; frames go on until they are in.
      for (int i = 0; i < 10000000 && game.manager->loading(); ++i) game.driver.step();
      // A background load does not return its errors to the caller, so they are read from the
      // manager once loading has ended.
      ASSERT_EQ(joined(game.manager->lastErrors()), "");
      ASSERT_EQ(game.manager->activeScene(), "Scene");
    } else {
      ASSERT_EQ(joined(game.loadNow("Scene")), "");
    }
    SceneObject* door = game.find("Hall")->findChild("Door");
    EXPECT_EQ(game.find("Brekka")->getComponent<Mover>()->target, door) << "the scene sees into its parts";
    EXPECT_EQ(game.find("Hall")->getComponent<Mover>()->target, game.find("Kitchen")->findChild("Stove"))
        << "one part sees into another";
    EXPECT_EQ(game.find("KitchenLamp")->getComponent<Mover>()->target, door) << "a template placed in a part too";
  }
}
