/*
 * Covers what the AudioWorld decides for its sources together: the global pause and volume, which
 * listener is used, and the one-shot objects made by playClipAtPoint, which leave the scene once
 * their clip is over. Sources play through an AudioRig and are judged by the backend's voices and
 * listener state as the driver steps. The last tests need no rig: they register the audio types in
 * a ComponentRegistry and run field reading and checking with a FieldReader that records what it
 * is asked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/OneShotAudio.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/support/AudioRig.h"

namespace {

using engine::AudioSource;
using engine::SoundClip;
using testing_support::AudioRig;
using testing_support::clipOf;

TEST(AudioWorld, GlobalPauseHoldsEverySourceAndNewOnesWaitForIt) {
  AudioRig rig;
  const SoundClip clip = clipOf(1.0);
  AudioSource& early = rig.source("early", clip);
  early.play();
  rig.driver.frames(30);

  // Both sources keep their place for the 120 held frames: early at 0.5 s, late at 0 because it
  // started during the pause. The 30 frames after the release then finish early's 1.0 s clip and
  // bring late to 0.5 s.
  rig.world->setPaused(true);
  AudioSource& late = rig.source("late", clip);
  late.play();
  rig.driver.frames(120);
  EXPECT_TRUE(rig.world->paused());
  EXPECT_TRUE(early.isPlaying());  // held, not paused by itself
  EXPECT_NEAR(early.time(), 0.5, 1e-6);
  EXPECT_EQ(late.time(), 0.0);
  for (const auto* v : rig.backend->playing()) EXPECT_TRUE(v->params.paused) << v->id;

  rig.world->setPaused(false);
  // Checked without a step in between, so lifting the pause has to reach the voices within the
  // call.
  for (const auto* v : rig.backend->playing()) EXPECT_FALSE(v->params.paused) << v->id;
  rig.driver.frames(30);
  EXPECT_FALSE(early.isPlaying());  // its second half is over
  EXPECT_TRUE(late.isPlaying());
  EXPECT_NEAR(late.time(), 0.5, 1e-6);
}

TEST(AudioWorld, ASourcePausedByItselfStaysPausedAfterTheGlobalPause) {
  AudioRig rig;
  const SoundClip clip = clipOf(1.0);
  AudioSource& s = rig.source("s", clip);
  s.play();
  s.pause();
  // Lifting the global pause must not clear the source's own. A paused voice stays in the
  // backend's playing list, which is why front() below finds it.
  rig.world->setPaused(true);
  rig.world->setPaused(false);
  rig.driver.frames(10);
  EXPECT_TRUE(s.isPaused());
  EXPECT_EQ(s.time(), 0.0);
  EXPECT_TRUE(rig.backend->playing().front()->params.paused);
}

TEST(AudioWorld, GlobalVolumeIsClampedAndIsTheBackendsOverallGain) {
  AudioRig rig;
  struct Case {
    float given;
    float gain;
  };
  // The cases share one world and run in order, so the final 1.0 also shows that the gain recovers
  // after NaN has set it to 0.
  for (const Case& c : {Case{0.4f, 0.4f}, Case{1.5f, 1.0f}, Case{-2.0f, 0.0f}, Case{NAN, 0.0f}, Case{1.0f, 1.0f}}) {
    rig.world->setVolume(c.given);
    EXPECT_FLOAT_EQ(rig.world->volume(), c.gain) << c.given;
    EXPECT_FLOAT_EQ(rig.backend->masterGain(), c.gain) << c.given;
  }
}

TEST(AudioWorld, TheEarliestEnabledListenerIsTheEars) {
  AudioRig rig;
  auto& first = rig.scene().create("first");
  first.transform().setPosition({1, 0, 0});
  first.addComponent<engine::AudioListener>();
  auto& second = rig.scene().create("second");
  second.transform().setPosition({2, 0, 0});
  second.addComponent<engine::AudioListener>();
  rig.driver.step();
  EXPECT_EQ(rig.backend->listenerPosition(), glm::vec3(1, 0, 0));

  // Switching off the object takes its listener out of the choice, and the next step moves the
  // ears to the second one.
  first.setActive(false);
  rig.driver.step();
  EXPECT_EQ(rig.backend->listenerPosition(), glm::vec3(2, 0, 0));
}

// The one-shot object is removed when its clip has played out on the source's clock (scaled
// time), and never before 0.01 s. A delay of "length × time scale" would remove it halfway
// through at time scale 0.5, where the clip takes twice as long.
TEST(AudioWorld, AOneShotAtAPointLivesUntilItsClipIsOver) {
  struct Case {
    float timeScale;
    double length;
    int frames;  // at 1000 frames per real second
  };
  // Frames are max(length, 0.01) / time scale × 1000. The 0.003 s clip is raised to 0.01 s before
  // the division, so at scale 0.5 it lives 0.02 s, or 20 frames; applying the floor afterwards
  // would give 10.
  const Case cases[] = {
      {1.0f, 0.5, 500},
      {0.5f, 0.5, 1000},
      {2.0f, 0.5, 250},
      {1.0f, 0.003, 10},  // the 0.01 s floor
      {0.5f, 0.003, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale << ", length " << c.length);
    AudioRig rig(1000.0);
    rig.driver.engine().setTimeScale(c.timeScale);
    // Moves the clock off zero, so that a lifetime counted from the start of the engine instead of
    // the shot would come out wrong.
    rig.driver.frames(7);
    const SoundClip clip = clipOf(c.length, "shot");
    engine::SceneObject* shot = engine::playClipAtPoint(rig.scene(), clip, {3, 0, -4}, 0.7f);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->name(), "One shot audio");
    EXPECT_EQ(rig.scene().find("One shot audio"), shot);
    const auto& voice = *rig.backend->playing().front();
    EXPECT_EQ(voice.clip, &clip);
    EXPECT_EQ(voice.params.position, glm::vec3(3, 0, -4));
    EXPECT_FLOAT_EQ(voice.params.volume, 0.7f);
    EXPECT_FLOAT_EQ(voice.params.spatialBlend, 1.0f);
    EXPECT_FALSE(voice.params.loop);

    int frames = 0;
    // Looks the object up by name, since the shot pointer is no longer valid once the object is
    // removed. The cap keeps a shot that never ends from hanging the test.
    while (rig.scene().find("One shot audio") && frames < 5000) {
      rig.driver.step();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_TRUE(rig.backend->playing().empty());
    rig.driver.step();
    EXPECT_EQ(rig.scene().objectCount(), 0u);
  }
}

TEST(AudioWorld, AOneShotAtAPointWaitsWhileTimeStandsStillOrAudioIsPaused) {
  AudioRig rig(100.0);
  const SoundClip clip = clipOf(0.2, "shot");
  engine::playClipAtPoint(rig.scene(), clip, {0, 0, 0});
  // The clip is 20 frames long at 100 per second, and ten of them run here. The 500 frames at time
  // scale 0 and the 500 under the global pause must not count, so the object is still there after
  // 9 more and gone after the 10th.
  rig.driver.frames(10);
  rig.driver.engine().setTimeScale(0.0f);
  rig.driver.frames(500);
  ASSERT_NE(rig.scene().find("One shot audio"), nullptr);
  EXPECT_TRUE(rig.backend->playing().front()->params.paused);

  rig.driver.engine().setTimeScale(1.0f);
  rig.world->setPaused(true);
  rig.driver.frames(500);
  ASSERT_NE(rig.scene().find("One shot audio"), nullptr);

  rig.world->setPaused(false);
  rig.driver.frames(9);
  EXPECT_NE(rig.scene().find("One shot audio"), nullptr);
  rig.driver.step();
  EXPECT_EQ(rig.scene().find("One shot audio"), nullptr);
}

TEST(AudioWorld, AOneShotObjectDestroyedEarlyIsForgotten) {
  AudioRig rig;
  const SoundClip clip = clipOf(1.0, "shot");
  engine::SceneObject* shot = engine::playClipAtPoint(rig.scene(), clip, {0, 0, 0});
  // Together with the 120 frames below this goes well past the 60-frame clip, so the moment when
  // the object would have been removed comes while it is already gone.
  rig.driver.frames(5);
  rig.scene().destroy(*shot);
  rig.driver.frames(120);  // the world must not touch the freed source
  EXPECT_TRUE(rig.backend->playing().empty());
  EXPECT_EQ(rig.scene().objectCount(), 0u);
}

// Reads one field value into a new component the way scene files do; returns the errors.
struct FieldReader : engine::SceneReader {
  void error(const std::string& path, const std::string& message) override { errors.push_back(path + ": " + message); }
  void resolveObject(const std::string&, const engine::Json&, std::function<void(engine::SceneObject&)>) override {}
  void resolveTemplate(const std::string&, const engine::Json&, std::function<void(const engine::Template&)>) override {}
  void resolveAsset(const std::string& path, std::string_view kind, const engine::Json& value,
                    std::function<void(const engine::Asset&)>) override {
    // Notes the request as one line of text and does not call the callback, so the component under
    // test gets no clip.
    assetRequests.push_back(path + " " + std::string(kind) + " " + value.get<std::string>());
  }
  std::vector<std::string> errors;
  std::vector<std::string> assetRequests;
};

TEST(AudioTypes, SourceAndListenerAreRegisteredWithTheirBlocksAndFields) {
  engine::ComponentRegistry registry;
  engine::registerAudioTypes(registry);
  const engine::ComponentType* source = registry.find("AudioSource");
  ASSERT_NE(source, nullptr);
  ASSERT_NE(registry.find("AudioListener"), nullptr);
  for (const char* field : {"clip", "volume", "pitch", "loop", "spatialBlend", "playOnAwake"}) {
    EXPECT_NE(source->field(field), nullptr) << field;
  }
  EXPECT_EQ(source->field("clip")->expected, "the name of a sound");

  const engine::BlockType* sound = registry.findBlock("sound");
  ASSERT_NE(sound, nullptr);
  EXPECT_FALSE(sound->list);
  EXPECT_EQ(sound->aliases.size(), 1u);
  EXPECT_EQ(sound->aliases.begin()->second, "AudioSource");
  const engine::BlockType* listener = registry.findBlock("listener");
  ASSERT_NE(listener, nullptr);
  EXPECT_FALSE(listener->list);
  EXPECT_EQ(listener->aliases.begin()->second, "AudioListener");

  auto component = source->create();
  FieldReader reader;
  source->field("clip")->read(*component, "door_creak", reader, "sound.clip");
  EXPECT_THAT(reader.assetRequests, testing::ElementsAre("sound.clip sound door_creak"));
}

TEST(AudioTypes, ChecksRefuseVolumeBlendAndPitchOutOfRange) {
  engine::ComponentRegistry registry;
  engine::registerAudioTypes(registry);
  const engine::ComponentType& type = *registry.find("AudioSource");
  struct Case {
    const char* field;
    double value;
    bool refused;
  };
  // The limits themselves are allowed: volume 0 and 1 and pitch 3 pass, while pitch 0 is refused.
  const Case cases[] = {
      {"volume", 0.0, false},       {"volume", 1.0, false},       {"volume", 1.01, true},
      {"volume", -0.1, true},       {"spatialBlend", 0.5, false}, {"spatialBlend", 2.0, true},
      {"spatialBlend", -1.0, true}, {"pitch", 1.0, false},        {"pitch", 3.0, false},
      {"pitch", 0.0, true},         {"pitch", -1.0, true},        {"pitch", 3.5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.field << " " << c.value);
    auto component = type.create();
    FieldReader reader;
    type.field(c.field)->read(*component, c.value, reader, c.field);
    // Reading takes an out-of-range number without complaint; refusing it is left to the type's
    // check below, which is given the whole component. A single failure therefore also means that
    // the untouched fields pass with their defaults.
    EXPECT_TRUE(reader.errors.empty());
    engine::FieldChecks checks;
    type.check(*component, checks);
    ASSERT_EQ(checks.failures.size(), c.refused ? 1u : 0u);
    if (c.refused) {
      EXPECT_EQ(checks.failures[0].field, c.field);
    }
  }
}

}  // namespace
