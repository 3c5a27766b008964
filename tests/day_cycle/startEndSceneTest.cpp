// The escape endings on a small ending scene: each ending's set and its practice variant, how
// long each takes, the fog closing in and Nivella's fade stopping at nothing, the menu button
// that follows unless the advertising is removed, and the closing sound and music.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ContentSetup.h"
#include "day_cycle/endSound.h"
#include "day_cycle/playEndMusic.h"
#include "day_cycle/startEndScene.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "tests/support/ContentFolder.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/JournalTexts.h"

namespace {

using brekka::startEndScene;

// Everything of both endings hidden but Nivella, whose picture starts half faded; the black
// screen over all, and the menu button hidden under it.
constexpr const char* kEndScene = R"({"objects": [
  {"name": "RenderSettings", "renderSettings": {"fog": true, "fogStart": 0, "fogEnd": 60}},
  {"name": "Ending", "components": [{"type": "startEndScene", "fields": {
     "blackScreen": "Black", "brekka1": "Brekka1", "brekka1Anim": "Brekka1", "brekka2": "Brekka2",
     "brekka2Gone": "Brekka2Gone", "brekka3Home": "Brekka3Home", "BrekkaGoneTeddy": "BrekkaGoneTeddy",
     "teddy": "Teddy", "cam1": "Cam1", "cam2": "Cam2", "brekkaAnim": "Idle", "soundEffects": "Scream",
     "nivellaTexture": "Nivella", "fadeSpeed": 2, "theEndText1": "Text1", "theEndText2": "Text2",
     "menuButton": "ToMenu"}}]},
  {"name": "Brekka1", "active": false, "animation": {"clips": ["BrekkaMoveCamera"]}},
  {"name": "Idle", "animation": {"clips": ["idle"]}},
  {"name": "Brekka2", "active": false}, {"name": "Brekka2Gone"}, {"name": "Brekka3Home", "active": false},
  {"name": "BrekkaGoneTeddy", "active": false}, {"name": "Teddy", "active": false},
  {"name": "Cam1", "active": false}, {"name": "Cam2", "active": false}, {"name": "Scream", "active": false},
  {"name": "Text1", "active": false}, {"name": "Text2", "active": false},
  {"name": "Nivella", "renderer": {"mesh": "box", "material": {"color": [0.8, 0.7, 0.6, 0.5]}}},
  {"name": "Closing", "components": [{"type": "endSound", "fields": {"playerEnd": "brekka_laugh"}}]},
  {"name": "Music", "sound": {"clip": "music_teddy", "playOnAwake": false}, "components": [{"type": "playEndMusic"}]},
  {"name": "Black", "image": {"color": [0, 0, 0, 1],
     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}}},
  {"name": "ToMenu", "active": false, "image": {"color": [0, 0, 0, 0],
     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}},
   "components": [{"type": "toMenuButton", "fields": {"endScene": "Ending"}}]}
]})";

/// The ending scene loaded into a real engine with the preferences given; "Menu" is empty.
struct EndingRig {
  // The preferences are set before the scene is loaded, because the ending picks its set from them
  // as it opens. The three clip and scene steps come first for the same reason: loading reads the
  // files that were written to the content folder.
  EndingRig(int teddyInPlace, int difficulty, int adsRemoved = 0) {
    content.buildList({"EndScene", "Menu"});
    content.scene("EndScene", kEndScene);
    content.scene("Menu", R"({"objects": []})");
    content.write("clips/BrekkaMoveCamera.json", R"({"length": 2.5, "tracks": []})");
    content.write("clips/idle.json", R"({"length": 5, "tracks": []})");
    app::registerAllComponentTypes(registry);
    app::prepareEngine(driver.engine(), content.root());
    engine::Preferences& prefs = driver.engine().preferences();
    prefs.setInt("teddyInPlace", teddyInPlace);
    prefs.setInt("DiffData", difficulty);
    prefs.setInt("ADSon", adsRemoved);
    scenes = &app::addSceneManager(driver.engine(), registry, content.root());
    std::vector<engine::SceneError> errors;
    // The assignment inside the condition keeps the errors of whichever step failed. A failed
    // build list skips the load, so its own entries stay in the vector; otherwise the vector takes
    // what the load returned, and empty means success.
    if (!scenes->readBuildList(errors) || !(errors = scenes->loadNow("EndScene")).empty()) {
      throw std::runtime_error(errors.front().text());
    }
    // The pointer is taken once, from the freshly loaded ending scene, and is not renewed when
    // another scene becomes active.
    ending = object("Ending").getComponent<startEndScene>();
  }

  // Finds hidden objects as well as shown ones, since it walks the whole object list of the
  // current scene and compares names alone. The first match wins. A missing name throws instead of
  // returning null, so callers can use the result without a check.
  engine::SceneObject& object(const std::string& name) {
    for (const auto& o : driver.scene().objects()) {
      if (o->name() == name) return *o;
    }
    throw std::runtime_error("no scene object " + name);
  }
  // Reads the object's own switch. The objects of this scene have no parents, so that is also
  // whether they are active.
  bool shown(const std::string& name) { return object(name).activeSelf(); }
  engine::FogSettings& fog() { return driver.engine().system<engine::RenderWorld>()->fog; }
  // The alpha is the fourth component of the material's colour, which the scene starts at 0.5.
  float nivellaAlpha() { return object("Nivella").getComponent<engine::Renderer>()->material().color.w; }
  // Reading also empties the journal, so a second call returns only what was written since the
  // first.
  std::vector<std::string> events() { return testing_support::journalTexts(driver.engine()); }
  /// A finger comes down in the middle of the screen for a frame and lifts.
  void tap() {
    // Press and lift fall in separate frames, so the game sees both the finger coming down and its
    // release. A tap therefore costs two frames of running time, which the timings below allow
    // for.
    auto& input = *driver.engine().system<engine::Input>();
    input.fingerDown(1, {640, 360});
    driver.step();
    input.fingerUp(1, {640, 360});
    driver.step();
  }

  // Members are destroyed in reverse order, so the driver and its engine go before the registry
  // and the content folder that were handed to them. Keep the driver below those two.
  testing_support::ContentFolder content;
  engine::ComponentRegistry registry;
  testing_support::FrameDriver driver{60.0};
  // Both pointers are borrowed from the engine and its scene; the rig owns neither.
  engine::SceneManager* scenes = nullptr;
  startEndScene* ending = nullptr;
};

// Values for the DiffData preference: 4 selects the practice variant of an ending, and 1 stands
// here for ordinary play.
constexpr int kEasy = 1;
constexpr int kPractice = 4;

TEST(startEndScene, EachEndingShowsItsSetOrItsPracticeVariantAndLastsItsTime) {
  struct Case {
    int teddy;
    int difficulty;
    std::vector<std::string> shown;   // at once
    std::vector<std::string> hidden;  // at once
    double seconds;                   // until the menu button shows
    // Also serves as the mark of an ending outside practice, so the clips and the scream are
    // compared with it too.
    bool fogCloses;
  };
  // The teddy chooses the camera and Brekka's figure, and the difficulty chooses the text and the
  // variant. Brekka2Gone is the one listed object that starts shown, so the last row also proves
  // that the ending hides what does not belong to it.
  const Case cases[] = {
      {0, kEasy, {"Brekka1", "Text1", "Cam1"}, {"Brekka2", "Cam2", "Brekka3Home", "Text2"}, 17, true},
      {0, kPractice, {"Brekka3Home", "Text2", "Cam1"}, {"Brekka1", "Text1", "Brekka2", "Cam2"}, 23, false},
      {1, kEasy, {"Brekka2", "Teddy", "Text1", "Cam2", "Brekka2Gone"},
       {"BrekkaGoneTeddy", "Brekka1", "Cam1", "Brekka3Home", "Text2"}, 17, true},
      {1, kPractice, {"Brekka2", "BrekkaGoneTeddy", "Brekka3Home", "Text2", "Cam2"},
       {"Brekka2Gone", "Teddy", "Text1", "Brekka1", "Cam1"}, 23, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "teddy " << c.teddy << ", difficulty " << c.difficulty);
    EndingRig rig(c.teddy, c.difficulty);
    // The sets are expected after a single frame, so nothing of the choice may be delayed.
    rig.driver.step();
    // The journal tells the two endings apart but not practice from ordinary play, so rows that
    // differ only in difficulty expect the same lines.
    EXPECT_EQ(rig.events(), (std::vector<std::string>{"scene EndScene loaded", c.teddy ? "ending teddy" : "ending plain"}));
    for (const std::string& name : c.shown) EXPECT_TRUE(rig.shown(name)) << name;
    for (const std::string& name : c.hidden) EXPECT_FALSE(rig.shown(name)) << name;
    rig.driver.seconds(10.1);
    // These clips and the scream are checked in the plain ending alone. In practice Brekka1 stays
    // hidden but still has its ClipPlayer, so the same lookup serves both rows.
    if (!c.teddy) {
      EXPECT_EQ(rig.object("Brekka1").getComponent<engine::ClipPlayer>()->isPlaying("BrekkaMoveCamera"), c.fogCloses)
          << "her clips play only outside practice";
      EXPECT_EQ(rig.object("Idle").getComponent<engine::ClipPlayer>()->isPlaying("idle"), c.fogCloses);
      EXPECT_EQ(rig.shown("Scream"), c.fogCloses);
    }
    // Brackets the moment the button appears. For 17 seconds: 10.1 + 6.8 = 16.9, still hidden,
    // then 0.2 more gives 17.1, shown. For 23 seconds the two checks fall at 22.9 and 23.1. The
    // single frame at the start adds too little to matter.
    rig.driver.seconds(c.seconds - 10.2);
    EXPECT_FALSE(rig.shown("ToMenu")) << "the ending is not over yet";
    // Compares two truths: the fog's end must be exactly zero where the fog closes, and anything
    // but zero in practice.
    EXPECT_EQ(rig.fog().endDistance == 0.0f, c.fogCloses);
    rig.driver.seconds(0.2);
    EXPECT_TRUE(rig.shown("ToMenu"));
    // The ending clears the teddy flag for the next game. The default of -1 tells a stored zero
    // from a value that is missing.
    EXPECT_EQ(rig.driver.engine().preferences().getInt("teddyInPlace", -1), 0);
  }
}

TEST(startEndScene, TheFogClosesToNothingAndNivellasFadeStopsAtNothing) {
  EndingRig rig(1, kEasy);
  rig.driver.step();
  // The start is put beyond the end on purpose, 10 against 4.5, so the later comparison passes
  // only if the closing fog pulls its start in as well.
  rig.fog().startDistance = 10.0f;
  rig.fog().endDistance = 4.5f;
  // Raising the two flags by hand starts both effects at once, without waiting for the ending to
  // reach them.
  rig.ending->fog = true;
  rig.ending->nivellaFade = true;
  rig.driver.seconds(0.25);
  // The tolerance leaves room for a frame more or less of closing.
  EXPECT_NEAR(rig.fog().endDistance, 4.5f - 0.25f * startEndScene::kFogClosing, 0.05f);
  EXPECT_LE(rig.fog().startDistance, rig.fog().endDistance) << "the fog starts beyond its end";
  // The factor 2 is the fadeSpeed given in the scene, which multiplies the fixed rate.
  EXPECT_NEAR(rig.nivellaAlpha(), 0.5f - 0.25f * startEndScene::kNivellaFadeRate * 2, 0.005f);
  // In all 0.75 seconds have passed, enough for the fog's end to go from 4.5 to zero. The exact
  // comparison shows that it is held at zero and does not run below.
  rig.driver.seconds(0.5);
  EXPECT_EQ(rig.fog().endDistance, 0.0f);
  EXPECT_TRUE(rig.fog().enabled);
  // The flag drops by itself once the fog has closed, while the fog itself stays on.
  EXPECT_FALSE(rig.ending->fog);
  rig.driver.seconds(1.0);
  EXPECT_EQ(rig.nivellaAlpha(), 0.0f);
  EXPECT_EQ(rig.object("Nivella").getComponent<engine::Renderer>()->material().color,
            glm::vec4(0.8f, 0.7f, 0.6f, 0.0f)) << "the fade changed the colour";
}

// With the advertising on, the black screen after the ending waits for the button; a tap on it
// goes to the menu once, at normal time. With the advertising removed, the menu follows by itself.
TEST(startEndScene, TheMenuButtonLeadsToTheMenuOnceUnlessTheMenuFollowsByItself) {
  // The plain ending lasts 17 seconds, so the first tap at 16 comes too early and must have no
  // lasting effect. The tap's two frames and 1.2 seconds more bring the clock just past 17.2, when
  // the button is up.
  EndingRig rig(0, kEasy);
  rig.driver.seconds(16.0);
  rig.tap();
  EXPECT_EQ(rig.scenes->activeScene(), "EndScene") << "a tap before the button shows";
  rig.driver.seconds(1.2);
  // With time standing still, the tap has to work without the scaled clock, and the return to a
  // scale of 1 can only come from the button.
  rig.driver.engine().setTimeScale(0.0f);
  // Drops the lines written so far, so the comparison below sees the menu's load alone and would
  // show a second one.
  rig.events();
  rig.tap();
  EXPECT_EQ(rig.scenes->activeScene(), "Menu");
  EXPECT_EQ(rig.driver.engine().time().timeScale, 1.0f);
  EXPECT_EQ(rig.events(), std::vector<std::string>{"scene Menu loaded"});

  // Here the third argument removes the advertising. No tap is made, so the menu can only have
  // followed by itself shortly after the 17 seconds.
  EndingRig removed(0, kEasy, 1);
  removed.driver.seconds(17.2);
  EXPECT_EQ(removed.scenes->activeScene(), "Menu");
}

TEST(startEndScene, TheClosingSoundAndTheMusicPlayWhenTheirClipEventsCallThem) {
  EndingRig rig(0, kEasy);
  rig.driver.step();
  EXPECT_FALSE(rig.fog().enabled) << "the ending opens in the house's fog";
  auto* closing = rig.object("Closing").getComponent<brekka::endSound>();
  auto* music = rig.object("Music").getComponent<brekka::playEndMusic>();
  // Each component answers to its own event name and returns false for any other. The names are
  // swapped here, and the refused call must not leave a sound behind.
  EXPECT_FALSE(closing->onAnimationEvent("play"));
  EXPECT_FALSE(music->onAnimationEvent("startEndSound"));
  EXPECT_EQ(rig.driver.scene().find("One shot audio"), nullptr);
  EXPECT_TRUE(closing->onAnimationEvent("startEndSound"));
  EXPECT_TRUE(music->onAnimationEvent("play"));
  rig.driver.step();
  EXPECT_NE(rig.driver.scene().find("One shot audio"), nullptr);
  // The clip does not play on awake, so a playing source proves that the event started it.
  EXPECT_TRUE(rig.object("Music").getComponent<engine::AudioSource>()->isPlaying());
}

}  // namespace
