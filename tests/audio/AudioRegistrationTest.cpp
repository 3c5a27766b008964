/*
 * Checks what the audio components tell the engine about themselves: their registered names and
 * fields, the checks on their clip lists, and the line they log when their object has no sound
 * source. The first two tests build a registry through audioRegistry, look a type up by name and
 * create an instance from its entry. The last adds components straight to a scene object, asks
 * them for work and reads the log. All three walk a table of cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "audio/BrekkaFootstep.h"
#include "audio/BrekkaSounds.h"
#include "audio/ChaseMusicFaders.h"
#include "audio/FadeHuntMusic.h"
#include "audio/FadeNightSound.h"
#include "audio/PlayMusic.h"
#include "audio/SoundTriggers.h"
#include "audio/StopAllSound.h"
#include "audio/fadeMusic.h"
#include "audio/fadecrickers.h"
#include "audio/generatorSound.h"
#include "audio/soundEffects.h"
#include "audio/soundEffects2.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/audio/AudioFixture.h"

namespace {

using audio_fixture::AudioRig;
using audio_fixture::LogCapture;
using Names = std::vector<std::string>;

// Holds 18 types, each added by its own registerType. The field test compares the size of this
// registry with its table, so a type added here needs a row there too.
engine::ComponentRegistry audioRegistry() {
  engine::ComponentRegistry registry;
  brekka::soundEffects::registerType(registry);
  brekka::soundEffects2::registerType(registry);
  brekka::BrekkaSounds::registerType(registry);
  brekka::BrekkaFootstep::registerType(registry);
  brekka::FadeNightSound::registerType(registry);
  brekka::TriggerNightSoundHigh::registerType(registry);
  brekka::TriggerNightSoundLow::registerType(registry);
  brekka::FadeHuntMusic::registerType(registry);
  brekka::fadeMusic::registerType(registry);
  brekka::PlayMusic::registerType(registry);
  brekka::generatorSound::registerType(registry);
  brekka::StopAllSound::registerType(registry);
  brekka::fadeBGsounds::registerType(registry);
  brekka::fadeBGsoundsBR::registerType(registry);
  brekka::triggerForestSound::registerType(registry);
  brekka::fadeUpDownBrekkaHunt::registerType(registry);
  brekka::fadeUpDownTeddyMusic::registerType(registry);
  brekka::fadecrickers::registerType(registry);
  return registry;
}

TEST(AudioRegistration, EveryTypeWithAllItsFieldsInOrder) {
  struct Case {
    const char* type;
    // Compared as an ordered list, so a renamed, missing, extra or moved field fails the row.
    Names fields;
  };
  const Case cases[] = {
      {"soundEffects",
       {"PCaught", "PCaughtNightmare", "exitDoorOpen", "playerHit", "hukaSig", "stand", "bedNer", "bedUpp",
        "manakin", "crossbowShoot", "crossbowLoad", "inCoffin", "OutCoffin", "landSound", "landBRSound",
        "fallFloor", "placeTavelbit", "gunShot", "inCar", "outCar", "shotgunLoad", "shotgunEmpty", "pickUpLoaded",
        "remoteSound"}},
      {"soundEffects2", {"sword", "pain", "die"}},
      {"BrekkaSounds", {"Glaugh", "skratt"}},
      {"BrekkaFootstep", {"footstepBrekka", "footstepGrusBrekka", "walkGrus"}},
      {"FadeNightSound", {"nightSound", "volume", "fading", "soundLow", "soundHigh", "gameStart"}},
      {"TriggerNightSoundHigh", {"nightSoundHolder"}},
      {"TriggerNightSoundLow", {"nightSoundHolder"}},
      {"FadeHuntMusic",
       {"huntingMusic", "fightNivellaMusic", "headHuntMusic", "bookMusic", "volume", "fading", "playMusic", "musicOn",
        "momHunt", "stopFade", "musicHolder"}},
      {"fadeMusic", {"Music", "BookMusic", "volume", "fading", "playMusic", "musicOn", "momHunting", "stopFade"}},
      {"PlayMusic", {"screenSound", "volume", "fading"}},
      {"generatorSound", {"generatorStart", "generatorRun"}},
      {"StopAllSound", {}},
      {"fadeBGsounds", {"Sound1", "Sound2"}},
      {"fadeBGsoundsBR", {"Sound1", "Sound2", "landSoundTrigger"}},
      {"triggerForestSound", {"soundHolder"}},
      {"fadeUpDownBrekkaHunt",
       {"playerCaught", "brekkaSmackPlayer", "brekkaDead", "startFade", "musicOn", "startMusic", "stopMusic", "volume"}},
      {"fadeUpDownTeddyMusic", {"playerCaught", "startFade", "musicOn", "startMusic", "stopMusic", "volume"}},
      {"fadecrickers", {"volume", "startFade"}},
  };
  const engine::ComponentRegistry registry = audioRegistry();
  // The size finds a registered type that has no row; the lookups in the loop find a row that has
  // no type.
  EXPECT_EQ(registry.types().size(), std::size(cases));
  for (const Case& c : cases) {
    const engine::ComponentType* type = registry.find(c.type);
    // Ends the test on a missing type, because the pointer is used right below.
    ASSERT_NE(type, nullptr) << c.type;
    Names fields;
    for (const auto& f : type->fields) fields.push_back(f.name);
    EXPECT_EQ(fields, c.fields) << c.type;
    // The name an instance gives itself must be the one it was registered under.
    auto made = type->create();
    EXPECT_EQ(made->typeName(), c.type);
  }
  for (const char* trigger : {"TriggerNightSoundHigh", "TriggerNightSoundLow", "fadeBGsounds", "fadeBGsoundsBR",
                              "triggerForestSound"}) {
    // These five names are also rows of the table above, where a missing type ends the test, so
    // find does not return null here. The tag list must be exactly "Player", with no others.
    EXPECT_EQ(registry.find(trigger)->needs.tags, Names{"Player"}) << trigger;
  }
}

TEST(AudioRegistration, ClipListsWithAnEmptyEntryAreRefused) {
  AudioRig rig;
  // The clip belongs to the rig's engine, so the rig has to outlive the lists that point to it.
  const engine::SoundClip& clip = rig.clip("step");
  struct Case {
    const char* type;
    // Each fill casts to the class named in its row's type. The two have to be changed together,
    // since a cast to the wrong class is undefined behaviour.
    std::function<void(engine::Component&)> fill;
    Names failing;
  };
  const Case cases[] = {
      {"BrekkaSounds", [&](engine::Component& c) { static_cast<brekka::BrekkaSounds&>(c).Glaugh = {&clip, &clip}; }, {}},
      {"BrekkaSounds", [&](engine::Component& c) { static_cast<brekka::BrekkaSounds&>(c).Glaugh = {&clip, nullptr}; },
       {"Glaugh"}},
      {"BrekkaFootstep",
       [&](engine::Component& c) {
         // One list is filled properly and the other begins with a null, so only the second may be
         // named. Between them the rows put the null at the back, at the front and as the only
         // entry.
         auto& f = static_cast<brekka::BrekkaFootstep&>(c);
         f.footstepBrekka = {&clip};
         f.footstepGrusBrekka = {nullptr, &clip};
       },
       {"footstepGrusBrekka"}},
      {"BrekkaFootstep",
       [&](engine::Component& c) { static_cast<brekka::BrekkaFootstep&>(c).footstepBrekka = {nullptr}; },
       {"footstepBrekka"}},
  };
  const engine::ComponentRegistry registry = audioRegistry();
  for (const Case& c : cases) {
    const engine::ComponentType* type = registry.find(c.type);
    // An entry without a check fails here, before the call below would use it.
    ASSERT_TRUE(type && type->check) << c.type;
    auto component = type->create();
    c.fill(*component);
    engine::FieldChecks checks;
    type->check(*component, checks);
    // Collects exactly the fields that failed. A list with no entries is not among them: in the
    // last row footstepGrusBrekka is left empty and passes.
    Names failing;
    for (const auto& f : checks.failures) failing.push_back(f.field);
    EXPECT_EQ(failing, c.failing) << c.type;
  }
}

// A component whose object has no sound source says so, naming the object, and then does nothing.
TEST(AudioRegistration, AMissingSoundSourceIsReportedWithTheObjectsName) {
  struct Case {
    const char* type;
    // Adds the component with no AudioSource beside it and asks for work by a flag or a call,
    // before a frame has run.
    std::function<void(engine::SceneObject&)> addAndUse;
  };
  const Case cases[] = {
      {"fadeUpDownBrekkaHunt",
       [](engine::SceneObject& o) { o.addComponent<brekka::fadeUpDownBrekkaHunt>().startFade = true; }},
      {"fadeUpDownTeddyMusic",
       [](engine::SceneObject& o) { o.addComponent<brekka::fadeUpDownTeddyMusic>().playerCaught = true; }},
      {"fadeMusic", [](engine::SceneObject& o) { o.addComponent<brekka::fadeMusic>().playMusic = true; }},
      {"FadeHuntMusic", [](engine::SceneObject& o) { o.addComponent<brekka::FadeHuntMusic>().momHunt = true; }},
      {"FadeNightSound", [](engine::SceneObject& o) { o.addComponent<brekka::FadeNightSound>().fadeUp(); }},
      {"fadecrickers", [](engine::SceneObject& o) { o.addComponent<brekka::fadecrickers>().startFade = true; }},
      {"PlayMusic", [](engine::SceneObject& o) { o.addComponent<brekka::PlayMusic>().fadeUp(); }},
      {"generatorSound", [](engine::SceneObject& o) { o.addComponent<brekka::generatorSound>().startGen(); }},
      {"BrekkaSounds", [](engine::SceneObject& o) { o.addComponent<brekka::BrekkaSounds>().startBrekkaSound(); }},
      {"BrekkaFootstep", [](engine::SceneObject& o) { o.addComponent<brekka::BrekkaFootstep>().step(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    AudioRig rig;
    // Capturing begins before the component is added, so a report is caught whether it comes on
    // adding, on the call or in a later frame.
    LogCapture log;
    c.addAndUse(rig.scene().create("Silent"));
    // Three seconds reach past delayed work too, such as the generator's run 2 s after startGen.
    rig.driver.seconds(3.0);
    // One single line must hold all three pieces: the type, the object's name in quotes and the
    // reason.
    EXPECT_TRUE(log.has({c.type, "\"Silent\"", "no sound source"}));
    EXPECT_TRUE(rig.backend->voices().empty());
  }
}

}  // namespace
