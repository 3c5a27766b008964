// The shipped game's music and its small rigs, headless at 60 frames a second with a fixed seed:
// the music of the day, the hunt track that follows her chase, the fall-out floor under the map,
// the attic's bats and the shotgun's thrown body that gives way to the lying ragdoll.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <string>

#include "app/GameSession.h"
#include "audio/BrekkaFootstep.h"
#include "audio/BrekkaSounds.h"
#include "audio/ChaseMusicFaders.h"
#include "audio/FadeHuntMusic.h"
#include "audio/backgroundSound.h"
#include "audio/fadeMusic.h"
#include "audio/soundEffects.h"
#include "day_cycle/brekkaRestart.h"
#include "day_cycle/endDay.h"
#include "day_cycle/playerCaught.h"
#include "day_cycle/playerCaughtUnderBed.h"
#include "day_cycle/startNewDay.h"
#include "player/FPSControllerNEW.h"
#include "player/SoundEffectsPlayerInBed.h"
#include "player/playerFallingSound.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneManager.h"
#include "tests/app/ShippedGame.h"
#include "tests/support/AudioRig.h"
#include "tests/support/JournalTexts.h"

namespace {

// Runs the shipped scene under different stored settings and checks its sound and its small set
// pieces by watching sources, objects and journal lines as simulated time passes. Each test calls
// start() itself before it touches the scene, because the settings must be in place when the game
// starts, and a test may call it again to play the next case. The helpers look their object up by
// name at each call and keep nothing, so they reach the scene of the latest start. A reference a
// test keeps for itself belongs to the start it was taken from and must be taken again after the
// next one.
class HouseSound : public shipped_game::ShippedGame {
 protected:
  /// The shipped game, started with `prefs` as the player's stored settings.
  void start(engine::MemoryPreferences::Entries prefs = {}) { startGame(7, std::move(prefs)); }

  /// The object at `path` ("Root/Child/..."), active or not, from the earliest root of that name.
  engine::SceneObject& find(const std::string& path) {
    // Without a slash, find gives npos and substr then returns the whole path, so root equals path
    // and the loop takes the object itself.
    const std::string root = path.substr(0, path.find('/'));
    for (const auto& object : engine().scene().objects()) {
      // An object marked destroyed can still stand in the list, so it is passed over to keep a
      // dying object from being returned in place of a live one.
      if (object->destroyed() || object->name() != root) continue;
      // The +1 drops the slash: for "BrekkaParent/BrekkaAnimation" the root is 12 characters long,
      // so the child path starts at 13, "BrekkaAnimation".
      engine::SceneObject* found = root == path ? object.get() : object->findChild(path.substr(root.size() + 1));
      // An object of the right name that lacks the child does not end the search; the next one
      // with that name is tried.
      if (found) return *found;
    }
    // The failure is recorded without leaving the function, which owes its caller a reference; a
    // placeholder object is made to supply one.
    ADD_FAILURE() << "no object " << path;
    return engine().scene().create("missing " + path);
  }
  // For holders that carry an AudioSource: the component pointer is dereferenced without a check.
  engine::AudioSource& sourceOf(const std::string& holder) { return *find(holder).getComponent<engine::AudioSource>(); }
  brekka::EnemyAIBrekka& brain() { return *find("BrekkaParent").getComponent<brekka::EnemyAIBrekka>(); }
  engine::SceneObject& player() { return find("Player"); }
};

// These were left optional only while their objects were missing: the scene must set them now,
// so that the loader and the scene checker report a scene that does not.
TEST_F(HouseSound, TheReferencesWhoseObjectsNowStandInTheSceneAreRequired) {
  start();
  // Type and field are matched as strings against the registry, so a renamed registration has to
  // be renamed here too.
  const std::pair<const char*, const char*> references[] = {
      {"EnemyAIBrekka", "GameIsDone"},
      {"brekkaRestart", "BrekkaEyeLock"},
      {"playerCaughtUnderBed", "dropButtonHolder"},
      {"playerCaughtUnderBed", "shootButtonHolder"},
      {"playerCaughtUnderBed", "remoteAndSprayButtonParent"},
      {"playerCaughtUnderBed", "spraySoundholder"}};
  for (auto [type, field] : references) {
    const engine::ComponentType* registered = game_->registry.find(type);
    // Fatal, because the next statement reads the type's fields through this pointer.
    ASSERT_NE(registered, nullptr) << type;
    auto info = std::find_if(registered->fields.begin(), registered->fields.end(),
                             [&](const engine::FieldInfo& f) { return f.name == field; });
    ASSERT_NE(info, registered->fields.end()) << type << "." << field;
    // Not fatal, so one run names each reference that is still optional.
    EXPECT_TRUE(info->required()) << type << "." << field;
  }
}

// A null holder counts as not carrying the component, so a reference the scene leaves unset fails
// under its case name instead of crashing the test.
template <class T>
bool carries(engine::SceneObject* holder) {
  return holder && holder->getComponent<T>();
}

// What the day cycle, the player and her brain call on the sound holders is there to be called.
TEST_F(HouseSound, EverySoundHolderTheGameCallsOnCarriesWhatItCalls) {
  start();
  auto& controller = find("GameController");
  auto& day = *controller.getComponent<brekka::startNewDay>();
  auto& end = *controller.getComponent<brekka::endDay>();
  auto& underBed = *controller.getComponent<brekka::playerCaughtUnderBed>();
  auto& caught = *player().getComponent<brekka::playerCaught>();
  auto& walker = *player().getComponent<brekka::FPSControllerNEW>();
  auto& hunt = *find("GhostHuntMusicHolder").getComponent<brekka::FadeHuntMusic>();
  brekka::EnemyAIBrekka& her = brain();
  struct Case {
    const char* name;
    bool carries;
  };
  // The lookups run while the table is built, so the results show the scene as it stands right
  // after the start, before any time has passed.
  const Case cases[] = {
      {"day: title sound", carries<brekka::SoundEffectsPlayerInBed>(day.soundHolder)},
      {"day: ambience", carries<brekka::backgroundSound>(day.soundHolder2)},
      {"day: music", carries<brekka::fadeMusic>(day.musicHolder)},
      {"day: nightmare music", carries<brekka::fadeMusic>(day.musicHolderNightmare)},
      {"end of day: ambience", carries<brekka::backgroundSound>(end.soundHolder2)},
      {"end of day: teddy music", carries<brekka::fadeUpDownTeddyMusic>(end.teddyMusicHolder)},
      {"under bed: ambience", carries<brekka::backgroundSound>(underBed.soundHolder2)},
      {"under bed: teddy music", carries<brekka::fadeUpDownTeddyMusic>(underBed.teddyMusicHolder)},
      {"under bed: hunt music", carries<brekka::fadeUpDownBrekkaHunt>(underBed.brekkaHuntMusicHolder)},
      {"caught: sound bank", carries<brekka::soundEffects>(caught.soundHolder)},
      {"player: sound bank", carries<brekka::soundEffects>(walker.soundHolder)},
      {"player: falling wind", carries<brekka::playerFallingSound>(walker.FallsoundHolder)},
      {"brain: sound bank", carries<brekka::soundEffects>(her.playerSounds)},
      {"brain: voice", carries<brekka::BrekkaSounds>(her.brekkaSounds)},
      {"brain: footsteps", carries<brekka::BrekkaFootstep>(her.animationHolder)},
      {"brain: hunt music", carries<brekka::fadeUpDownBrekkaHunt>(her.BrekkaHuntMusicHolder)},
      {"brain: teddy music", carries<brekka::fadeUpDownTeddyMusic>(her.teddyMusicHolder)},
      {"ghost hunt: background music", carries<brekka::fadeMusic>(hunt.musicHolder)},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.carries) << c.name;
}

TEST_F(HouseSound, TheMusicOfTheDayStartsAsThePlayerWakesWhenTheMusicIsOn) {
  struct Case {
    const char* name;
    int musicOff;   // "musikOnOff": 0 is on
    int nightmare;  // "NightMareOnOff"
    const char* plays;  // the holder whose music plays, or nullptr for silence
  };
  const Case cases[] = {{"music on", 0, 0, "MusicHolder"},
                        {"music on, nightmare", 0, 1, "MusicHolderNightmare"},
                        {"music off", 1, 0, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts the game afresh, so the clock and the music begin from nothing under the
    // new settings.
    start({{"musikOnOff", c.musicOff}, {"NightMareOnOff", c.nightmare}});
    run(6.0);
    EXPECT_FALSE(sourceOf("MusicHolder").isPlaying()) << "no music under the day's title";
    // This makes 12.5 s since the start: past the title, yet well before the player gets up at
    // about 21 s, which the check on the bed confirms.
    run(6.5);
    EXPECT_TRUE(find("InBedRig").activeSelf()) << "the player still wakes in bed";
    for (const char* holder : {"MusicHolder", "MusicHolderNightmare"}) {
      // The null test comes first because a std::string must not be built from a null pointer.
      // Both holders are checked in each case, so the wrong track playing alongside the right one
      // fails as well.
      const bool plays = c.plays && std::string(c.plays) == holder;
      EXPECT_EQ(sourceOf(holder).isPlaying(), plays) << holder;
      if (plays) {
        EXPECT_FLOAT_EQ(sourceOf(holder).volume(), 0.3f) << holder;
      }
    }
  }
}

// She sees the player in the hall and hunts; the player hides, out of her sight behind the walls
// of the guest bedroom, until she gives up.
TEST_F(HouseSound, TheHuntTrackRisesWhileSheHuntsAndFallsAwayWhenSheGivesUpInNightmareMode) {
  for (int nightmare : {1, 0}) {
    SCOPED_TRACE(nightmare ? "nightmare" : "ordinary");
    start({{"NightMareOnOff", nightmare}});
    wakeUp();
    // Taken after start(), so it is this round's source and not the one of the round before.
    engine::AudioSource& hunt = sourceOf("BrekkaHuntMusicHolder");
    player().transform().setPosition({27.0f, 1.46f, 6.0f});
    player().transform().setRotation(engine::fromEuler({0.0f, 180.0f, 0.0f}));
    ASSERT_TRUE(runUntil([&] { return brain().huntPlayer; }, 90.0)) << "she never hunted the player";
    // One second at 0.2 a second brings the volume to about 0.2, the value checked below.
    run(1.0);
    // Inactive, the player is out of her sight; the move to the bedroom also takes the player out
    // of her reach, so the hunt ends by her giving up and not by a catch.
    player().setActive(false);
    player().transform().setPosition({1.0f, 1.46f, 1.0f});
    if (!nightmare) {
      EXPECT_FALSE(hunt.isPlaying()) << "the hunt track is the nightmare's";
      // The ordinary round ends here, since there is no track whose rise and fall could be
      // followed.
      continue;
    }
    EXPECT_TRUE(hunt.isPlaying()) << "the chase starts the hunt track";
    EXPECT_NEAR(hunt.volume(), 0.2f, 0.02f) << "rising at 0.2 a second";
    ASSERT_TRUE(runUntil([&] { return !brain().huntPlayer; }, 30.0)) << "she never gave up";
    // Kept as the starting point for the fall. Rising at 0.2 a second, the track needs 3.5 s to
    // reach 0.7.
    const float atGiveUp = hunt.volume();
    EXPECT_GT(atGiveUp, 0.69f) << "it rose to 0.7 while she searched";
    run(2.0);
    EXPECT_NEAR(hunt.volume(), atGiveUp - 0.2f, 0.02f) << "falling at 0.1 a second";
    // From 0.7 the two seconds above leave about 0.5, which takes another 5 s to fade at 0.1 a
    // second, so the limit of 10 s leaves room.
    ASSERT_TRUE(runUntil([&] { return !hunt.isPlaying(); }, 10.0)) << "the track plays on at " << hunt.volume();
    EXPECT_FLOAT_EQ(hunt.volume(), 0.0f);
  }
}

TEST_F(HouseSound, APlayerWhoFallsOutOfTheMapComesBackInTheHall) {
  start();
  wakeUp();
  // Her brain is off so that a chase or a catch cannot move the player or end the day during the
  // fall.
  brain().setEnabled(false);
  player().transform().setPosition({16.0f, -20.0f, 10.0f});
  const glm::vec3 hall = find("PlayerResetPos").transform().position();
  ASSERT_TRUE(runUntil([&] { return glm::distance(player().transform().position(), hall) < 0.5f; }, 3.0))
      << "still falling at y " << player().transform().position().y;
  // A second look one second later tells a lasting return from a player who only passes through
  // the spot and falls on.
  run(1.0);
  EXPECT_LT(glm::distance(player().transform().position(), hall), 0.5f) << "the player stays in the hall";
}

TEST_F(HouseSound, TheBatsComeOutTheFirstTimeThePlayerWalksUnderThem) {
  start();
  wakeUp();
  brain().setEnabled(false);
  engine::SceneObject& bats = find("Bats");
  EXPECT_FALSE(bats.activeSelf()) << "hidden under the roof";
  // The player is set straight into the place under the bats; the half second allowed next is for
  // the volume to notice.
  player().transform().setPosition({28.2f, 11.9f, 10.75f});
  ASSERT_TRUE(runUntil([&] { return bats.activeSelf(); }, 0.5)) << "the player under them let nothing out";
  // Copied by value before time runs on, so the distance below measures the bat's own movement.
  const glm::vec3 bat = bats.findChild("Bat1")->transform().position();
  run(0.5);
  EXPECT_TRUE(bats.getComponent<engine::AudioSource>()->isPlaying()) << "they squeak and flutter";
  EXPECT_GT(glm::distance(bats.findChild("Bat1")->transform().position(), bat), 0.3f) << "they circle";
  EXPECT_EQ(engine().scene().find("BatsVolume"), nullptr) << "their volume is gone, so they come out once";
}

TEST_F(HouseSound, TheShotgunThrowsHerDownAndTheLyingRagdollTakesHerPlaceUntilSheReturns) {
  start();
  wakeUp();
  // Reads off what was journaled so far, so that the lines collected at the end begin with the
  // shot.
  testing_support::journalTexts(engine());
  // Her place before the hit, copied because both the thrown body and the ragdoll are measured
  // against it.
  const glm::vec3 where = find("BrekkaParent").transform().position();
  brain().hitByGun = true;  // as the shotgun's hit does
  run(0.1);
  engine::SceneObject* body = engine().scene().find("BrekkaShotBody(Clone)");
  ASSERT_NE(body, nullptr) << "no thrown body";
  EXPECT_LT(glm::distance(body->transform().position(), where), 0.2f);
  EXPECT_FALSE(find("BrekkaParent/BrekkaAnimation").activeSelf()) << "her own body is hidden";

  // Brings the time since the hit to 4.9 s, just short of the body's 5 s; the 0.2 s after it
  // passes that mark, so the two checks pin the change between 4.9 and 5.1 s.
  run(4.8);
  EXPECT_NE(engine().scene().find("BrekkaShotBody(Clone)"), nullptr) << "it lies 5 s";
  run(0.2);
  EXPECT_EQ(engine().scene().find("BrekkaShotBody(Clone)"), nullptr);
  engine::SceneObject* ragdoll = engine().scene().find("BrekkaForceRagdoll(Clone)");
  ASSERT_NE(ragdoll, nullptr) << "the lying ragdoll never came";
  EXPECT_LT(glm::distance(ragdoll->transform().position(), where), 0.2f);

  // Looked up by name in each step instead of through the ragdoll pointer, which must not be used
  // once the object is gone.
  ASSERT_TRUE(runUntil([&] { return engine().scene().find("BrekkaForceRagdoll(Clone)") == nullptr; }, 20.0))
      << "the ragdoll never faded";
  auto* restart = find("GameController").getComponent<brekka::brekkaRestart>();
  EXPECT_TRUE(restart->startTimer) << "its fade starts her return countdown";
  // Her own body showing again is the sign of her return, as it was hidden when she was shot.
  ASSERT_TRUE(runUntil([&] { return find("BrekkaParent/BrekkaAnimation").activeSelf(); }, 35.0))
      << "she never came back";
  EXPECT_FALSE(find("BrekkaParent/BrekkaEyeLock").activeSelf());
  auto lines = testing_support::journalTexts(engine(), "brekka ");
  // The "brekka mode" lines share the prefix asked for and would upset the count, so they are
  // dropped.
  std::erase_if(lines, [](const std::string& line) { return line.starts_with("brekka mode"); });
  // Fatal, because the two lines are read by index below.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "brekka knocked down, shotgun");
  // Only the beginning is compared, so whatever follows the name of the start position may differ.
  EXPECT_TRUE(lines[1].starts_with("brekka returns at BrekkaStartPos")) << lines[1];
}

}  // namespace
