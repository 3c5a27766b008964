// The music and voice operations that the scene's clips call: a clip event of each name reaches
// the component on the clip player's object and does what the direct call does.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "audio/BrekkaSounds.h"
#include "audio/FadeHuntMusic.h"
#include "audio/PlayMusic.h"
#include "audio/StopAllSound.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "tests/audio/AudioFixture.h"

namespace {

using audio_fixture::AudioRig;

// An object with a looping source on a long clip, and a clip player whose clip raises one event.
struct Stage {
  // The source loops but does not play yet; a test starts it once the component is in place.
  explicit Stage(AudioRig& rig) : rig(rig), object(rig.scene().create("Holder")) {
    source = &rig.sourceOn(object, 0.5f, &rig.clip("bed", 60.0));
    source->loop = true;
  }
  /// Plays a clip whose only event, 0.1 s in, calls `operation`, and runs 0.3 s.
  void fire(const std::string& operation) {
    // The operation is part of the clip's name, so another operation on the same stage gets a clip
    // of its own to be played by name.
    auto clip = std::make_unique<engine::AnimationClip>("cue " + operation, 0.2f);
    clip->addEvent({0.1f, operation});
    // Takes the player already on the object if there is one, so fire can be called again without
    // adding a second.
    auto& player = object.getComponent<engine::ClipPlayer>() ? *object.getComponent<engine::ClipPlayer>()
                                                              : object.addComponent<engine::ClipPlayer>();
    // The library owns the clip from here on and the moved-from pointer is empty, so the name
    // below is read from the returned reference.
    const auto& added = static_cast<const engine::AnimationClip&>(rig.driver.engine().assets().add(std::move(clip)));
    player.addClip(added);
    player.play(added.name());
    // Covers the clip's whole 0.2 s and leaves 0.2 s after the event for its effect to show.
    rig.driver.seconds(0.3);
  }
  AudioRig& rig;
  engine::SceneObject& object;
  engine::AudioSource* source = nullptr;
};

TEST(ClipOperations, EachNamedEventRunsItsOperation) {
  struct Case {
    const char* name;
    std::function<void(Stage&)> add;     // the component, on the stage's object
    const char* operation;
    std::function<bool(Stage&)> done;    // what the operation did
  };
  // Each done tells the operation's effect from the state before it: a playing, looping source at
  // 0.5 on the clip "bed". One fade call moves a single frame's step, 0.2 / 60 = 0.0033, so the
  // fade rows ask only for a volume above or below 0.5.
  const Case cases[] = {
      {"PlayMusic stops", [](Stage& s) { s.object.addComponent<brekka::PlayMusic>(); }, "stopAudio",
       [](Stage& s) { return !s.source->isPlaying(); }},
      {"PlayMusic fades up", [](Stage& s) { s.object.addComponent<brekka::PlayMusic>(); }, "fadeUp",
       [](Stage& s) { return s.source->volume() > 0.5f; }},
      {"PlayMusic fades down", [](Stage& s) { s.object.addComponent<brekka::PlayMusic>(); }, "fadeDown",
       [](Stage& s) { return s.source->volume() < 0.5f; }},
      {"StopAllSound pauses", [](Stage& s) { s.object.addComponent<brekka::StopAllSound>(); }, "stopSounds",
       [](Stage& s) { return s.rig.world->paused(); }},
      {"the hunt track takes the book's", [](Stage& s) {
         // The source loops beforehand, so a loop found cleared was turned off by the operation.
         s.object.addComponent<brekka::FadeHuntMusic>().bookMusic = &s.rig.clip("book");
       }, "bookMusicStarts", [](Stage& s) { return s.source->clip->name() == "book" && !s.source->loop; }},
      {"the hunt track takes the fight's", [](Stage& s) {
         s.object.addComponent<brekka::FadeHuntMusic>().fightNivellaMusic = &s.rig.clip("fight");
       }, "fightNivella", [](Stage& s) { return s.source->clip->name() == "fight"; }},
      {"the hunt track takes the head's", [](Stage& s) {
         s.object.addComponent<brekka::FadeHuntMusic>().headHuntMusic = &s.rig.clip("head");
       }, "headHuntStarts", [](Stage& s) { return s.source->clip->name() == "head"; }},
      {"the hunt track takes its own back", [](Stage& s) {
         s.object.addComponent<brekka::FadeHuntMusic>().huntingMusic = &s.rig.clip("hunt");
       }, "NotfightNivella", [](Stage& s) { return s.source->clip->name() == "hunt"; }},
      {"Brekka laughs on her source", [](Stage& s) {
         // A list of one clip leaves no choice of laugh. At the default length of 1 s it still
         // sounds when the row looks, about 0.2 s after the event.
         s.object.addComponent<brekka::BrekkaSounds>().Glaugh = {&s.rig.clip("laugh")};
       }, "startBrekkaSound", [](Stage& s) { return s.rig.playing("laugh").size() == 1; }},
      {"Brekka cackles where she is", [](Stage& s) {
         // Counted among the voices ever started, so the row does not depend on the sound still
         // playing.
         s.object.addComponent<brekka::BrekkaSounds>().skratt = &s.rig.clip("cackle");
       }, "brekkaSkrattar", [](Stage& s) { return s.rig.started("cackle") == 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioRig rig;
    Stage stage(rig);
    c.add(stage);
    stage.source->play();
    // The source plays and the component has had a frame before the event comes, so stopAudio and
    // stopSounds have something to act on.
    rig.driver.step();
    stage.fire(c.operation);
    EXPECT_TRUE(c.done(stage));
  }
}

TEST(ClipOperations, AnEventOfAnotherNameIsLeftToTheOtherComponents) {
  AudioRig rig;
  Stage stage(rig);
  auto& music = stage.object.addComponent<brekka::PlayMusic>();
  auto& pause = stage.object.addComponent<brekka::StopAllSound>();
  auto& hunt = stage.object.addComponent<brekka::FadeHuntMusic>();
  auto& voice = stage.object.addComponent<brekka::BrekkaSounds>();
  // The four pointers have different types, so the list has to name the base class they share. A
  // return of false means that the event was not one of the receiver's own.
  for (engine::AnimationEventReceiver* receiver :
       std::initializer_list<engine::AnimationEventReceiver*>{&music, &pause, &hunt, &voice}) {
    EXPECT_FALSE(receiver->onAnimationEvent("step"));
  }
  stage.source->play();
  stage.fire("startSounds");
  EXPECT_TRUE(stage.source->isPlaying()) << "only StopAllSound answered, and nothing was paused";
  EXPECT_FALSE(rig.world->paused());
}

}  // namespace
