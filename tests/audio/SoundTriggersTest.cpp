/*
 * Checks the trigger areas that switch or fade ambient sound when the player walks in. House
 * builds the objects the areas act on together with three visitors, and the tests call
 * onTriggerEnter directly instead of moving bodies through physics. The effect is read from the
 * flags and active switches that House::state() joins into one line, or, where time matters, from
 * the source volume and the forest object after the driver has run for some seconds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "audio/FadeNightSound.h"
#include "audio/SoundTriggers.h"
#include "audio/backgroundSound.h"
#include "tests/audio/AudioFixture.h"

namespace {

using audio_fixture::AudioRig;
using audio_fixture::LogCapture;
using engine::SceneObject;

// The objects the trigger areas act on, and three visitors: the player and two others.
struct House {
  explicit House(AudioRig& rig)
      : rig(rig),
        player(tagged("Player", "Player")),
        brekka(tagged("Brekka", "brekka")),
        vase(tagged("Vase", std::string(SceneObject::kUntagged))),
        nightObject(rig.scene().create("NightSoundHolder")),
        sound1Object(rig.scene().create("Sound1")),
        sound2Object(rig.scene().create("Sound2")),
        landSoundTrigger(rig.scene().create("LandSoundTrigger")),
        forestSound(rig.scene().create("ForestSound")) {
    // Each fading component gets a source on the same object, added before it, for it to fade.
    rig.sourceOn(nightObject, 0.3f);
    night = &nightObject.addComponent<brekka::FadeNightSound>();
    rig.sourceOn(sound1Object, 0.1f);
    sound1 = &sound1Object.addComponent<brekka::backgroundSound>();
    rig.sourceOn(sound2Object, 0.0f);
    sound2 = &sound2Object.addComponent<brekka::backgroundSound>();
    // Both objects start switched off, so that an area turning them on shows in state() and an
    // untouched house reads as an empty string.
    landSoundTrigger.setActive(false);
    forestSound.setActive(false);
  }
  SceneObject& tagged(const std::string& name, const std::string& tag) {
    SceneObject& o = rig.scene().create(name);
    o.setTag(tag);
    return o;
  }
  /// The flags and switches the areas change, as one readable line.
  std::string state() const {
    std::string s;
    // Puts a space before each note but the first. The notes come in the fixed order of the calls
    // below, so expected texts must follow it, as in "Sound1 down Sound2 up".
    auto note = [&s](bool on, const char* what) { if (on) s += s.empty() ? what : std::string(" ") + what; };
    note(night->soundHigh, "night up");
    note(night->soundLow, "night down");
    note(sound1->fadeUp, "Sound1 up");
    note(sound1->fadeDown, "Sound1 down");
    note(sound2->fadeUp, "Sound2 up");
    note(sound2->fadeDown, "Sound2 down");
    note(landSoundTrigger.activeSelf(), "land trigger on");
    note(forestSound.activeSelf(), "forest on");
    return s;
  }

  // Has to remain the first member: tagged() creates its objects through it while the members
  // after it are still being initialised.
  AudioRig& rig;
  SceneObject& player;
  SceneObject& brekka;
  SceneObject& vase;
  SceneObject& nightObject;
  SceneObject& sound1Object;
  SceneObject& sound2Object;
  SceneObject& landSoundTrigger;
  SceneObject& forestSound;
  // Pointers and not references, because these components are added in the constructor body, after
  // their sources.
  brekka::FadeNightSound* night = nullptr;
  brekka::backgroundSound* sound1 = nullptr;
  brekka::backgroundSound* sound2 = nullptr;
};

TEST(SoundTriggers, OnlyThePlayerEnteringSetsOffEachArea) {
  struct Case {
    const char* type;
    // Adds one kind of area and wires it to the house, returning it as the base type so that a
    // single loop can drive the different areas.
    std::function<engine::Component&(SceneObject& area, House& house)> make;
    std::string afterPlayer;
  };
  const Case cases[] = {
      {"TriggerNightSoundHigh",
       [](SceneObject& area, House& house) -> engine::Component& {
         // The lambda spells out its reference return type; without it the return type would be
         // deduced as a value and the component copied.
         auto& t = area.addComponent<brekka::TriggerNightSoundHigh>();
         t.nightSoundHolder = &house.nightObject;
         return t;
       },
       "night up"},
      {"TriggerNightSoundLow",
       [](SceneObject& area, House& house) -> engine::Component& {
         auto& t = area.addComponent<brekka::TriggerNightSoundLow>();
         t.nightSoundHolder = &house.nightObject;
         return t;
       },
       "night down"},
      {"fadeBGsounds",
       [](SceneObject& area, House& house) -> engine::Component& {
         auto& t = area.addComponent<brekka::fadeBGsounds>();
         t.Sound1 = &house.sound1Object;
         t.Sound2 = &house.sound2Object;
         return t;
       },
       "Sound1 down Sound2 up"},
      {"fadeBGsoundsBR",
       [](SceneObject& area, House& house) -> engine::Component& {
         auto& t = area.addComponent<brekka::fadeBGsoundsBR>();
         t.Sound1 = &house.sound1Object;
         t.Sound2 = &house.sound2Object;
         t.landSoundTrigger = &house.landSoundTrigger;
         return t;
       },
       "Sound1 down Sound2 up land trigger on"},
      {"triggerForestSound",
       [](SceneObject& area, House& house) -> engine::Component& {
         auto& t = area.addComponent<brekka::triggerForestSound>();
         t.soundHolder = &house.forestSound;
         return t;
       },
       "forest on"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    AudioRig rig;
    House house(rig);
    engine::Component& area = c.make(rig.scene().create("Area"), house);
    EXPECT_EQ(area.typeName(), c.type);
    // Brekka carries a tag of her own and the vase none, so neither a tagged nor an untagged
    // visitor may set off the area.
    area.onTriggerEnter(house.brekka);
    area.onTriggerEnter(house.vase);
    EXPECT_EQ(house.state(), "");
    area.onTriggerEnter(house.player);
    EXPECT_EQ(house.state(), c.afterPlayer);
  }
}

TEST(SoundTriggers, TheForestSoundIsOnForThirtySecondsAfterTheLastEntry) {
  struct Case {
    const char* what;
    // With 20.0 the checks fall 49.9 s and 50.1 s after the first entry. The sound still being on
    // at 49.9 s proves that the second entry restarts the thirty seconds; a count kept from the
    // first would have ended at 30 s.
    double againAfter;  // seconds from the first entry to the second; 0 for none
  };
  const Case cases[] = {{"one entry", 0.0}, {"entered again 20 s later", 20.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AudioRig rig;
    House house(rig);
    auto& area = rig.scene().create("ForestArea").addComponent<brekka::triggerForestSound>();
    area.soundHolder = &house.forestSound;
    rig.driver.step();
    area.onTriggerEnter(house.player);
    if (c.againAfter > 0.0) {
      rig.driver.seconds(c.againAfter);
      area.onTriggerEnter(house.player);
    }
    rig.driver.seconds(29.9);
    EXPECT_TRUE(house.forestSound.activeSelf());
    // Moves from 29.9 s to 30.1 s after the last entry, bracketing the switch-off without
    // depending on the exact frame.
    rig.driver.seconds(0.2);
    EXPECT_FALSE(house.forestSound.activeSelf());
  }
}

TEST(SoundTriggers, TheNightAreasFadeTheAmbienceTheyReach) {
  AudioRig rig;
  House house(rig);
  auto& up = rig.scene().create("HighArea").addComponent<brekka::TriggerNightSoundHigh>();
  auto& down = rig.scene().create("LowArea").addComponent<brekka::TriggerNightSoundLow>();
  // Both areas steer the same ambience, so entering the second has to reverse the fade the first
  // one began.
  up.nightSoundHolder = down.nightSoundHolder = &house.nightObject;
  auto* source = house.nightObject.getComponent<engine::AudioSource>();
  rig.driver.step();
  house.night->gameStart = false;

  up.onTriggerEnter(house.player);
  rig.driver.seconds(1.0);
  // The source was set up with 0.3 and has risen to 0.4 after one second; the other area then
  // brings it down to 0.15.
  EXPECT_FLOAT_EQ(source->volume(), 0.4f);
  down.onTriggerEnter(house.player);
  rig.driver.seconds(1.0);
  EXPECT_FLOAT_EQ(source->volume(), 0.15f);
}

TEST(SoundTriggers, AMissingReferenceIsReportedAndTheRestStillHappens) {
  AudioRig rig;
  House house(rig);
  auto& swap = rig.scene().create("SwapArea").addComponent<brekka::fadeBGsoundsBR>();
  // Sound1 is deliberately left unset, while the other two references are valid.
  swap.Sound2 = &house.sound2Object;
  swap.landSoundTrigger = &house.landSoundTrigger;
  auto& night = rig.scene().create("NightArea").addComponent<brekka::TriggerNightSoundHigh>();
  night.nightSoundHolder = &house.sound1Object;  // an object without the night ambience
  LogCapture log;
  swap.onTriggerEnter(house.player);
  night.onTriggerEnter(house.player);
  // Sound2 and the land trigger still respond although Sound1 is missing, and no night flag
  // appears because the holder has no FadeNightSound.
  EXPECT_EQ(house.state(), "Sound2 up land trigger on");
  EXPECT_TRUE(log.has({"fadeBGsoundsBR", "\"SwapArea\"", "Sound1"}));
  // Here the reference is set but lacks the component, so the message names the expected component
  // type as well as the field.
  EXPECT_TRUE(log.has({"TriggerNightSoundHigh", "\"NightArea\"", "nightSoundHolder", "FadeNightSound"}));
}

}  // namespace
