/*
 * Builds small screens in code and works them with simulated fingers, to check three on/off
 * buttons, the music switch behind one of them and two components that keep their objects across a
 * scene load. Preferences are written before a screen is built, and a first step lets the
 * components start and read them, so tests step once before looking. A tap then travels through
 * input and UI to the toggle, which changes its flag and texture; the stored number follows,
 * written for the music by `stopMusik` on the holder. One table describes the three toggles, so
 * most test bodies loop over it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "day_cycle/BetweenScenesValues.h"
#include "day_cycle/OnOffToggles.h"
#include "day_cycle/gameOverScenes.h"
#include "day_cycle/stopMusik.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"
#include "tests/day_cycle/OptionsScreenFixture.h"

using brekka::ClickOnOffMusic;
using brekka::FogOnOff;
using brekka::LocksOnOff;
using brekka::OnOffToggle;
using brekka::stopMusik;
using engine::SceneObject;

namespace {

// Also the default handed to `getInt`, so a missing key reads back as this number; it must differ
// from each value the tests store (0, 1 and 7).
constexpr int kAbsent = -1000;  // a stored value meaning "the key is not in the store"
// The middle of the button's square from 100 to 200; the other point lies below and to the left of
// it.
constexpr glm::vec2 kOnButton{150, 150};
constexpr glm::vec2 kBesideButton{50, 50};

// One of the three toggles, as the tables use it.
struct ToggleKind {
  const char* name;
  const char* key;
  // The number stored for "on", which is 1 for two of the toggles but 0 for the music.
  int onValue;
  int offValue;
  // The flag's value before the store is read; it stays visible when the stored number is neither
  // the on nor the off value.
  bool initialState;
  std::function<OnOffToggle&(SceneObject&)> add;
  // Casts to the row's own type without a check, so it may be given only a toggle made by the same
  // row's `add`.
  std::function<bool(const OnOffToggle&)> state;
};

// The music row is inverted: 0 is on and 1 is off. A missing key acts as 0, so it means off in the
// first two rows and on in the third.
const ToggleKind kToggles[] = {
    {"LocksOnOff", "twoLocksOnOff", 1, 0, false,
     [](SceneObject& o) -> OnOffToggle& { return o.addComponent<LocksOnOff>(); },
     [](const OnOffToggle& t) { return static_cast<const LocksOnOff&>(t).twoLocksOnOff; }},
    {"FogOnOff", "fogOnOff", 1, 0, false,
     [](SceneObject& o) -> OnOffToggle& { return o.addComponent<FogOnOff>(); },
     [](const OnOffToggle& t) { return static_cast<const FogOnOff&>(t).fogOnOff; }},
    {"ClickOnOffMusic", "musikOnOff", 0, 1, true,
     [](SceneObject& o) -> OnOffToggle& { return o.addComponent<ClickOnOffMusic>(); },
     [](const OnOffToggle& t) { return static_cast<const ClickOnOffMusic&>(t).musicOnOff; }},
};

// A toggle on a 100-pixel button at (100, 100)..(200, 200), beside the music holder the music
// toggle switches. The button first shows the scene's own texture.
struct ToggleScreen {
  explicit ToggleScreen(const ToggleKind& kind, int stored, bool withHolder = true) : kind(kind) {
    // Has to come before the build and the first step, as the toggle reads its key when it starts.
    if (stored != kAbsent) screen.preferences().setInt(kind.key, stored);
    screen.build([&] {
      if (withHolder) {
        SceneObject& holder = screen.scene().create("musicOnOffHolder");
        music = &holder.addComponent<engine::AudioSource>();
        music->clip = &tune;
        music->loop = true;
        // With this off, music heard after the first step can only have been started by
        // `stopMusik`.
        music->playOnAwake = false;
        switcher = &holder.addComponent<stopMusik>();
      }
      SceneObject& button = screen.scene().create("button");
      image = &button.addComponent<engine::UiImage>();
      image->rect = {{0, 0}, {0, 0}, {100, 100}, {200, 200}};
      // A third texture, so that a toggle which leaves the button alone can be told from one that
      // set the on or off look.
      image->texture = &sceneLook;
      toggle = &kind.add(button);
      toggle->OnOffButton = image;
      toggle->OnTexture = &onLook;
      toggle->OffTexture = &offLook;
    });
  }
  bool state() const { return kind.state(*toggle); }
  // "on", "off" or the name of whatever else the button shows.
  std::string look() const {
    // Textures are told apart by address; the name is used only for one that is neither of the
    // two.
    if (image->texture.asset == &onLook) return "on";
    if (image->texture.asset == &offLook) return "off";
    return image->texture.asset ? image->texture.asset->name() : "none";
  }
  int stored() { return screen.preferences().getInt(kind.key, kAbsent); }

  const ToggleKind& kind;
  // The clip and textures are declared before `screen`, so they are destroyed after it and the
  // scene's pointers to them hold for as long as the scene exists.
  engine::SoundClip tune{"tune", 1000, 1, std::vector<float>(500, 0.1f)};
  engine::Texture onLook{"on"};
  engine::Texture offLook{"off"};
  engine::Texture sceneLook{"sceneLook"};
  options_fixture::OptionsScreen screen;
  engine::AudioSource* music = nullptr;
  stopMusik* switcher = nullptr;
  engine::UiImage* image = nullptr;
  OnOffToggle* toggle = nullptr;
};

}  // namespace

TEST(OnOffToggleTest, StartShowsTheStoredSettingAndLeavesOtherValuesAlone) {
  for (const ToggleKind& kind : kToggles) {
    struct Case {
      const char* what;
      int stored;
      bool state;
      const char* look;
    };
    // True for the music row alone, where the 0 that a missing key acts as is the on value.
    const bool absentIsOn = kind.onValue == 0;
    // In the last row 7 matches neither value, so flag and button both stay as built: the music
    // toggle is then on while still showing "sceneLook".
    const Case cases[] = {
        {"absent", kAbsent, absentIsOn, absentIsOn ? "on" : "off"},
        {"on", kind.onValue, true, "on"},
        {"off", kind.offValue, false, "off"},
        {"other value", 7, kind.initialState, "sceneLook"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kind.name) + ", " + c.what);
      ToggleScreen toggle(kind, c.stored);
      toggle.screen.driver.step();
      EXPECT_EQ(toggle.state(), c.state);
      EXPECT_EQ(toggle.look(), c.look);
    }
  }
}

TEST(OnOffToggleTest, EachPressFlipsTheSettingAndItsEffect) {
  for (const ToggleKind& kind : kToggles) {
    SCOPED_TRACE(kind.name);
    // Starting from a stored "off" makes the first tap turn it on: the key goes from 0 to 1 for
    // the locks and the fog, and from 1 to 0 for the music.
    ToggleScreen toggle(kind, kind.offValue);
    toggle.screen.driver.step();
    ASSERT_FALSE(toggle.state());

    toggle.screen.tap(kOnButton);
    EXPECT_TRUE(toggle.state());
    EXPECT_EQ(toggle.look(), "on");
    EXPECT_EQ(toggle.stored(), kind.onValue);

    toggle.screen.tap(kOnButton);
    EXPECT_FALSE(toggle.state());
    EXPECT_EQ(toggle.look(), "off");
    EXPECT_EQ(toggle.stored(), kind.offValue);
  }
}

TEST(OnOffToggleTest, TwoFingersBeginningOnTheButtonInOneFrameFlipItTwice) {
  for (const ToggleKind& kind : kToggles) {
    SCOPED_TRACE(kind.name);
    ToggleScreen toggle(kind, kAbsent);
    toggle.screen.driver.step();
    bool before = toggle.state();

    // Both touches are reported before a single step, so they begin in the same frame. The second
    // lands at (180, 180), still inside the square.
    toggle.screen.input.fingerDown(1, kOnButton);
    toggle.screen.input.fingerDown(2, kOnButton + glm::vec2(30, 30));
    toggle.screen.driver.step();
    EXPECT_EQ(toggle.state(), before);
    EXPECT_EQ(toggle.look(), before ? "on" : "off");
    // Two presses wrote the key (on, then back), where none leaves it absent.
    EXPECT_EQ(toggle.stored(), before ? kind.onValue : kind.offValue);
  }
}

TEST(OnOffToggleTest, OnlyATouchThatBeginsOnTheButtonPressesIt) {
  for (const ToggleKind& kind : kToggles) {
    SCOPED_TRACE(kind.name);
    ToggleScreen toggle(kind, kind.offValue);
    toggle.screen.driver.step();
    engine::Input& input = toggle.screen.input;

    // This finger begins outside and is moved onto the button while down, so it lies on the button
    // for three frames without having begun there.
    input.fingerDown(1, kBesideButton);
    toggle.screen.driver.step();
    input.fingerMove(1, kOnButton);
    toggle.screen.driver.frames(3);
    input.fingerUp(1, kOnButton);
    toggle.screen.driver.frames(2);
    EXPECT_FALSE(toggle.state()) << "slid onto it";
    EXPECT_EQ(toggle.look(), "off");

    input.fingerDown(2, kOnButton);
    // A press counted in each of the ten frames would flip the setting an even number of times and
    // end at off again, so the check would fail.
    toggle.screen.driver.frames(10);
    EXPECT_TRUE(toggle.state()) << "held for ten frames: one press";
  }
}

TEST(OnOffToggleTest, TheMusicToggleSwitchesTheHolderAndWritesNoKeyItself) {
  // Index 2 is the music row, so the order of `kToggles` must stay as it is for this test and the
  // next.
  ToggleScreen toggle(kToggles[2], kAbsent);
  toggle.screen.driver.step();
  ASSERT_TRUE(toggle.music->isPlaying());

  toggle.screen.tap(kOnButton);
  EXPECT_FALSE(toggle.switcher->musicOnOff);
  EXPECT_FALSE(toggle.music->isPlaying());
  EXPECT_TRUE(toggle.screen.backend->playing().empty());

  toggle.screen.tap(kOnButton);
  EXPECT_TRUE(toggle.switcher->musicOnOff);
  EXPECT_TRUE(toggle.music->isPlaying());

  // Without the holder's stopMusik the key stays as it was.
  options_fixture::LogCapture log;
  // Removes only the switch; the holder and its audio source stay in the scene.
  toggle.screen.scene().destroy(*toggle.switcher);
  toggle.screen.tap(kOnButton);
  // The previous tap turned the music on and stored 0. This one flips the toggle to off, so a
  // toggle that wrote the key itself would have left 1 here.
  EXPECT_EQ(toggle.stored(), 0);
  EXPECT_FALSE(toggle.state());
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(OnOffToggleTest, AMissingMusicHolderIsNamedAndThePressStillFlips) {
  // Declared before the screen, so lines logged while it is built and started would count too; the
  // single line expected below must therefore come from the press.
  options_fixture::LogCapture log;
  ToggleScreen toggle(kToggles[2], kAbsent, false);
  toggle.screen.driver.step();
  toggle.screen.tap(kOnButton);
  EXPECT_FALSE(toggle.state());
  EXPECT_EQ(toggle.look(), "off");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0],
            "brekka: day: ClickOnOffMusic on \"button\": no stopMusik on an active \"musicOnOffHolder\" "
            "to switch the music");
}

namespace {

// The music's object: a looping source and its switch.
struct MusicHolder {
  explicit MusicHolder(int stored, bool playOnAwake) {
    if (stored != kAbsent) screen.preferences().setInt("musikOnOff", stored);
    // The switch is added before its source, the reverse of `ToggleScreen`; either order will do
    // because nothing awakes until the batch ends.
    screen.build([&] {
      SceneObject& holder = screen.scene().create("musicOnOffHolder");
      switcher = &holder.addComponent<stopMusik>();
      source = &holder.addComponent<engine::AudioSource>();
      source->clip = &tune;
      source->loop = true;
      source->playOnAwake = playOnAwake;
    });
  }
  int stored() { return screen.preferences().getInt("musikOnOff", kAbsent); }

  // Declared ahead of `screen` so that the clip outlives the source pointing at it.
  engine::SoundClip tune{"tune", 1000, 1, std::vector<float>(500, 0.1f)};
  options_fixture::OptionsScreen screen;
  stopMusik* switcher = nullptr;
  engine::AudioSource* source = nullptr;
};

}  // namespace

TEST(StopMusikTest, StartPlaysTheMusicUnlessTheStoreSaysOff) {
  struct Case {
    const char* what;
    int stored;
    bool playOnAwake;  // the opposite of what start must do, so that start shows
    bool playing;
  };
  // Only 0 or a missing key plays. The stored 7 is off here, whereas the music toggle ignores that
  // value and keeps its flag on.
  const Case cases[] = {
      {"absent means on", kAbsent, false, true},
      {"0 is on", 0, false, true},
      {"1 is off", 1, true, false},
      {"any other value is off", 7, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MusicHolder music(c.stored, c.playOnAwake);
    music.screen.driver.frames(2);
    EXPECT_EQ(music.source->isPlaying(), c.playing);
    EXPECT_EQ(music.screen.backend->playing().size(), c.playing ? 1u : 0u);
    EXPECT_EQ(music.stored(), c.stored) << "start writes nothing";
  }
}

TEST(StopMusikTest, TurnOffAndTurnOnSwitchTheSourceAndStoreTheInvertedFlag) {
  MusicHolder music(kAbsent, false);
  music.screen.driver.step();

  music.switcher->turnOff();
  EXPECT_FALSE(music.switcher->musicOnOff);
  // The key was absent and starting writes nothing, so this 1 comes from `turnOff`: a false flag
  // is stored as 1, a true one as 0.
  EXPECT_EQ(music.stored(), 1);
  EXPECT_FALSE(music.source->isPlaying());

  music.switcher->turnOn();
  music.screen.driver.step();
  EXPECT_TRUE(music.switcher->musicOnOff);
  EXPECT_EQ(music.stored(), 0);
  ASSERT_EQ(music.screen.backend->playing().size(), 1u);
  EXPECT_EQ(music.screen.backend->playing().front()->clipName, "tune");
}

// The two keepers: each marks its own object at creation to survive the next scene load.
template <typename Keeper>
void expectItsObjectSurvivesASceneLoad(const char* name) {
  SCOPED_TRACE(name);
  options_fixture::OptionsScreen screen;
  SceneObject& keeper = screen.scene().create(name);
  keeper.addComponent<Keeper>();
  // An unmarked object for comparison: its disappearance shows that the clearing really took
  // place.
  screen.scene().create("menu");
  // Checked before the first step, so a keeper that marked its object only when it starts would
  // fail.
  EXPECT_TRUE(keeper.keepAcrossLoadsMarked()) << "marked at creation";
  screen.driver.step();

  screen.scene().clearForLoad();
  EXPECT_EQ(screen.scene().find("menu"), nullptr);
  // Compares addresses, so a new object of the same name would not pass for the one that was kept.
  EXPECT_EQ(screen.scene().find(name), &keeper);
}

TEST(SceneKeepers, TheirObjectsSurviveASceneLoad) {
  expectItsObjectSurvivesASceneLoad<brekka::BetweenScenesValues>("BetweenScenesValues");
  expectItsObjectSurvivesASceneLoad<brekka::gameOverScenes>("GameOverScenes");
}
