// The silent backend of tests and headless runs keeps what tests read without growing for
// hours: every voice still playing, the most recent stopped ones, and a count of every start.

#include <gtest/gtest.h>

#include "engine/audio/NullAudioBackend.h"
#include "tests/support/AudioRig.h"

using engine::NullAudioBackend;
using testing_support::clipOf;

// Starts one long voice and then many short ones, each stopped at once, and checks which voices
// the backend still remembers.
TEST(AudioNullBackend, KeepsPlayingVoicesAndTheRecentStoppedOnesAndCountsEveryStart) {
  NullAudioBackend backend;
  const engine::SoundClip music = clipOf(60.0, "music");
  const engine::SoundClip click = clipOf(0.01, "click");
  const NullAudioBackend::VoiceId musicId = backend.play(music, {}, {});
  const std::size_t kept = NullAudioBackend::kKeptStopped;
  // Five times what is kept, so most stopped voices must be dropped while the counts still include
  // them.
  const std::size_t clicks = kept * 5;
  NullAudioBackend::VoiceId last = 0;
  for (std::size_t i = 0; i < clicks; ++i) {
    last = backend.play(click, {}, {});
    backend.stop(last);
  }

  EXPECT_EQ(backend.startedCount("click"), clicks);
  EXPECT_EQ(backend.startedCount("music"), 1u);
  EXPECT_EQ(backend.startedCount("silence"), 0u);
  EXPECT_EQ(backend.startedCount(), clicks + 1);
  // The kept stopped clicks plus the music, which is still playing.
  ASSERT_EQ(backend.voices().size(), kept + 1);
  EXPECT_EQ(backend.voices().front().id, musicId) << "a voice still playing is kept however old";
  EXPECT_EQ(backend.voices().back().id, last);
  // Ids rise by one per start. If 4 were kept and the last id were 21, then 18 to 21 would remain:
  // 17 is gone and 18 is the oldest left.
  EXPECT_EQ(backend.voice(last - kept), nullptr) << "older stopped voices are forgotten";
  ASSERT_NE(backend.voice(last - kept + 1), nullptr);
  EXPECT_FALSE(backend.voice(last)->playing);

  engine::VoiceParams quieter;
  quieter.volume = 0.25f;
  // The oldest voice must still be reachable by its id after all the dropping.
  backend.update(musicId, quieter);
  EXPECT_EQ(backend.voice(musicId)->params.volume, 0.25f);
  ASSERT_EQ(backend.playing().size(), 1u);
  EXPECT_EQ(backend.playing().front()->clipName, "music");
  EXPECT_EQ(testing_support::voicesStarted(backend, "click"), static_cast<int>(clicks));
}
