/*
 * Checks that a backgroundSound carries its source to the volume its flags ask for and then clears
 * the flags itself. Loop puts both on one object; the test sets the flags and steps until neither
 * is left.
 */
#include <gtest/gtest.h>

#include "audio/backgroundSound.h"
#include "tests/audio/AudioFixture.h"

namespace {

struct Loop {
  explicit Loop(audio_fixture::AudioRig& rig, float volume) {
    engine::SceneObject& o = rig.scene().create("SoundHolder2");
    source = &o.addComponent<engine::AudioSource>();
    source->setVolume(volume);
    loop = &o.addComponent<brekka::backgroundSound>();
  }
  engine::AudioSource* source;
  brekka::backgroundSound* loop;
};

}  // namespace

TEST(backgroundSound, FadesUpToATenthAndDownToSilence) {
  struct Case {
    const char* what;
    float from;
    bool up, down;
    float end;
    int frames;  // frames until neither flag is set
  };
  const Case cases[] = {
      {"fade-up at 0.3 per second", 0.0f, true, false, 0.1f, 21},
      {"fade-down at 0.3 per second", 0.1f, false, true, 0.0f, 20},
      {"both at once: the fade-up is kept", 0.05f, true, true, 0.1f, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    audio_fixture::AudioRig rig;
    Loop ambience(rig, c.from);
    ambience.loop->fadeUp = c.up;
    ambience.loop->fadeDown = c.down;
    int frames = 0;
    // The cap ends the loop if a flag is never cleared. At 0.3 / 60 = 0.005 a frame, a way of 0.1
    // takes 20 frames and one of 0.05 takes 10; float rounding can shift that by one.
    while ((ambience.loop->fadeUp || ambience.loop->fadeDown) && frames < 1000) {
      rig.driver.step();
      ++frames;
      if (c.up && c.down) {
        EXPECT_FALSE(ambience.loop->fadeDown) << "cleared in the first frame";
      }
    }
    EXPECT_FLOAT_EQ(ambience.source->volume(), c.end);
    EXPECT_NEAR(frames, c.frames, 1);
  }
}
