/*
 * Checks what the sound banks, Brekka's laughs and her footsteps start, by reading back the voices
 * a null audio backend has recorded. A test typically builds an AudioRig, hangs the component
 * under test on a scene object, assigns clips, calls an operation and steps the frame driver
 * before it looks at the voices. Bank sounds come from a temporary object at the bank's position,
 * laughs replace the clip on Brekka's own source, and footsteps are one-shots scaled by that
 * source's volume. The small fixtures hold references into the rig's scene, so the rig must be
 * declared before them and outlive them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "audio/BrekkaFootstep.h"
#include "audio/BrekkaSounds.h"
#include "audio/soundEffects.h"
#include "audio/soundEffects2.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/OneShotAudio.h"
#include "engine/core/Random.h"
#include "tests/audio/AudioFixture.h"

namespace {

using audio_fixture::AudioRig;
using audio_fixture::LogCapture;
using brekka::soundEffects;
using Voice = engine::NullAudioBackend::Voice;

// Off the origin on each axis, so a voice or holder left at zero cannot pass the position checks.
const glm::vec3 kBankPosition{3.0f, 1.0f, -2.0f};

// A one-shot of the banks: its own temporary object at the bank, fully positional, full volume.
void expectOneShotAtBank(AudioRig& rig, const Voice& voice, const std::string& clip) {
  EXPECT_EQ(voice.clipName, clip);
  EXPECT_EQ(voice.params.position, kBankPosition) << clip;
  EXPECT_FLOAT_EQ(voice.params.volume, 1.0f) << clip;
  EXPECT_FLOAT_EQ(voice.params.spatialBlend, 1.0f) << clip;
  EXPECT_FALSE(voice.params.loop) << clip;
  // The holder is found by the name that one-shots share, and it exists only while the clip
  // sounds, so call this soon after the start and with no other one-shot alive. A failed ASSERT
  // here leaves only this helper; the calling test goes on.
  engine::SceneObject* holder = rig.scene().find(std::string(engine::kOneShotObjectName));
  ASSERT_NE(holder, nullptr) << clip;
  EXPECT_EQ(holder->transform().position(), kBankPosition) << clip;
}

/// The voices started since `before` voices were started.
std::vector<Voice> startedSince(const AudioRig& rig, std::size_t before) {
  // Relies on voice ids counting up from 1 in the order of starting, so that startedCount() equals
  // the highest id so far. With `before` at 2, voice 3 and later ones are kept.
  std::vector<Voice> since;
  for (const Voice& v : rig.backend->voices()) {
    if (v.id > before) since.push_back(v);
  }
  return since;
}

struct Bank {
  explicit Bank(AudioRig& rig) : object(rig.scene().create("SoundEffects")), bank(object.addComponent<soundEffects>()) {
    object.transform().setPosition(kBankPosition);
  }
  // Must stay declared ahead of `bank`: members are initialised in declaration order, and `bank`
  // is created by adding a component to `object`.
  engine::SceneObject& object;
  soundEffects& bank;
};

TEST(soundEffects, EveryOperationPlaysItsClipOnceAtTheBankAsAPositionalOneShot) {
  // Member pointers pair an operation with the clip field it should play. The names often differ,
  // as with openExitDoor and exitDoorOpen, so the table is what states the pairing.
  struct Case {
    void (soundEffects::*operation)();
    const engine::SoundClip* soundEffects::*clip;
    const char* name;
  };
  const Case cases[] = {
      {&soundEffects::playerCaught, &soundEffects::PCaught, "PCaught"},
      {&soundEffects::openExitDoor, &soundEffects::exitDoorOpen, "exitDoorOpen"},
      {&soundEffects::playerGetHit, &soundEffects::playerHit, "playerHit"},
      {&soundEffects::hukarSig, &soundEffects::hukaSig, "hukaSig"},
      {&soundEffects::standUp, &soundEffects::stand, "stand"},
      {&soundEffects::underBed, &soundEffects::bedNer, "bedNer"},
      {&soundEffects::fromBed, &soundEffects::bedUpp, "bedUpp"},
      {&soundEffects::manakinLook, &soundEffects::manakin, "manakin"},
      {&soundEffects::CrossbowShoot, &soundEffects::crossbowShoot, "crossbowShoot"},
      {&soundEffects::CrossbowLoad, &soundEffects::crossbowLoad, "crossbowLoad"},
      {&soundEffects::CoffinIn, &soundEffects::inCoffin, "inCoffin"},
      {&soundEffects::CoffinUt, &soundEffects::OutCoffin, "OutCoffin"},
      {&soundEffects::playerLandSound, &soundEffects::landSound, "landSound"},
      {&soundEffects::playerLandBRSound, &soundEffects::landBRSound, "landBRSound"},
      {&soundEffects::playerFallFloor, &soundEffects::fallFloor, "fallFloor"},
      {&soundEffects::tavelbitPlace, &soundEffects::placeTavelbit, "placeTavelbit"},
      {&soundEffects::GunShoot, &soundEffects::gunShot, "gunShot"},
      {&soundEffects::CarIn, &soundEffects::inCar, "inCar"},
      {&soundEffects::CarOut, &soundEffects::outCar, "outCar"},
      {&soundEffects::loadShotgun, &soundEffects::shotgunLoad, "shotgunLoad"},
      {&soundEffects::emptyShotgun, &soundEffects::shotgunEmpty, "shotgunEmpty"},
      {&soundEffects::loadedPickup, &soundEffects::pickUpLoaded, "pickUpLoaded"},
      {&soundEffects::clickRemote, &soundEffects::remoteSound, "remoteSound"},
  };
  AudioRig rig;
  Bank bank(rig);
  // Each field gets a clip named after the field itself, so the voice's clip name reveals which
  // field was read. All fields are filled before the first operation, so a mixed-up pair shows as
  // a wrong name and not as an unset clip.
  for (const Case& c : cases) bank.bank.*c.clip = &rig.clip(c.name, 0.25);
  rig.driver.step();

  for (const Case& c : cases) {
    const std::size_t before = rig.backend->startedCount();
    (bank.bank.*c.operation)();
    rig.driver.step();
    const auto started = startedSince(rig, before);
    // Has to be an ASSERT, because started.front() on an empty vector is undefined. It also
    // catches an operation that starts a second voice.
    ASSERT_EQ(started.size(), 1u) << c.name;
    expectOneShotAtBank(rig, started.front(), c.name);
    // 0.3 s outlasts the 0.25 s clip. Besides proving that the sound neither loops nor leaves its
    // object behind, this clears the scene for the next case, whose holder is looked up by the
    // same name.
    rig.driver.seconds(0.3);
    EXPECT_TRUE(rig.backend->playing().empty()) << c.name << " plays once";
    EXPECT_EQ(rig.scene().find(std::string(engine::kOneShotObjectName)), nullptr) << c.name << " cleans up";
  }
}

TEST(soundEffects, TheCatchWritesItsDebugLineAndTheNightmareCatchStartsBothClipsAtOnce) {
  AudioRig rig;
  Bank bank(rig);
  bank.bank.PCaught = &rig.clip("PCaught");
  bank.bank.PCaughtNightmare = &rig.clip("PCaughtNightmare", 2.0);
  rig.driver.step();
  {
    // The capture lives only for this block, so the line can only come from the plain catch and
    // not from the nightmare catch below.
    LogCapture log;
    bank.bank.playerCaught();
    EXPECT_TRUE(log.has({"her here"}));
  }
  rig.driver.seconds(1.5);
  // Counted after the first catch, which also played PCaught; otherwise that voice would be taken
  // for one of the nightmare pair.
  const std::size_t before = rig.backend->startedCount();
  bank.bank.playerCaughtNightmare();
  rig.driver.step();
  const auto started = startedSince(rig, before);
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0].clipName, "PCaught");
  EXPECT_EQ(started[1].clipName, "PCaughtNightmare");
  // Equal start times show that the second clip is not queued behind the first.
  EXPECT_EQ(started[0].startedAt, started[1].startedAt);
  for (const Voice& v : started) {
    EXPECT_EQ(v.params.position, kBankPosition) << v.clipName;
    EXPECT_FLOAT_EQ(v.params.spatialBlend, 1.0f) << v.clipName;
  }
}

TEST(soundEffects, AClipLeftUnsetIsReportedByNameAndNothingPlays) {
  AudioRig rig;
  Bank bank(rig);
  rig.driver.step();
  LogCapture log;
  // No clip was assigned in this test, so exitDoorOpen is still unset when the operation reads it.
  bank.bank.openExitDoor();
  rig.driver.step();
  EXPECT_TRUE(rig.backend->voices().empty());
  EXPECT_EQ(rig.scene().find(std::string(engine::kOneShotObjectName)), nullptr);
  // The report has to carry the component type, the quoted object name and the empty field, enough
  // to find the gap in a scene.
  EXPECT_TRUE(log.has({"soundEffects", "\"SoundEffects\"", "exitDoorOpen"}));
}

TEST(soundEffects2, PlaysSwordPainAndDeathAtTheBank) {
  struct Case {
    void (brekka::soundEffects2::*operation)();
    const char* clip;
  };
  const Case cases[] = {{&brekka::soundEffects2::swordSwing, "sword"},
                        {&brekka::soundEffects2::nivellaPain, "pain"},
                        {&brekka::soundEffects2::nivellaDie, "die"}};
  AudioRig rig;
  auto& object = rig.scene().create("SoundEffects2");
  object.transform().setPosition(kBankPosition);
  auto& bank = object.addComponent<brekka::soundEffects2>();
  bank.sword = &rig.clip("sword", 0.25);
  bank.pain = &rig.clip("pain", 0.25);
  bank.die = &rig.clip("die", 0.25);
  for (const Case& c : cases) {
    const std::size_t before = rig.backend->startedCount();
    (bank.*c.operation)();
    rig.driver.step();
    const auto started = startedSince(rig, before);
    ASSERT_EQ(started.size(), 1u) << c.clip;
    expectOneShotAtBank(rig, started.front(), c.clip);
    // Lets the 0.25 s clip run out, so the next holder lookup cannot find this case's object.
    rig.driver.seconds(0.3);
  }
}

// Brekka's object with a lasting source of its own, in contrast to the temporary one-shot holders.
// It stands at kBankPosition so that expectOneShotAtBank works for her too.
struct Brekka {
  explicit Brekka(AudioRig& rig) : object(rig.scene().create("Brekka")), source(rig.sourceOn(object, 1.0f)) {
    object.transform().setPosition(kBankPosition);
  }
  engine::SceneObject& object;
  engine::AudioSource& source;
};

TEST(BrekkaSounds, StartBrekkaSoundPlaysAUniformPickOfTheLaughsOnHerSource) {
  AudioRig rig;
  Brekka brekka(rig);
  auto& sounds = brekka.object.addComponent<brekka::BrekkaSounds>();
  sounds.Glaugh = {&rig.clip("laugh0"), &rig.clip("laugh1"), &rig.clip("laugh2")};
  rig.driver.step();

  // A twin generator with the same seed predicts the picks. It stays in step only while
  // startBrekkaSound draws exactly once per call; one more draw from the engine's source would
  // shift each later expectation.
  engine::Random same(audio_fixture::kSeed);  // the engine's source, drawn by nothing else here
  std::set<std::string> heard;
  for (int i = 0; i < 24; ++i) {
    sounds.startBrekkaSound();
    // The upper bound is exclusive: range(0, 3) yields 0, 1 or 2, matching laugh0 to laugh2.
    const std::string expected = "laugh" + std::to_string(same.range(0, 3));
    ASSERT_NE(brekka.source.clip, nullptr);
    EXPECT_EQ(brekka.source.clip->name(), expected) << "call " << i;
    heard.insert(brekka.source.clip->name());
    rig.driver.step();
    const auto playing = rig.backend->playing();
    ASSERT_EQ(playing.size(), 1u) << "each laugh replaces the last on her source";
    EXPECT_EQ(playing.front()->clipName, expected);
  }
  // The seed is fixed, so whether 24 draws reach all three laughs is the same on each run.
  EXPECT_EQ(heard.size(), 3u) << "the last laugh of the list is drawn too";
}

TEST(BrekkaSounds, BrekkaSkrattarCacklesAtHerPositionNotOnHerSource) {
  AudioRig rig;
  Brekka brekka(rig);
  auto& sounds = brekka.object.addComponent<brekka::BrekkaSounds>();
  sounds.skratt = &rig.clip("skratt");
  sounds.brekkaSkrattar();
  rig.driver.step();
  ASSERT_EQ(rig.backend->voices().size(), 1u);
  expectOneShotAtBank(rig, rig.backend->voices().front(), "skratt");
  // The cackle is the only voice, and her own source stays idle, so it would not cut off a laugh
  // playing there.
  EXPECT_FALSE(brekka.source.isPlaying());
}

TEST(BrekkaSounds, NoLaughsToPickFromIsReportedInsteadOfReadingPastTheList) {
  AudioRig rig;
  Brekka brekka(rig);
  auto& sounds = brekka.object.addComponent<brekka::BrekkaSounds>();
  LogCapture log;
  // Glaugh is still empty here, so there is no valid index to draw.
  sounds.startBrekkaSound();
  rig.driver.step();
  EXPECT_TRUE(rig.backend->voices().empty());
  EXPECT_TRUE(log.has({"BrekkaSounds", "\"Brekka\"", "Glaugh"}));
}

struct Walker {
  explicit Walker(AudioRig& rig)
      : brekka(rig), footsteps(brekka.object.addComponent<brekka::BrekkaFootstep>()) {
    // The two lists differ in length and in name prefix, so a pick from the wrong list is visible
    // in the clip name.
    footsteps.footstepBrekka = {&rig.clip("floor0", 0.1), &rig.clip("floor1", 0.1)};
    footsteps.footstepGrusBrekka = {&rig.clip("grus0", 0.1), &rig.clip("grus1", 0.1), &rig.clip("grus2", 0.1)};
  }
  // Declared before `footsteps`, which is added to this member's object during construction.
  Brekka brekka;
  brekka::BrekkaFootstep& footsteps;
};

TEST(BrekkaFootstep, StepPicksFromTheGravelOrTheFloorStepsAndPlaysAtFullVolume) {
  struct Case {
    bool walkGrus;
    std::set<std::string> clips;
  };
  const Case cases[] = {{false, {"floor0", "floor1"}}, {true, {"grus0", "grus1", "grus2"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.walkGrus ? "on gravel" : "on the floor");
    AudioRig rig;
    Walker walker(rig);
    walker.footsteps.walkGrus = c.walkGrus;
    // Half volume separates the two factors: a scale of 1 times 0.5 gives 0.5, whereas a step that
    // ignored the source would report 1.
    walker.brekka.source.setVolume(0.5f);
    std::set<std::string> heard;
    for (int i = 0; i < 20; ++i) {
      const std::size_t before = rig.backend->startedCount();
      walker.footsteps.step();
      rig.driver.step();
      const auto started = startedSince(rig, before);
      ASSERT_EQ(started.size(), 1u);
      heard.insert(started.front().clipName);
      EXPECT_FLOAT_EQ(started.front().params.volume, 0.5f) << "one-shot scale 1 on the source's volume";
    }
    // Comparing whole sets fails both on a clip from the other surface and on a clip that twenty
    // steps never picked.
    EXPECT_EQ(heard, c.clips);
  }
}

TEST(BrekkaFootstep, TheWalkClipsStepEventPlaysAFootstep) {
  AudioRig rig;
  Walker walker(rig);
  auto walk = std::make_unique<engine::AnimationClip>("walk", 1.0f, engine::WrapMode::Loop);
  walk->addEvent({0.25f, "step"});
  walk->addEvent({0.75f, "step"});
  auto& player = walker.brekka.object.addComponent<engine::ClipPlayer>();
  // The asset store takes over the clip, and the player is given the stored one; the cast restores
  // the type that add() returns as a more general asset.
  player.addClip(static_cast<const engine::AnimationClip&>(rig.driver.engine().assets().add(std::move(walk))));
  player.play("walk");
  // Two loops of the one-second clip pass the events at 0.25, 0.75, 1.25 and 1.75 s, hence four
  // voices.
  rig.driver.seconds(2.0);
  EXPECT_EQ(rig.backend->voices().size(), 4u) << "two steps a second";
  // rfind with position 0 is a prefix test. walkGrus was not touched, so the floor list is
  // expected.
  for (const Voice& v : rig.backend->voices()) EXPECT_EQ(v.clipName.rfind("floor", 0), 0u) << v.clipName;

  EXPECT_FALSE(walker.footsteps.onAnimationEvent("run")) << "only step is answered";
}

}  // namespace
