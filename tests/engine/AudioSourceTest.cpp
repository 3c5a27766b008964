/*
 * Plays clips of known length through an AudioSource, steps the engine frame by frame and compares
 * the source's state and clock with the voices that the rig's backend recorded. The default rig
 * runs at 60 frames per real second, so 30 frames at time scale 1 are 0.5 s of clip. Changes to
 * the source travel to its voice's params, which the tests read back, often after a further step.
 * The last test uses a bare FrameDriver instead, to have no AudioWorld.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/SoundClip.h"
#include "tests/support/AudioRig.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::AudioSource;
using engine::SoundClip;
using testing_support::AudioRig;
using testing_support::clipOf;
using testing_support::FrameDriver;
using testing_support::LogCapture;

// Frames until the source stops playing, at most `limit`.
int framesUntilSilent(AudioRig& rig, const AudioSource& source, int limit = 10000) {
  // isPlaying is tested before each step, so a source that is already silent gives 0. A clip that
  // never ends returns the limit, which fails the caller's comparison instead of hanging the run.
  int frames = 0;
  while (source.isPlaying() && frames < limit) {
    rig.driver.step();
    ++frames;
  }
  return frames;
}

TEST(AudioSource, PlayPauseUnPauseAndStopDriveOneVoice) {
  AudioRig rig;
  const SoundClip clip = clipOf(2.0);
  AudioSource& s = rig.source("radio", clip);
  rig.driver.frames(3);
  s.play();
  // Kept to tell a resumed voice from a new one. The backend still finds a voice by its id after
  // it has stopped, while onlyVoice moves on to the one now playing.
  const auto first = rig.onlyVoice().id;
  EXPECT_EQ(rig.onlyVoice().clip, &clip);
  EXPECT_DOUBLE_EQ(rig.onlyVoice().startedAt, rig.now());
  rig.driver.frames(30);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.5, 1e-6);

  s.pause();
  // Had the clock kept running, these 60 frames would have added 1.0 s to the 0.5 s reached so
  // far.
  rig.driver.frames(60);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(s.isPaused());
  EXPECT_TRUE(rig.onlyVoice().params.paused);
  EXPECT_NEAR(s.time(), 0.5, 1e-6);

  s.unPause();
  rig.driver.frames(30);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_FALSE(rig.onlyVoice().params.paused);
  EXPECT_EQ(rig.onlyVoice().id, first);  // went on, not restarted
  EXPECT_NEAR(s.time(), 1.0, 1e-6);

  s.play();  // restarts from the beginning on a new voice
  EXPECT_NE(rig.onlyVoice().id, first);
  EXPECT_FALSE(rig.backend->voice(first)->playing);
  EXPECT_EQ(s.time(), 0.0);

  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(rig.backend->playing().empty());
  EXPECT_EQ(s.time(), 0.0);
}

// A start record holds what was true at the call that made it. No frame is stepped between the
// three starts, and the blend falls to 0.2 before the third, yet the first record is still
// positioned at (1, 2, 3).
TEST(AudioSource, EveryStartIsKeptWithItsClipAndPlaceUntilTaken) {
  AudioRig rig;
  const SoundClip door = clipOf(1.0, "door"), step = clipOf(0.2, "step");
  AudioSource& s = rig.source("radio", door);
  s.object().transform().setPosition({1, 2, 3});
  s.setSpatialBlend(1.0f);
  rig.driver.step();
  s.play();
  s.playOneShot(step);
  s.setSpatialBlend(0.2f);
  s.playOneShot(step);
  std::vector<engine::SoundStart> starts = rig.world->takeStarts();
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_EQ(starts[0].clip, "door");
  EXPECT_EQ(starts[0].position, glm::vec3(1, 2, 3));
  EXPECT_TRUE(starts[0].positioned);
  EXPECT_EQ(starts[1].clip, "step");
  EXPECT_FALSE(starts[2].positioned) << "mostly flat, it is heard everywhere alike";
  EXPECT_TRUE(rig.world->takeStarts().empty());

  // Nobody taking them, only the latest are kept.
  for (std::size_t i = 0; i < engine::AudioWorld::kStartsKept + 5; ++i) s.playOneShot(i % 2 ? step : door);
  // The loop started five more sounds than are kept, so the oldest five have to go and the newest
  // stays last. Its index is kStartsKept + 4, and odd or even tells which clip that was.
  starts = rig.world->takeStarts();
  EXPECT_EQ(starts.size(), engine::AudioWorld::kStartsKept);
  EXPECT_EQ(starts.back().clip, (engine::AudioWorld::kStartsKept + 4) % 2 ? "step" : "door");
}

TEST(AudioSource, ANonLoopingClipEndsAfterItsLengthOverPitchInScaledTime) {
  struct Case {
    float pitch;
    float timeScale;
    int frames;  // at 60 frames per real second
  };
  // The count is 60 × length / (pitch × time scale). Pitch 1.5 at scale 0.5 gives 0.5 / 0.75 =
  // 0.667 s, or 40 frames; pitch 0.5 at scale 2 cancels out to the plain 30.
  const Case cases[] = {{1.0f, 1.0f, 30}, {2.0f, 1.0f, 15}, {1.0f, 0.5f, 60}, {0.5f, 2.0f, 30}, {1.5f, 0.5f, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << ", time scale " << c.timeScale);
    AudioRig rig;
    rig.driver.engine().setTimeScale(c.timeScale);
    const SoundClip clip = clipOf(0.5);
    AudioSource& s = rig.source("bell", clip);
    s.setPitch(c.pitch);
    s.play();
    const auto id = rig.onlyVoice().id;
    // The voice's pitch is read after one step, and that step already used up a frame of the clip,
    // hence the + 1 below.
    rig.driver.step();
    EXPECT_FLOAT_EQ(rig.onlyVoice().params.pitch, c.pitch * c.timeScale);
    EXPECT_EQ(framesUntilSilent(rig, s) + 1, c.frames);
    EXPECT_FALSE(rig.backend->voice(id)->playing);
    EXPECT_EQ(s.time(), 0.0);
  }
}

// A time scale of zero is not a pause of the source: isPlaying stays true while the voice is held.
// Half of the 30-frame clip has run by then, so 15 frames remain after the standstill.
TEST(AudioSource, AtTimeScaleZeroTheClipHoldsAndGoesOnWhenTimeRuns) {
  AudioRig rig;
  const SoundClip clip = clipOf(0.5);
  AudioSource& s = rig.source("bell", clip);
  s.play();
  rig.driver.frames(15);
  rig.driver.engine().setTimeScale(0.0f);
  rig.driver.frames(600);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.25, 1e-6);
  EXPECT_TRUE(rig.onlyVoice().params.paused);

  rig.driver.engine().setTimeScale(1.0f);
  EXPECT_EQ(framesUntilSilent(rig, s), 15);
}

TEST(AudioSource, ALoopingClipGoesOnAroundItsLength) {
  AudioRig rig;
  const SoundClip clip = clipOf(0.5);
  AudioSource& s = rig.source("hum", clip);
  s.loop = true;
  s.play();
  rig.driver.frames(75);  // two and a half lengths
  EXPECT_TRUE(s.isPlaying());
  // 75 frames are 1.25 s; without the two full passes of 0.5 s that leaves 0.25 s, so time() is
  // the place within the current pass.
  EXPECT_NEAR(s.time(), 0.25, 1e-6);
  EXPECT_TRUE(rig.onlyVoice().params.loop);
  EXPECT_EQ(rig.backend->voices().size(), 1u);  // one voice that loops, never restarted

  s.loop = false;  // the current pass is the last
  EXPECT_EQ(framesUntilSilent(rig, s), 15);
}

TEST(AudioSource, VolumePitchAndSpatialBlendAreClampedWhenSet) {
  struct Case {
    float given;
    float volume;
    float pitch;
    float blend;
  };
  // One input goes to three setters because their ranges differ: 1.7 is cut to 1 for volume and
  // blend but is a valid pitch. NaN has a row of its own since ordered comparisons with it are
  // false, and it must end at the lower bound.
  const Case cases[] = {
      {-0.5f, 0.0f, AudioSource::kMinPitch, 0.0f},
      {0.3f, 0.3f, 0.3f, 0.3f},
      {1.7f, 1.0f, 1.7f, 1.0f},
      {9.0f, 1.0f, AudioSource::kMaxPitch, 1.0f},
      {NAN, 0.0f, AudioSource::kMinPitch, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    AudioRig rig;
    const SoundClip clip = clipOf(1.0);
    AudioSource& s = rig.source("knob", clip);
    s.setVolume(c.given);
    s.setPitch(c.given);
    s.setSpatialBlend(c.given);
    EXPECT_FLOAT_EQ(s.volume(), c.volume);
    EXPECT_FLOAT_EQ(s.pitch(), c.pitch);
    EXPECT_FLOAT_EQ(s.spatialBlend(), c.blend);
    s.play();
    EXPECT_FLOAT_EQ(rig.onlyVoice().params.volume, c.volume);
    EXPECT_FLOAT_EQ(rig.onlyVoice().params.spatialBlend, c.blend);
  }
}

TEST(AudioSource, OneShotsOverlapEachOtherAndTheClip) {
  AudioRig rig;
  const SoundClip music = clipOf(5.0, "music");
  const SoundClip shortShot = clipOf(0.25, "click");
  const SoundClip longShot = clipOf(1.0, "crash");
  AudioSource& s = rig.source("speaker", music);
  s.setVolume(0.8f);
  s.play();
  s.playOneShot(shortShot, 0.5f);
  rig.driver.frames(6);
  s.playOneShot(shortShot, 2.0f);  // scale clamped to 1
  s.playOneShot(longShot);
  // The list is in order of starting: music, first click, second click, crash. A one-shot's volume
  // is the source's times its scale, 0.8 × 0.5 = 0.4 for the first click.
  auto playing = rig.backend->playing();
  ASSERT_EQ(playing.size(), 4u);
  EXPECT_EQ(playing[1]->clip, &shortShot);
  EXPECT_FLOAT_EQ(playing[1]->params.volume, 0.4f);
  EXPECT_FLOAT_EQ(playing[2]->params.volume, 0.8f);
  EXPECT_FALSE(playing[2]->params.loop);
  EXPECT_NEAR(s.time(), 0.1, 1e-6);  // one-shots leave the clip's clock alone

  // A click lasts 15 frames. The first has had 6 + 9 and is gone; the second has had 9, so it
  // moves up to index 1 and the crash to index 2.
  rig.driver.frames(9);  // the first click is over, the second not yet
  playing = rig.backend->playing();
  ASSERT_EQ(playing.size(), 3u);
  EXPECT_EQ(playing[1]->clip, &shortShot);
  EXPECT_EQ(playing[2]->clip, &longShot);

  s.setVolume(0.5f);  // one-shots follow the source's volume
  rig.driver.step();
  EXPECT_FLOAT_EQ(rig.backend->playing()[2]->params.volume, 0.5f);

  s.stop();
  EXPECT_TRUE(rig.backend->playing().empty());
  EXPECT_FALSE(s.isPlaying());
}

TEST(AudioSource, AOneShotAloneKeepsTheSourcePlayingUntilItEnds) {
  AudioRig rig;
  const SoundClip click = clipOf(0.25, "click");
  AudioSource& s = rig.source("button", click);
  s.playOneShot(click);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(framesUntilSilent(rig, s), 15);
  EXPECT_TRUE(rig.backend->playing().empty());
}

TEST(AudioSource, TheBackendFollowsTheMovingSourceAndTheListener) {
  AudioRig rig;
  const SoundClip clip = clipOf(10.0);
  AudioSource& s = rig.source("car", clip);
  s.setSpatialBlend(1.0f);
  auto& camera = rig.scene().create("camera");
  camera.addComponent<engine::AudioListener>();
  s.play();
  // Both objects move before every step and the comparison is exact, so a backend that lagged by
  // one frame would fail here.
  for (int i = 1; i <= 20; ++i) {
    s.transform().setPosition({0.5f * i, 1.0f, -2.0f * i});
    camera.transform().setPosition({0.0f, 1.7f, 0.1f * i});
    camera.transform().setEulerAngles({0.0f, 9.0f * i, 0.0f});
    rig.driver.step();
    ASSERT_EQ(rig.onlyVoice().params.position, s.transform().position()) << "frame " << i;
    ASSERT_EQ(rig.backend->listenerPosition(), camera.transform().position()) << "frame " << i;
    ASSERT_EQ(rig.backend->listenerRotation(), camera.transform().rotation()) << "frame " << i;
  }
  EXPECT_FLOAT_EQ(rig.onlyVoice().params.spatialBlend, 1.0f);
}

TEST(AudioSource, PlayOnAwakePlaysWhenEnabledAndDisablingStops) {
  AudioRig rig;
  const SoundClip clip = clipOf(1.0);
  auto& holder = rig.scene().create("holder");
  // Inactive while the component is added, so that the clip can be set before enabling starts it.
  // playOnAwake is not set here, so it has to be on by default.
  holder.setActive(false);
  auto& s = holder.addComponent<AudioSource>();
  s.clip = &clip;
  EXPECT_TRUE(rig.backend->voices().empty());

  holder.setActive(true);
  EXPECT_TRUE(s.isPlaying());
  rig.driver.frames(30);
  holder.setActive(false);
  EXPECT_TRUE(rig.backend->playing().empty());
  EXPECT_FALSE(s.isPlaying());

  holder.setActive(true);  // starts afresh
  EXPECT_EQ(s.time(), 0.0);
  EXPECT_EQ(rig.backend->voices().size(), 2u);
  rig.scene().destroy(holder);
  EXPECT_TRUE(rig.backend->playing().empty());
}

TEST(AudioSource, WithoutAnAudioWorldASourceSaysSoAndStaysSilent) {
  FrameDriver driver;
  const SoundClip clip = clipOf(1.0);
  // Captured from before the source exists and compared with a list of one: adding the component,
  // play() and three frames may log a single line between them.
  LogCapture log;
  auto& s = driver.scene().create("lonely").addComponent<AudioSource>();
  s.clip = &clip;
  s.play();
  driver.frames(3);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_THAT(log.lines(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("\"lonely\""),
                                                               testing::HasSubstr("no AudioWorld"))));
}

}  // namespace
