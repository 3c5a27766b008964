/*
 * Checks how the ambience components move the volume and playback of their sound source as frames
 * go by. A test builds an AudioRig at 60 frames a second, puts a source and then the component on
 * an object, sets flags or calls an operation, and steps the driver before it reads the source,
 * the flags and the recorded voices. Time passes only in steps, so the expected volumes follow
 * from a rate and a number of frames. One test leaves the audio world out, to see the component
 * report that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/FadeNightSound.h"
#include "audio/PlayMusic.h"
#include "audio/StopAllSound.h"
#include "audio/fadecrickers.h"
#include "audio/generatorSound.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "tests/audio/AudioFixture.h"

namespace {

using audio_fixture::AudioRig;
using audio_fixture::LogCapture;
using brekka::FadeNightSound;

// Volumes are sums of many float steps, so they are compared within a margin far below one frame's
// fade of 0.4 / 60 = 0.0067.
constexpr float kTolerance = 1e-4f;

// The night ambience after its first frame, with the game-start swell set aside.
struct NightAmbience {
  // The members are built in the order they are declared below, so the object exists before its
  // source, and the source before the component that fades it.
  NightAmbience(AudioRig& rig, float volume)
      : object(rig.scene().create("NightSound")),
        source(rig.sourceOn(object, volume, &rig.clip("night", 60.0))),
        night(object.addComponent<FadeNightSound>()) {
    source.loop = true;
    source.play();
  }
  // The frame runs first because the swell already moves the volume in it; only then is gameStart
  // cleared and the volume put back. In the other order a case from 0.15 would begin slightly
  // above that.
  void skipSwell(AudioRig& rig, float volume) {
    rig.driver.step();
    night.gameStart = false;
    source.setVolume(volume);
  }
  engine::SceneObject& object;
  engine::AudioSource& source;
  FadeNightSound& night;
};

TEST(FadeNightSound, FadesUpToFourTenthsAndDownToFifteenHundredths) {
  struct Case {
    const char* what;
    float from;
    bool up, down;
    bool highAfterFrame, lowAfterFrame;
    float quarterSecond;  // the volume 0.25 s after the request
    float end;
    // A request clears its flag when the volume arrives. In the last row it never arrives, so
    // soundLow is still set.
    bool highAtEnd, lowAtEnd;
  };
  const Case cases[] = {
      {"fade-up", 0.15f, true, false, true, false, 0.25f, 0.4f, false, false},
      {"fade-down", 0.4f, false, true, false, true, 0.3f, 0.15f, false, false},
      // The first frame rises and sinks by the same step; 14 frames of sinking follow.
      {"both in one frame: the fade-down wins", 0.3f, true, true, false, true, 0.3f - 14 * 0.4f / 60, 0.15f, false, false},
      {"a fade-down waits while the volume is above 0.4", 0.6f, false, true, false, true, 0.6f, 0.6f, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AudioRig rig;
    NightAmbience ambience(rig, c.from);
    ambience.skipSwell(rig, c.from);
    if (c.up) ambience.night.fadeUp();
    if (c.down) ambience.night.fadeDown();
    // One step here and 14 frames below make 15 frames, or 0.25 s. At 0.4 a second that is a move
    // of 0.1, so 0.15 rises to 0.25 and 0.4 sinks to 0.3.
    rig.driver.step();
    EXPECT_EQ(ambience.night.soundHigh, c.highAfterFrame);
    EXPECT_EQ(ambience.night.soundLow, c.lowAfterFrame);
    rig.driver.frames(14);
    EXPECT_NEAR(ambience.source.volume(), c.quarterSecond, kTolerance);
    // The widest fade, 0.25 at 0.4 a second, takes about 0.63 s, so three more seconds also show
    // that the volume rests at its end value.
    rig.driver.seconds(3.0);
    EXPECT_FLOAT_EQ(ambience.source.volume(), c.end);
    EXPECT_EQ(ambience.night.soundHigh, c.highAtEnd);
    EXPECT_EQ(ambience.night.soundLow, c.lowAtEnd);
  }
}

// A player who steps through a door and out again before the fade has ended: the request asked
// for last is the one that is carried out.
TEST(FadeNightSound, OfTwoRequestsUnderWayTheLaterOneWins) {
  struct Case {
    const char* what;
    bool downFirst;
    float end;
  };
  const Case cases[] = {
      {"a fade-up asked for while a fade-down is under way", true, 0.4f},
      {"a fade-down asked for while a fade-up is under way", false, 0.15f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AudioRig rig;
    NightAmbience ambience(rig, 0.3f);
    ambience.skipSwell(rig, 0.3f);
    auto ask = [&](bool down) { down ? ambience.night.fadeDown() : ambience.night.fadeUp(); };
    ask(c.downFirst);
    // Six frames move the volume by 0.04, to 0.26 or 0.34, so the first fade has not yet reached
    // 0.15 or 0.4 when the second is asked for.
    rig.driver.frames(6);
    ask(!c.downFirst);
    rig.driver.step();
    // Two bools that differ mean exactly one is set: the later request has cleared the earlier
    // one.
    EXPECT_NE(ambience.night.soundHigh, ambience.night.soundLow) << "one request left";
    rig.driver.seconds(3.0);
    EXPECT_FLOAT_EQ(ambience.source.volume(), c.end);
    EXPECT_FALSE(ambience.night.soundHigh);
    EXPECT_FALSE(ambience.night.soundLow);
  }
}

TEST(FadeNightSound, SwellsFromItsSceneVolumeToFourTenthsAtTheStartOfTheGame) {
  AudioRig rig;
  NightAmbience ambience(rig, 0.2f);
  // From 0.2 at 0.05 a second, 2 s bring 0.3 and 4 s bring 0.4. The second stretch runs to 4.1 s,
  // just past the end of the swell.
  rig.driver.seconds(2.0);
  EXPECT_TRUE(ambience.night.gameStart);
  EXPECT_NEAR(ambience.source.volume(), 0.3f, kTolerance);  // 0.05 a second
  rig.driver.seconds(2.1);
  EXPECT_FALSE(ambience.night.gameStart);
  EXPECT_FLOAT_EQ(ambience.source.volume(), 0.4f);
  rig.driver.seconds(1.0);
  EXPECT_FLOAT_EQ(ambience.source.volume(), 0.4f);

  ambience.night.stopAudio();
  EXPECT_FALSE(ambience.source.isPlaying());
}

TEST(fadecrickers, ReachFullVolumeAboutFiveSecondsAfterTheirSevenSecondDelay) {
  AudioRig rig;
  auto& object = rig.scene().create("Crickets");
  auto& source = rig.sourceOn(object, 0.0f);
  auto& crickets = object.addComponent<brekka::fadecrickers>();
  // Fading starts at 7 s and adds 0.2 a second: 0.5 at 9.5 s, 0.98 at 11.9 s and full volume at 12
  // s. The margin of 0.01 is three frames of fading, which leaves room for the exact frame in
  // which the delay ends.
  rig.driver.seconds(6.9);
  EXPECT_FALSE(crickets.startFade);
  EXPECT_FLOAT_EQ(source.volume(), 0.0f);
  rig.driver.seconds(2.6);  // 9.5 s: 2.5 s of fading
  EXPECT_TRUE(crickets.startFade);
  EXPECT_NEAR(source.volume(), 0.5f, 0.01f);
  rig.driver.seconds(2.4);  // 11.9 s
  EXPECT_LT(source.volume(), 1.0f);
  rig.driver.seconds(0.2);  // 12.1 s
  EXPECT_FLOAT_EQ(source.volume(), 1.0f);
  rig.driver.seconds(2.0);
  EXPECT_FLOAT_EQ(source.volume(), 1.0f) << "held by the source's clamp";
}

// A generator whose own source loops "running" and whose start-up sound is "starting".
struct Generator {
  explicit Generator(AudioRig& rig)
      : object(rig.scene().create("Generator")),
        source(rig.sourceOn(object, 1.0f, &rig.clip("running", 60.0))),
        generator(object.addComponent<brekka::generatorSound>()) {
    source.loop = true;
    // At 3 s the start-up sound outlasts the 2 s wait before the run, so a test can find both
    // sounding at once.
    generator.generatorStart = &rig.clip("starting", 3.0);
  }
  engine::SceneObject& object;
  engine::AudioSource& source;
  brekka::generatorSound& generator;
};

TEST(generatorSound, StartsUpThenRunsTheSourcesOwnClipTwoSecondsLater) {
  AudioRig rig;
  Generator g(rig);
  auto& generator = g.generator;
  // A different clip in generatorRun tells the two apart: if runGen used this field, "runField"
  // would be started instead of "running".
  generator.generatorRun = &rig.clip("runField", 60.0);
  rig.driver.step();

  generator.startGen();
  rig.driver.step();
  ASSERT_EQ(rig.playing("starting").size(), 1u);
  EXPECT_FLOAT_EQ(rig.playing("starting").front()->params.volume, 1.0f);
  // With the frame above this is about 1.92 s after startGen, still short of the 2 s wait; the
  // 0.15 s below go past it.
  rig.driver.seconds(1.9);
  EXPECT_EQ(rig.started("running"), 0);
  rig.driver.seconds(0.15);
  EXPECT_EQ(rig.playing("running").size(), 1u);
  EXPECT_EQ(rig.playing("starting").size(), 1u) << "the start-up sound plays on over the run";
  EXPECT_EQ(rig.started("runField"), 0) << "runGen plays the clip the scene put on the source";
}

// The generator's scene clip starts it: its "startGen" event plays the start-up at once and the
// running loop 2 s later; other events are not the generator's.
TEST(generatorSound, ItsClipsStartGenEventStartsItUp) {
  AudioRig rig;
  Generator g(rig);
  auto start = std::make_unique<engine::AnimationClip>("start", 1.0f, engine::WrapMode::Once);
  start->addEvent({0.5f, "startGen"});
  auto& clips = g.object.addComponent<engine::ClipPlayer>();
  // The asset library takes ownership of the clip and hands back a more general type, hence the
  // cast before the player gets the reference.
  clips.addClip(static_cast<const engine::AnimationClip&>(rig.driver.engine().assets().add(std::move(start))));
  rig.driver.step();

  clips.play("start");
  // The event sits at 0.5 s, so 0.45 s and a further 0.1 s bracket it. The run falls due at about
  // 2.5 s, inside the next stretch, and the last stretch goes far beyond the clip's length of 1 s.
  rig.driver.seconds(0.45);
  EXPECT_EQ(rig.started("starting"), 0);
  rig.driver.seconds(0.1);
  EXPECT_EQ(rig.started("starting"), 1);
  rig.driver.seconds(2.0);
  EXPECT_EQ(rig.playing("running").size(), 1u);
  rig.driver.seconds(2.0);
  EXPECT_EQ(rig.started("starting"), 1) << "a once clip starts it once";
  EXPECT_EQ(rig.started("running"), 1);

  EXPECT_FALSE(g.generator.onAnimationEvent("step")) << "only startGen and runGen are answered";
}

TEST(StopAllSound, PausesEverySoundAndResumesItWhereItWas) {
  AudioRig rig;
  auto& object = rig.scene().create("Radio");
  auto& source = rig.sourceOn(object, 1.0f, &rig.clip("radio", 60.0));
  auto& switcher = rig.scene().create("SoundSwitch").addComponent<brekka::StopAllSound>();
  source.play();
  rig.driver.seconds(1.0);

  switcher.stopSounds();
  // Read after the stop, so the second that follows must leave this time exactly as it is.
  const double heldAt = source.time();
  rig.driver.seconds(1.0);
  EXPECT_TRUE(rig.world->paused());
  EXPECT_DOUBLE_EQ(source.time(), heldAt);
  for (const auto* voice : rig.backend->playing()) EXPECT_TRUE(voice->params.paused);

  switcher.startSounds();
  rig.driver.seconds(1.0);
  EXPECT_FALSE(rig.world->paused());
  // The margin of 0.02 s is a little more than one frame of 1/60 s.
  EXPECT_NEAR(source.time(), heldAt + 1.0, 0.02);
  for (const auto* voice : rig.backend->playing()) EXPECT_FALSE(voice->params.paused);
}

TEST(StopAllSound, WithoutAnAudioModuleItSaysSo) {
  // A bare FrameDriver brings no audio world, unlike an AudioRig, so the component finds nothing
  // to pause.
  testing_support::FrameDriver driver;
  auto& switcher = driver.scene().create("SoundSwitch").addComponent<brekka::StopAllSound>();
  LogCapture log;
  switcher.stopSounds();
  EXPECT_TRUE(log.has({"StopAllSound", "no audio"}));
}

TEST(PlayMusic, PlaysAtStartAndEachFadeCallMovesOneFrameOfTwoTenthsASecond) {
  AudioRig rig;
  auto& object = rig.scene().create("ScreenMusic");
  auto& source = rig.sourceOn(object, 0.5f, &rig.clip("screen", 60.0));
  auto& music = object.addComponent<brekka::PlayMusic>();
  rig.driver.step();
  EXPECT_TRUE(source.isPlaying());

  // Each call is worth 0.2 / 60, so 30 calls lift 0.5 by 0.1. The way down from 0.6 takes 180
  // calls, and the other 60 press against 0.
  for (int i = 0; i < 30; ++i) {
    music.fadeUp();
    rig.driver.step();
  }
  EXPECT_NEAR(source.volume(), 0.6f, kTolerance);
  for (int i = 0; i < 240; ++i) {
    music.fadeDown();
    rig.driver.step();
  }
  EXPECT_FLOAT_EQ(source.volume(), 0.0f) << "a fade below 0 lands on 0";
  music.stopAudio();
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
