/*
 * Checks the components that fade music in and out around a chase. They are driven by public
 * flags: a test sets some, steps frames, and reads the volume, the playback and the flags that the
 * component changed in turn. ChaseTrack holds a single chase track on its own object.
 * BackgroundPair holds two objects joined by musicHolder, through which the hunt track's momHunt
 * reaches the background music as momHunting, so that one flag raises one track and ducks the
 * other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "audio/ChaseMusicFaders.h"
#include "audio/FadeHuntMusic.h"
#include "audio/fadeMusic.h"
#include "tests/audio/AudioFixture.h"

namespace {

using audio_fixture::AudioRig;
using brekka::ChaseMusicFader;
using brekka::fadeUpDownBrekkaHunt;
using brekka::fadeUpDownTeddyMusic;

// Allows for float rounding over many small steps. One frame of the slowest fade here, 0.05 / 60 =
// 0.0008, is still well above it.
constexpr float kTolerance = 1e-4f;

// A chase track on its own source, as the scene sets it up: looping, at a start volume.
struct ChaseTrack {
  ChaseTrack(AudioRig& rig, bool teddy, float volume)
      : object(rig.scene().create(teddy ? "TeddyMusic" : "HuntMusic")),
        source(rig.sourceOn(object, volume, &rig.clip("track", 60.0))) {
    source.loop = true;
    // fader is set for both kinds and carries the flags they share. hunt stays null for the teddy
    // track, so it has to be tested before brekkaSmackPlayer or brekkaDead is set.
    if (teddy) {
      fader = &object.addComponent<fadeUpDownTeddyMusic>();
    } else {
      hunt = &object.addComponent<fadeUpDownBrekkaHunt>();
      fader = hunt;
    }
  }
  engine::SceneObject& object;
  engine::AudioSource& source;
  ChaseMusicFader* fader = nullptr;
  fadeUpDownBrekkaHunt* hunt = nullptr;
};

TEST(ChaseMusic, FadeRatesAndWhereEachBranchEnds) {
  struct Case {
    const char* what;
    bool teddy;
    float from;
    bool chase, caught, smack, dead;
    float perSecond;  // the first half second's rate
    float end;
    bool endPlaying;
  };
  const Case cases[] = {
      {"hunt: a chase fades in to 0.7", false, 0.0f, true, false, false, false, 0.2f, 0.7f, true},
      {"hunt: the chase is over", false, 0.7f, false, false, false, false, -0.1f, 0.0f, false},
      {"hunt: caught", false, 0.7f, true, true, false, false, -0.05f, 0.0f, false},
      {"hunt: struck, twenty times as fast", false, 0.7f, true, true, true, false, -1.05f, 0.0f, false},
      {"hunt: knocked out", false, 0.7f, true, false, false, true, -0.05f, 0.0f, false},
      {"hunt: a catch comes before a knock-out", false, 0.7f, true, true, true, true, -1.05f, 0.0f, false},
      {"teddy: a chase fades in to 0.7", true, 0.0f, true, false, false, false, 0.2f, 0.7f, true},
      {"teddy: the chase is over", true, 0.7f, false, false, false, false, -0.1f, 0.0f, false},
      {"teddy: caught", true, 0.7f, true, true, false, false, -0.05f, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AudioRig rig;
    ChaseTrack track(rig, c.teddy, c.from);
    // A fade-out needs a track that already sounds; from 0 the fader has to start the track
    // itself.
    if (c.from > 0.0f) track.source.play();
    track.fader->startFade = c.chase;
    track.fader->playerCaught = c.caught;
    if (track.hunt) {
      track.hunt->brekkaSmackPlayer = c.smack;
      track.hunt->brekkaDead = c.dead;
    }
    rig.driver.seconds(0.5);
    // A chase from 0 gives 0.5 * 0.2 = 0.1, and a strike gives 0.7 - 0.5 * 1.05 = 0.175. No row
    // has reached its end by now, so the track must still be playing in each.
    const float halfSecond = std::clamp(c.from + 0.5f * c.perSecond, 0.0f, 0.7f);
    EXPECT_NEAR(track.source.volume(), halfSecond, kTolerance);
    EXPECT_TRUE(track.source.isPlaying());

    // The slowest fade, 0.7 at 0.05 a second, takes 14 s.
    rig.driver.seconds(20.0);
    EXPECT_FLOAT_EQ(track.source.volume(), c.end);
    EXPECT_EQ(track.source.isPlaying(), c.endPlaying);
    // The flags settle with the track: they stay set while the chase goes on at 0.7 and are clear
    // once a fade-out has reached 0. That includes startFade in the caught, struck and knocked-out
    // rows, where the test had set it.
    EXPECT_EQ(track.fader->musicOn, c.endPlaying);
    EXPECT_EQ(track.fader->startMusic, c.endPlaying);
    EXPECT_EQ(track.fader->startFade, c.endPlaying) << "a fade-out that reaches 0 ends the chase";
  }
}

TEST(ChaseMusic, AtTheChaseVolumeTheTrackStaysAndIsNotStartedAgain) {
  AudioRig rig;
  ChaseTrack track(rig, false, 0.0f);
  track.hunt->startFade = true;
  // The rise takes 0.7 / 0.2 = 3.5 s, or 210 frames; 600 is only a limit for a fade that never
  // ends.
  ASSERT_TRUE(rig.driver.until([&] { return track.hunt->musicOn; }, 600));
  EXPECT_NEAR(rig.now(), 0.7 / 0.2, 0.05);
  EXPECT_FLOAT_EQ(track.source.volume(), 0.7f);

  // The enemy brain keeps asking for the chase music while the chase goes on.
  for (int i = 0; i < 120; ++i) {
    track.hunt->startFade = true;
    rig.driver.step();
  }
  EXPECT_FLOAT_EQ(track.source.volume(), 0.7f);
  EXPECT_EQ(rig.started("track"), 1) << "started once, on the first frame of the chase";
  // The track began on the first frame, so its position trails the clock by one frame; after a
  // restart it would lag much further.
  EXPECT_NEAR(track.source.time(), rig.now() - 1.0 / audio_fixture::kFps, 0.02) << "never restarted";

  // musicOn latches: once at 0.7 the fader no longer raises the volume.
  track.source.setVolume(0.4f);
  // startFade is still set, so a fader that went on rising would add 0.2 in this second.
  rig.driver.seconds(1.0);
  EXPECT_FLOAT_EQ(track.source.volume(), 0.4f);
}

// The background music and the hunt track on their own objects, as the scene has them.
struct BackgroundPair {
  // Members are built in the order declared below, so each object comes before its source and each
  // source before its component.
  explicit BackgroundPair(AudioRig& rig)
      : holder(rig.scene().create("MusicHolder")),
        backgroundSource(rig.sourceOn(holder, 0.3f, &rig.clip("background", 60.0))),
        background(holder.addComponent<brekka::fadeMusic>()),
        huntObject(rig.scene().create("HuntMusic")),
        huntSource(rig.sourceOn(huntObject, 0.0f, &rig.clip("hunting", 60.0))),
        hunt(huntObject.addComponent<brekka::FadeHuntMusic>()) {
    backgroundSource.loop = huntSource.loop = true;
    hunt.musicHolder = &holder;
  }
  engine::SceneObject& holder;
  engine::AudioSource& backgroundSource;
  brekka::fadeMusic& background;
  engine::SceneObject& huntObject;
  engine::AudioSource& huntSource;
  brekka::FadeHuntMusic& hunt;
};

TEST(BackgroundMusic, PlaybackFollowsPlayMusicThroughMusicOn) {
  // playMusic is the wish and musicOn records that it was acted on. Where they differ, the track
  // is started or stopped and musicOn follows; where they agree, playback is left alone. The four
  // rows are all the combinations of the two.
  struct Case {
    bool playMusic, musicOn, playingBefore;
    bool musicOnAfter, playingAfter;
  };
  const Case cases[] = {
      {true, false, false, true, true},
      {false, true, true, false, false},
      {true, true, true, true, true},
      {false, false, false, false, false},
  };
  for (bool onHunt : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(onHunt ? "FadeHuntMusic" : "fadeMusic") + " playMusic " +
                   std::to_string(c.playMusic) + " musicOn " + std::to_string(c.musicOn));
      AudioRig rig;
      BackgroundPair pair(rig);
      // Both components keep the same rule with flags of their own, so references pick the set to
      // use and the checks are written once.
      engine::AudioSource& source = onHunt ? pair.huntSource : pair.backgroundSource;
      bool& playMusic = onHunt ? pair.hunt.playMusic : pair.background.playMusic;
      bool& musicOn = onHunt ? pair.hunt.musicOn : pair.background.musicOn;
      if (c.playingBefore) source.play();
      // Half a second passes first, so that a track left alone stands beyond 0.5 s after the next
      // step, while a restarted one would be near 0.
      rig.driver.seconds(0.5);
      playMusic = c.playMusic;
      musicOn = c.musicOn;
      rig.driver.step();
      EXPECT_EQ(musicOn, c.musicOnAfter);
      EXPECT_EQ(source.isPlaying(), c.playingAfter);
      if (c.playingBefore && c.playingAfter) {
        EXPECT_GT(source.time(), 0.5) << "a playing track is not restarted";
      }
    }
  }
}

TEST(BackgroundMusic, TheBackgroundDucksOutWhileTheHuntTrackRisesToHalfAndReturnsToThreeTenths) {
  AudioRig rig;
  BackgroundPair pair(rig);
  pair.background.playMusic = true;
  rig.driver.step();
  ASSERT_TRUE(pair.backgroundSource.isPlaying());

  pair.hunt.momHunt = true;
  // The margin of 0.006 below is just over one frame of the faster fade, 0.3 / 60 = 0.005.
  rig.driver.seconds(1.0);
  EXPECT_TRUE(pair.background.momHunting);
  EXPECT_TRUE(pair.huntSource.isPlaying());
  EXPECT_NEAR(pair.huntSource.volume(), 0.3f, 0.006f);         // 0.3 a second
  EXPECT_NEAR(pair.backgroundSource.volume(), 0.1f, 0.006f);   // 0.2 a second down from 0.3
  // The hunt track needs 1.67 s to reach 0.5 and the background 1.5 s to reach 0, so both have
  // arrived by 2 s and stopFade marks it. At 0 the background also drops its own playMusic, which
  // stops its source.
  rig.driver.seconds(1.0);
  EXPECT_FLOAT_EQ(pair.huntSource.volume(), 0.5f);
  EXPECT_TRUE(pair.hunt.stopFade);
  EXPECT_FLOAT_EQ(pair.backgroundSource.volume(), 0.0f);
  EXPECT_TRUE(pair.background.stopFade);
  EXPECT_FALSE(pair.background.playMusic);
  EXPECT_FALSE(pair.backgroundSource.isPlaying());

  pair.hunt.momHunt = false;
  rig.driver.seconds(1.0);
  EXPECT_FALSE(pair.background.momHunting);
  EXPECT_NEAR(pair.huntSource.volume(), 0.4f, 0.006f);          // 0.1 a second
  EXPECT_NEAR(pair.backgroundSource.volume(), 0.2f, 0.006f);
  EXPECT_TRUE(pair.backgroundSource.isPlaying());
  // Now 5.5 s after the hunt ended: the hunt track needed 0.5 / 0.1 = 5 s to reach 0, and the
  // background was back at 0.3 after 1.5 s. Both have cleared stopFade again.
  rig.driver.seconds(4.5);
  EXPECT_FLOAT_EQ(pair.huntSource.volume(), 0.0f);
  EXPECT_FALSE(pair.hunt.playMusic);
  EXPECT_FALSE(pair.hunt.stopFade);
  EXPECT_FALSE(pair.huntSource.isPlaying());
  EXPECT_FLOAT_EQ(pair.backgroundSource.volume(), 0.3f);
  EXPECT_FALSE(pair.background.stopFade);
  EXPECT_TRUE(pair.backgroundSource.isPlaying());
  EXPECT_EQ(rig.started("background"), 2) << "stopped while ducked out, started again after";
}

TEST(BackgroundMusic, TheHuntTracksClipOperationsOnlyPutTheClip) {
  AudioRig rig;
  BackgroundPair pair(rig);
  auto& hunt = pair.hunt;
  // Four different clips, so that an operation which took the wrong field would show.
  hunt.huntingMusic = &rig.clip("huntingMusic");
  hunt.fightNivellaMusic = &rig.clip("fightNivellaMusic");
  hunt.headHuntMusic = &rig.clip("headHuntMusic");
  hunt.bookMusic = &rig.clip("bookMusic");
  rig.driver.step();
  struct Case {
    // An operation and the field whose clip it must put on the source, both as member pointers, so
    // that one loop serves all four pairs.
    void (brekka::FadeHuntMusic::*operation)();
    const engine::SoundClip* brekka::FadeHuntMusic::*clip;
  };
  const Case cases[] = {{&brekka::FadeHuntMusic::fightNivella, &brekka::FadeHuntMusic::fightNivellaMusic},
                        {&brekka::FadeHuntMusic::NotfightNivella, &brekka::FadeHuntMusic::huntingMusic},
                        {&brekka::FadeHuntMusic::headHuntStarts, &brekka::FadeHuntMusic::headHuntMusic},
                        {&brekka::FadeHuntMusic::bookMusicStarts, &brekka::FadeHuntMusic::bookMusic}};
  for (const Case& c : cases) {
    (hunt.*c.operation)();
    EXPECT_EQ(pair.huntSource.clip, hunt.*c.clip) << (hunt.*c.clip)->name();
    // Of the four clips only the book's is set not to loop.
    EXPECT_EQ(pair.huntSource.loop, c.clip != &brekka::FadeHuntMusic::bookMusic) << (hunt.*c.clip)->name();
  }
  // playMusic was not set on either component, so even a frame later the changed clip must not
  // have started a voice.
  rig.driver.step();
  EXPECT_TRUE(rig.backend->voices().empty()) << "playback follows playMusic alone";
}

}  // namespace
