/*
 * Checks how animation clips get from JSON into the engine, at three levels: parseClip on one
 * clip, addClips and clipFileLoader filling an AssetLibrary, and whole scene files whose objects
 * name their clips and states. Problems are collected as SceneError entries holding the file, the
 * path inside the JSON and a message, so a single pass can report several, and a clip with any
 * problem is not returned. The tables of bad input each hold one fault per row and expect exactly
 * one error, which also shows that a fault causes no follow-on reports.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationStateMachine.h"
#include "engine/anim/AnimationTypes.h"
#include "engine/anim/ClipParser.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Math.h"
#include "tests/engine/SceneFileFixture.h"

using engine::AnimationClip;
using engine::Json;
using engine::SceneError;
using scene_fixture::joined;

namespace {

// Parses the text as if it were the first entry of a clip list in House.json, which is why the
// error paths expected below start with "clips[0]". New problems are added to `errors` and the
// result is null if the clip is refused.
std::unique_ptr<AnimationClip> parse(const std::string& text, std::vector<SceneError>& errors) {
  return engine::parseClip(Json::parse(text), "House.json", "clips[0]", errors);
}

}  // namespace

TEST(AnimClipFile, ReadsAWholeClip) {
  std::vector<SceneError> errors;
  // The two rotation tracks use the two key forms, told apart by their length: four numbers are a
  // time and Euler degrees, five are a time and a quaternion. (0, 0.7071068, 0, 0.7071068) is a
  // turn of 90 degrees about y, as both parts are the sine and cosine of 45.
  auto clip = parse(R"({"name": "doorOpen", "length": 2, "wrap": "hold", "speed": -1.5,
    "tracks": [
      {"path": "Hinge", "property": "rotation", "keys": [[0, 0, 0, 0], [2, 0, 90, 0]]},
      {"path": "Hinge/Knob", "property": "rotation", "keys": [[0, 0, 0, 0, 1], [1, 0, 0.7071068, 0, 0.7071068]]},
      {"property": "position", "keys": [[0, 1, 2, 3]]},
      {"path": "", "property": "scale", "keys": [[0, 1, 1, 1], [0.5, 2, 2, 2]]}],
    "events": [{"time": 1.5, "operation": "slam"}, {"time": 0.25, "operation": "creak"}]})", errors);
  ASSERT_TRUE(clip) << joined(errors);
  EXPECT_EQ(clip->name(), "doorOpen");
  EXPECT_EQ(clip->kind(), "clip");
  EXPECT_FLOAT_EQ(clip->length(), 2.0f);
  EXPECT_EQ(clip->wrap(), engine::WrapMode::Hold);
  EXPECT_FLOAT_EQ(clip->speed(), -1.5f);
  ASSERT_EQ(clip->tracks().size(), 4u);
  const auto& hinge = clip->tracks()[0];
  EXPECT_EQ(hinge.path(), "Hinge");
  // Time 1 lies halfway between the keys at 0 and 2, so a turn from 0 to 90 degrees must stand at
  // 45.
  EXPECT_NEAR(engine::angleBetween(hinge.sampleRotation(1.0f), engine::fromEuler({0, 45, 0})), 0.0f, 1e-3f)
      << "Euler keys, slerped";
  EXPECT_NEAR(engine::angleBetween(clip->tracks()[1].sampleRotation(2.0f), engine::fromEuler({0, 90, 0})), 0.0f, 1e-3f)
      << "quaternion keys [x, y, z, w]; after the last key the last holds";
  EXPECT_EQ(clip->tracks()[2].path(), "") << "no path is the object itself";
  // With a single key there is nothing to blend towards, so its value holds at any time, here at 1
  // s.
  EXPECT_EQ(clip->tracks()[2].sampleVector(1.0f), glm::vec3(1, 2, 3));
  // 0.25 is halfway to the key at 0.5, so the scale between 1 and 2 is 1.5 on each axis.
  EXPECT_EQ(clip->tracks()[3].sampleVector(0.25f), glm::vec3(1.5f));
  ASSERT_EQ(clip->events().size(), 2u);
  EXPECT_EQ(clip->events()[0].operation, "creak") << "events in time order";
  EXPECT_EQ(clip->events()[1].operation, "slam");

  // A clip needs no more than a name and a length. Tracks and events may be left out, wrap falls
  // back to Once and speed to 1.
  auto plain = parse(R"({"name": "blink", "length": 0.2})", errors);
  ASSERT_TRUE(plain) << joined(errors);
  EXPECT_EQ(plain->wrap(), engine::WrapMode::Once);
  EXPECT_FLOAT_EQ(plain->speed(), 1.0f);
}

TEST(AnimClipFile, MalformedClipsAreRefusedWithThePlaceAndWhatWasExpected) {
  // An unfinished piece of JSON that stops right before the key list. Each row that uses it adds
  // the list and then the closing brackets of the track, the track array and the clip.
  const char* kTrack = R"("tracks": [{"path": "Hinge", "property": "position", "keys": )";
  // `path` must match the error's path exactly, while `message` is a part that has to occur
  // somewhere in the text, so wording around it may change freely.
  struct Case {
    std::string text;
    std::string path;
    std::string message;
  } cases[] = {
      {R"([1, 2])", "clips[0]", "expected a clip"},
      {R"({"length": 1})", "clips[0].name", "name as a non-empty string"},
      {R"({"name": "", "length": 1})", "clips[0].name", "non-empty"},
      {R"({"name": "a", "length": 0})", "clips[0].length", "above 0"},
      {R"({"name": "a", "length": "long"})", "clips[0].length", "above 0"},
      {R"({"name": "a"})", "clips[0].length", "length in seconds"},
      {R"({"name": "a", "length": 1, "wrap": "pingpong"})", "clips[0].wrap", R"("once", "loop" or "hold")"},
      {R"({"name": "a", "length": 1, "speed": "fast"})", "clips[0].speed", "speed as a number"},
      {R"({"name": "a", "length": 1, "looping": true})", "clips[0].looping", "unknown key"},
      {R"({"name": "a", "length": 1, "tracks": {}})", "clips[0].tracks", "array of tracks"},
      {R"({"name": "a", "length": 1, "tracks": [7]})", "clips[0].tracks[0]", "expected a track"},
      {R"({"name": "a", "length": 1, "tracks": [{"property": "colour", "keys": [[0, 1, 1, 1]]}]})",
       "clips[0].tracks[0].property", R"("position", "rotation" or "scale")"},
      {R"({"name": "a", "length": 1, "tracks": [{"path": "/Hinge", "property": "scale", "keys": [[0, 1, 1, 1]]}]})",
       "clips[0].tracks[0].path", "child names"},
      {R"({"name": "a", "length": 1, "tracks": [{"property": "scale", "keys": [[0, 1, 1, 1]], "ease": 1}]})",
       "clips[0].tracks[0].ease", "unknown key"},
      {std::string(R"({"name": "a", "length": 1, )") + kTrack + "[]}]}", "clips[0].tracks[0].keys", "at least one key"},
      {std::string(R"({"name": "a", "length": 1, )") + kTrack + "[[0, 0, 0, 0], [1, 2, 3]]}]}",
       "clips[0].tracks[0].keys[1]", "[time, x, y, z]"},
      {std::string(R"({"name": "a", "length": 1, )") + kTrack + R"([[0, 0, "up", 0]]}]})",
       "clips[0].tracks[0].keys[0]", "[time, x, y, z]"},
      {std::string(R"({"name": "a", "length": 1, )") + kTrack + "[[0, 0, 0, 0], [1.5, 1, 1, 1]]}]}",
       "clips[0].tracks[0].keys[1]", "past the clip's length"},
      {std::string(R"({"name": "a", "length": 1, )") + kTrack + "[[0, 0, 0, 0], [0.5, 1, 1, 1], [0.5, 2, 2, 2]]}]}",
       "clips[0].tracks[0].keys[2]", "must increase"},
      {std::string(R"({"name": "a", "length": 1, )") + kTrack + "[[-0.1, 0, 0, 0]]}]}",
       "clips[0].tracks[0].keys[0]", "0 or more"},
      {R"({"name": "a", "length": 1, "tracks": [{"property": "rotation", "keys": [[0, 1, 2, 3, 4, 5]]}]})",
       "clips[0].tracks[0].keys[0]", "[time, x, y, z, w] as a quaternion"},
      {R"({"name": "a", "length": 1, "tracks": [{"property": "rotation", "keys": [[0, 0, 0, 0, 0]]}]})",
       "clips[0].tracks[0].keys[0]", "non-zero length"},
      {R"({"name": "a", "length": 1, "tracks": [{"path": "Lid", "property": "scale", "keys": [[0, 1, 1, 1]]},
                                                {"path": "Lid", "property": "scale", "keys": [[1, 2, 2, 2]]}]})",
       "clips[0].tracks[1]", "a second \"scale\" track for \"Lid\""},
      {R"({"name": "a", "length": 1, "events": {"time": 0}})", "clips[0].events", "array of events"},
      {R"({"name": "a", "length": 1, "events": [{"time": 0.5}]})", "clips[0].events[0].operation", "non-empty string"},
      {R"({"name": "a", "length": 1, "events": [{"operation": "step"}]})", "clips[0].events[0].time", "time in seconds"},
      {R"({"name": "a", "length": 1, "events": [{"time": -1, "operation": "step"}]})", "clips[0].events[0].time", "0 or more"},
      {R"({"name": "a", "length": 1, "events": [{"time": 2, "operation": "step"}]})", "clips[0].events[0].time",
       "past the clip's length"},
      {R"({"name": "a", "length": 1, "events": [{"time": 1, "operation": "step", "arg": 3}]})",
       "clips[0].events[0].arg", "unknown key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<SceneError> errors;
    // Even an unknown key on an otherwise good clip gives null: a misspelled setting is refused
    // and not silently ignored.
    EXPECT_EQ(parse(c.text, errors), nullptr);
    // A count of exactly one keeps a fault from being reported twice. The array in the first row,
    // for example, must not also be blamed for a missing name and length.
    ASSERT_EQ(errors.size(), 1u) << joined(errors);
    EXPECT_EQ(errors[0].file, "House.json");
    EXPECT_EQ(errors[0].path, c.path);
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
  }
}

TEST(AnimClipFile, OnePassReportsEveryProblem) {
  std::vector<SceneError> errors;
  // The length of -1 is reported for itself but is not used to judge other times: the key at 0.5
  // isn't called past the end. Only the key at 0.2 is blamed, for coming after 0.5.
  EXPECT_EQ(parse(R"({"length": -1, "wrap": 3,
      "tracks": [{"property": "position", "keys": [[0.5, 0, 0, 0], [0.2, 1, 1, 1]]}],
      "events": [{"time": 0}]})", errors), nullptr);
  std::vector<std::string> paths;
  for (const auto& e : errors) paths.push_back(e.path);
  // The order is part of the check: name, length, wrap, tracks, then events.
  EXPECT_EQ(paths, (std::vector<std::string>{"clips[0].name", "clips[0].length", "clips[0].wrap",
                                             "clips[0].tracks[0].keys[1]", "clips[0].events[0].operation"}))
      << joined(errors);
}

// A key left out for its time must not let a later key in before the keys kept.
TEST(AnimClipFile, KeysAfterAMisplacedOneAreCheckedAgainstTheLastKeyKept) {
  std::vector<SceneError> errors;
  // The key at 0.1 is refused because 0.8 came before it. The one at 0.5 would pass if compared
  // with 0.1, but it is compared with 0.8, the last key kept, and refused too. The key at 0.9 is
  // accepted, so two errors remain.
  EXPECT_EQ(parse(R"({"name": "a", "length": 1,
      "tracks": [{"property": "rotation", "keys": [[0.8, 0, 0, 0], [0.1, 0, 1, 0], [0.5, 0, 2, 0], [0.9, 0, 3, 0]]}]})",
                  errors),
            nullptr);
  std::vector<std::string> paths;
  for (const auto& e : errors) paths.push_back(e.path);
  EXPECT_EQ(paths, (std::vector<std::string>{"clips[0].tracks[0].keys[1]", "clips[0].tracks[0].keys[2]"}))
      << joined(errors);
  EXPECT_NE(errors.back().message.find("comes after 0.8"), std::string::npos) << errors.back().message;
}

TEST(AnimClipFile, AListAddsAllItsClipsOrNone) {
  engine::AssetLibrary assets;
  std::vector<SceneError> errors;
  Json good = Json::parse(R"([{"name": "open", "length": 1}, {"name": "close", "length": 1}])");
  ASSERT_TRUE(engine::addClips(good, "House.json", "clips", assets, errors)) << joined(errors);
  EXPECT_NE(assets.find<AnimationClip>("open"), nullptr);
  EXPECT_NE(assets.find<AnimationClip>("close"), nullptr);

  // The first entry is sound by itself, the second lacks a length and the third repeats the first
  // one's name. The sound one must still be missing from the library afterwards, so nothing may be
  // added before the whole list has been checked.
  Json broken = Json::parse(R"([{"name": "rattle", "length": 1}, {"name": "slam"}, {"name": "rattle", "length": 2}])");
  EXPECT_FALSE(engine::addClips(broken, "House.json", "clips", assets, errors));
  // `errors` is not cleared between the two calls. The good list left it empty, so both entries
  // here belong to the broken one.
  ASSERT_EQ(errors.size(), 2u) << joined(errors);
  EXPECT_EQ(errors[0].path, "clips[1].length");
  EXPECT_EQ(errors[1].path, "clips[2].name");
  EXPECT_NE(errors[1].message.find("a second clip named \"rattle\""), std::string::npos);
  EXPECT_EQ(assets.find<AnimationClip>("rattle"), nullptr) << "a broken list adds nothing";
}

TEST(AnimClipFile, ClipFilesLoadByName) {
  testing_support::ContentFolder content;
  // No name is given, so the clip takes that of its file. The comment inside the JSON shows that
  // clip files may contain comments.
  content.write("clips/doorOpen.json", R"({"length": 1.5, "wrap": "once" /* named by its file */})");
  // A name inside the file is allowed only if it agrees with the file's own, since clips are
  // looked up by file name; here the two differ and the load must fail.
  content.write("clips/wrongName.json", R"({"name": "other", "length": 1})");
  content.write("clips/broken.json", R"({"name": "broken", "length": 1, "wrap": "twice"})");
  engine::AssetLibrary assets;
  assets.setLoader(std::string(AnimationClip::kKind), engine::clipFileLoader(content.root() / "clips"));
  std::string error;

  // load returns a general asset pointer, so the cast also checks that the loader made an
  // AnimationClip. A failed load and an asset of another type both end up as null here.
  const auto* open = dynamic_cast<const AnimationClip*>(assets.load("clip", "doorOpen", error));
  ASSERT_NE(open, nullptr) << error;
  EXPECT_FLOAT_EQ(open->length(), 1.5f);

  // Covers a name that disagrees, a fault inside the file, a file that isn't there and a name that
  // would lead out of the clips folder. The broken row also shows that the parser's path and
  // message are carried into the error text.
  struct Case {
    const char* name;
    const char* message;
  } cases[] = {
      {"wrongName", "names its clip \"other\""},
      {"broken", "broken.json: wrap: expected \"once\", \"loop\" or \"hold\""},
      {"absent", "no clip \"absent\""},
      {"../scenes/build", "without folders"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each row so that a message left by the row before can't satisfy the search.
    error.clear();
    EXPECT_EQ(assets.load("clip", c.name, error), nullptr);
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

namespace {

/// The scene-file engine with the animation types and clips loaded from files.
struct AnimatedScene : scene_fixture::Loaded {
  // Registers the animation types before any scene is loaded, as the scene files below name them.
  // The clip files are written after the loader is set, which works because a clip is read when a
  // load asks for it.
  AnimatedScene() {
    engine::registerAnimationTypes(registry);
    driver.engine().assets().setLoader("clip", engine::clipFileLoader(content.root() / "clips"));
    content.write("clips/doorOpen.json", R"({"length": 1, "tracks": [
        {"path": "Hinge", "property": "rotation", "keys": [[0, 0, 0, 0], [1, 0, 90, 0]]}]})");
    content.write("clips/walk.json", R"({"length": 1, "wrap": "loop"})");
  }
  // Wraps the given objects in a scene named House and loads it at once. The first object
  // therefore sits at objects[0] in the error paths, and an empty result means that the load went
  // through.
  std::vector<SceneError> load(const std::string& objects) {
    scenes({{"House", R"({"objects": [)" + objects + "]}"}});
    return loadNow("House");
  }
};

}  // namespace

TEST(AnimClipFile, SceneObjectsNameTheirClipsAndStates) {
  AnimatedScene game;
  // The object gets clips from two places: its animation block lists "doorOpen", while "walk" is
  // named by a state alone.
  ASSERT_EQ(joined(game.load(R"({"name": "Door", "children": [{"name": "Hinge"}],
      "animation": {"clips": ["doorOpen"], "playOnStart": "doorOpen"},
      "components": [{"type": "AnimationStateMachine", "fields": {
        "states": [{"name": "walking", "clip": "walk", "speed": 0.9}], "speed": 2, "fadeLength": 0.3}}]})")),
            "");
  engine::SceneObject* door = game.find("Door");
  ASSERT_NE(door, nullptr);
  auto* player = door->getComponent<engine::ClipPlayer>();
  ASSERT_NE(player, nullptr);
  // Two clips are expected although the animation block lists one. Its own come first, then those
  // that the states add.
  ASSERT_EQ(player->clips.size(), 2u);
  EXPECT_EQ(player->clips[0]->name(), "doorOpen");
  EXPECT_EQ(player->clips[1]->name(), "walk") << "the states' clips join the player";
  auto* machine = door->getComponent<engine::AnimationStateMachine>();
  ASSERT_NE(machine, nullptr);
  ASSERT_EQ(machine->states.size(), 1u);
  EXPECT_EQ(machine->states[0].clip->name(), "walk");
  EXPECT_FLOAT_EQ(machine->states[0].speed, 0.9f);
  EXPECT_FLOAT_EQ(machine->fadeLength, 0.3f);

  // 1.5 s runs past the end of the 1 s clip, so the hinge must have reached its last key and still
  // be at 90 degrees.
  game.driver.seconds(1.5);
  EXPECT_NEAR(door->findChild("Hinge")->transform().localEulerAngles().y, 90.0f, 1e-3f)
      << "the clip named in the file played on start";
}

TEST(AnimClipFile, BadAnimationFieldsAreRefused) {
  // Each object breaks one rule of the animation block or the state machine's fields. For a
  // repeated clip or state name the error points at the second use, index 1, because the first one
  // is valid.
  struct Case {
    std::string object;
    std::string path;
    std::string message;
  } cases[] = {
      {R"({"name": "A", "animation": {"clips": ["nowhere"]}})", "objects[0].animation.clips[0]", "no clip \"nowhere\""},
      {R"({"name": "A", "animation": {"clips": ["walk", "walk"]}})", "objects[0].animation.clips[1]", "not listed before"},
      {R"({"name": "A", "animation": {"clip": "walk"}})", "objects[0].animation.clip", "unknown field"},
      {R"({"name": "A", "components": [{"type": "AnimationStateMachine", "fields": {"states": [{"clip": "walk"}]}}]})",
       "objects[0].components[0].fields.states[0].name", "non-empty"},
      {R"({"name": "A", "components": [{"type": "AnimationStateMachine", "fields": {"states": [{"name": "w"}]}}]})",
       "objects[0].components[0].fields.states[0].clip", "clip the state plays"},
      {R"({"name": "A", "components": [{"type": "AnimationStateMachine", "fields": {
         "states": [{"name": "w", "clip": "walk"}, {"name": "w", "clip": "walk"}]}}]})",
       "objects[0].components[0].fields.states[1].name", "not used before"},
      {R"({"name": "A", "components": [{"type": "AnimationStateMachine", "fields": {
         "states": [{"name": "w", "clip": "walk", "pace": 2}]}}]})",
       "objects[0].components[0].fields.states[0].pace", "unknown key"},
      {R"({"name": "A", "components": [{"type": "AnimationStateMachine", "fields": {"defaultState": "run"}}]})",
       "objects[0].components[0].fields.defaultState", "one of the states"},
      {R"({"name": "A", "components": [{"type": "AnimationStateMachine", "fields": {"fadeLength": -1}}]})",
       "objects[0].components[0].fields.fadeLength", "0 or more"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    // A new engine and content folder for each row keep objects and clips loaded by one case from
    // affecting the next.
    AnimatedScene game;
    std::vector<SceneError> errors = game.load(c.object);
    // The load goes on to report through the returned list, so a wrong field must yield one entry
    // with its full path down to the state or clip.
    ASSERT_EQ(errors.size(), 1u) << joined(errors);
    EXPECT_EQ(errors[0].path, c.path);
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
  }
}
