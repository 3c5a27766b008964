// The yard of the shipped game scene, headless at 60 frames a second: walking out of the back
// door and about the yard, the night's sound volumes on the real holders, the forest's edge that
// closes the map, and Brekka's way out to where a noise in the yard calls her.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "day_cycle/startNewDay.h"
#include "enemy/EnemyAIBrekka.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Math.h"
#include "engine/nav/NavigationWorld.h"
#include "tests/app/ShippedGame.h"
#include "tests/support/AudioRig.h"
#include "tests/support/JournalTexts.h"

namespace {

constexpr std::uint64_t kSeed = 11;

class Outside : public shipped_game::ShippedGame {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startGame(kSeed));
    day_ = engine().scene().find("GameController")->getComponent<brekka::startNewDay>();
    ASSERT_NE(day_, nullptr);
    brekka_ = engine().scene().find("BrekkaParent");
    ASSERT_NE(brekka_, nullptr);
  }

  engine::SceneObject& player() { return *day_->Player; }
  glm::vec3 at() { return player().transform().position(); }
  brekka::EnemyAIBrekka& brain() { return *brekka_->getComponent<brekka::EnemyAIBrekka>(); }

  /// The thumb on the movement stick: held at `direction` (x right, y forward, each -1..1), and
  /// lifted if it is down.
  void steer(glm::vec2 direction) {
    thumb_->steer(direction);
    steering_ = true;
  }
  void letGo() {
    if (steering_) thumb_->letGo();
    steering_ = false;
  }
  /// How many voices of `clip` the headless game's silent sound device has started.
  int started(const std::string& clip) {
    return testing_support::voicesStarted(
        static_cast<const engine::NullAudioBackend&>(engine().system<engine::AudioWorld>()->backend()), clip);
  }
  /// The rooms the player was journaled in since the last look.
  std::vector<std::string> rooms() { return testing_support::journalTexts(engine(), "player in "); }

  /// Day one's wake-up until the player stands; Brekka is then taken out of the way.
  void upAndAlone() {
    wakeUp();
    brain().setEnabled(false);
    brekka_->setActive(false);
    testing_support::journalTexts(engine());
  }
  /// Puts the player down at (x, z) on ground `ground` m high, facing `yaw` degrees, and lets it
  /// settle.
  void standAt(float x, float ground, float z, float yaw) {
    letGo();
    player().transform().setPosition({x, ground + 1.46f, z});
    turnTo(yaw);
    run(0.2);
  }
  void standAt(float x, float z, float yaw) { standAt(x, 0.0f, z, yaw); }
  void turnTo(float yaw) { player().transform().setRotation(engine::fromEuler({0.0f, yaw, 0.0f})); }
  /// The locked back door opened as Brekka opens it, and stood open: it shuts and locks itself
  /// again 4 s after its clip began.
  void openBackDoor() {
    engine::SceneObject* door = engine().scene().find("BackDoor")->findChild("Door");
    ASSERT_TRUE(door->getComponent<engine::ClipPlayer>()->play("InnerdoorOpen"));
    run(1.1);
    ASSERT_EQ(door->tag(), "innerdoorOpen");
  }
  /// Walks forward until `done` holds, for at most `seconds`, and stops; fails the test when it
  /// does not hold.
  void walkUntil(const std::function<bool()>& done, double seconds) {
    steer({0.0f, 1.0f});
    EXPECT_TRUE(runUntil(done, seconds)) << "stopped at " << at().x << ", " << at().z;
    letGo();
  }
  /// The volumes of the house's loop, the yard's loop and the night wind.
  struct Volumes {
    float house, yard, wind;
    bool operator==(const Volumes& o) const {
      auto near = [](float a, float b) { return std::abs(a - b) < 1e-4f; };
      return near(house, o.house) && near(yard, o.yard) && near(wind, o.wind);
    }
    friend std::ostream& operator<<(std::ostream& out, const Volumes& v) {
      return out << "house " << v.house << ", yard " << v.yard << ", wind " << v.wind;
    }
  };
  Volumes volumes() {
    auto of = [&](const char* name) {
      return engine().scene().find(name)->getComponent<engine::AudioSource>()->volume();
    };
    return {of("SoundHolder2"), of("OutsideSound"), of("NightSound")};
  }
  /// The object of this name, shown or hidden (names looked up here are the scene's only ones).
  engine::SceneObject* named(std::string_view name) {
    for (const auto& o : engine().scene().objects()) {
      if (o->name() == name) return o.get();
    }
    return nullptr;
  }

  brekka::startNewDay* day_ = nullptr;
  engine::SceneObject* brekka_ = nullptr;
  bool steering_ = false;
};

// Stepping out of the back door and in again at a walk (it is opened as Brekka opens it, and
// locks itself again behind the player): out of doors the yard's loop takes over
// from the house's and the night wind rises; indoors again, the other way round. The inside
// volume's fade-down of the wind is still under way when the player reaches the outside one.
TEST_F(Outside, TheBackDoorsVolumesSwapTheLoopsAndRaiseAndLowerTheWind) {
  upAndAlone();
  standAt(27.35f, 15.0f, 0.0f);
  const Volumes before = volumes();
  EXPECT_FLOAT_EQ(before.house, 0.1f) << "the house's loop is up at the start of the day";
  EXPECT_FLOAT_EQ(before.yard, 0.0f);
  EXPECT_FLOAT_EQ(before.wind, 0.4f) << "the wind has swelled since the start";

  openBackDoor();
  walkUntil([&] { return at().z > 24.0f; }, 3.0);
  run(1.5);
  EXPECT_EQ(volumes(), (Volumes{0.0f, 0.1f, 0.4f})) << "out of doors";

  run(1.0);
  EXPECT_EQ(engine().scene().find("BackDoor")->findChild("Door")->tag(), "innerdoorLocked")
      << "the back door has shut and locked itself behind the player";
  openBackDoor();
  turnTo(180.0f);
  walkUntil([&] { return at().z < 15.0f; }, 3.0);
  run(1.5);
  EXPECT_EQ(volumes(), (Volumes{0.1f, 0.0f, 0.15f})) << "indoors again";
}

// Walking straight at the edge of the map on every side: the trees and the fence hold the
// player inside the clearing, and the strip along each side of the forest sets its creaking
// going for 30 s.
TEST_F(Outside, TheForestAndTheFenceCloseTheMapAndTheForestCreaksNearby) {
  struct Case {
    const char* what;
    glm::vec2 from;
    float yaw;
    std::function<bool(glm::vec3)> inside;
    const char* sound;  // the side's forest sound, or nullptr where no strip runs
  };
  const Case cases[] = {
      {"north, through the trees", {21.5f, 40.0f}, 0.0f, [](glm::vec3 p) { return p.z < 46.0f; }, "ForestSoundNorth"},
      {"west", {-4.0f, 15.0f}, 270.0f, [](glm::vec3 p) { return p.x > -10.0f; }, "ForestSoundWest"},
      {"east, behind the graveyard", {50.5f, 28.0f}, 90.0f, [](glm::vec3 p) { return p.x < 53.0f; }, "ForestSoundEast"},
      {"south, the front fence", {12.0f, -14.0f}, 180.0f, [](glm::vec3 p) { return p.z > -20.0f; }, "ForestSoundSouth"},
      {"the shut gate", {27.0f, -15.0f}, 180.0f, [](glm::vec3 p) { return p.z > -20.0f; }, "ForestSoundSouth"},
      {"the brick wall across the drive", {39.0f, 0.5f}, 180.0f, [](glm::vec3 p) { return p.z > -3.0f; }, nullptr},
      {"the fence beside the drive", {48.0f, 0.5f}, 180.0f, [](glm::vec3 p) { return p.z > -3.0f; }, nullptr},
      {"the fence west of the drive", {31.0f, -10.0f}, 90.0f, [](glm::vec3 p) { return p.x < 35.0f; }, nullptr},
  };
  upAndAlone();
  const int creaks = started("forest_creak");
  int sounded = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    standAt(c.from.x, c.from.y, c.yaw);
    steer({0.0f, 1.0f});
    run(3.0);
    letGo();
    EXPECT_TRUE(c.inside(at())) << "walked out to " << at().x << ", " << at().z;
    if (!c.sound) continue;
    engine::SceneObject* sound = named(c.sound);
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->activeSelf()) << "the forest is silent";
    ++sounded;
  }
  EXPECT_EQ(started("forest_creak") - creaks, 4) << "each side's creak starts once, the gate's is the south's";
  run(31.0);
  for (const char* side : {"ForestSoundNorth", "ForestSoundWest", "ForestSoundEast", "ForestSoundSouth"}) {
    EXPECT_FALSE(named(side)->activeSelf()) << side << " still on 30 s later";
  }
  EXPECT_EQ(sounded, 5);
}

// Over the curb and down the well: the place is journaled, the yard's loop gives way to the
// house's, the wind sinks, and the landing at the bottom sounds once.
TEST_F(Outside, DroppingDownTheWellSwapsTheLoopsAndSoundsTheLandingOnce) {
  upAndAlone();
  standAt(27.35f, 15.0f, 0.0f);
  openBackDoor();
  walkUntil([&] { return at().z > 27.0f; }, 4.0);
  turnTo(270.0f);
  walkUntil([&] { return at().x < 9.0f; }, 5.0);
  letGo();
  run(1.0);
  EXPECT_EQ(volumes(), (Volumes{0.0f, 0.1f, 0.4f}));
  rooms();
  // Up on the curb's south side, as a jump leaves a player, then a step north into the shaft.
  standAt(6.0f, 0.75f, 28.85f, 0.0f);
  engine::SceneObject* landing = named("WellLanding");
  ASSERT_NE(landing, nullptr);
  EXPECT_FALSE(landing->activeSelf()) << "the landing waits for a fall";
  const int thuds = started("fall_thud");
  bool switchedOn = false;
  steer({0.0f, 1.0f});
  runUntil([&] {
    switchedOn = switchedOn || landing->activeSelf();
    return at().y < -5.0f;
  }, 3.0);
  letGo();
  run(2.0);
  EXPECT_TRUE(switchedOn) << "the fall never switched the landing on";
  EXPECT_FALSE(landing->activeSelf()) << "the landing sounds once";
  EXPECT_EQ(started("fall_thud") - thuds, 1);
  const std::vector<std::string> lines = rooms();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "player in well"), lines.end());
  const Volumes down = volumes();
  EXPECT_FLOAT_EQ(down.house, 0.0f) << "the house's loop stays silent down here";
  EXPECT_FLOAT_EQ(engine().scene().find("TunnelAmbience")->getComponent<engine::AudioSource>()->volume(), 0.1f)
      << "the tunnel's loop takes over from the yard's";
  EXPECT_FLOAT_EQ(down.yard, 0.0f);
  EXPECT_FLOAT_EQ(down.wind, 0.15f);
}

// Brekka comes out when a noise calls her: from the back room her mesh reaches every place of the
// yard a player can walk to, and none past the forest's edge or into the shut garage.
TEST_F(Outside, HerPathsLeadFromTheBackRoomToEveryPlaceOfTheYard) {
  struct Case {
    const char* what;
    glm::vec3 to;
    bool reached;
  };
  const Case cases[] = {
      {"the backyard by the well", {9, 0, 30}, true},
      {"inside the old cottage", {19, 0, 33}, true},
      {"the playhouse's porch", {30, 0, 31}, true},
      {"inside the outhouse", {37.25f, 0, 30.6f}, true},
      {"the spot by the backyard coffin", {42, 0, 28.5f}, true},
      {"the drive before the garage's port", {39, 0, -1}, true},
      {"the front yard by the gate", {27, 0, -18}, true},
      {"the west side of the house", {-5, 0, 10}, true},
      {"the spot by the car, behind the shut port", {37.5f, 0, 8}, false},
      {"among the trees past the north edge", {21.5f, 0, 50}, false},
      {"past the brick wall on the old drive", {39, 0, -8}, false},
  };
  upAndAlone();
  auto& nav = *engine().system<engine::NavigationWorld>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::NavPath path = nav.findPath({28, 0, 16}, c.to);
    const bool reached = path.status == engine::NavPathStatus::Complete &&
                         glm::distance(path.corners.back(), c.to) < 0.5f;
    EXPECT_EQ(reached, c.reached) << "the path ends at " << path.corners.back().x << ", " << path.corners.back().z;
  }
}

// The plan's named pieces of the yard: at their places, tagged for what uses them, and the ones
// that wait for a draw or an ending hidden.
TEST_F(Outside, ThePlansNamedPiecesStandAtTheirPlacesTaggedAndHiddenAsPlanned) {
  struct Case {
    const char* name;
    glm::vec3 place;
    const char* tag;
    bool shown;
  };
  const Case cases[] = {
      {"CarSpot", {37.5f, 0, 8}, "Untagged", true},
      {"CarStartPos", {40, 0, 8}, "Untagged", true},
      {"Car", {40, 0, 8}, "Untagged", true},
      {"GaragePort", {39, 0, 2}, "garageport", true},
      {"Brunnsvev", {34.22f, 2.6f, 10.8f}, "brunnsvevpickup", true},
      {"keyPlace3", {39.3f, 1.36f, 13.5f}, "hanglockkey", false},
      {"battery1", {40.9f, 0.68f, 13.5f}, "battery", false},
      {"dunkPlace2", {42.8f, 0, 12.9f}, "Untagged", false},
      {"PlayerendScene3", {40, 0, 3.1f}, "Untagged", false},
      {"BrickWall", {39, 1.75f, -3}, "Untagged", true},
      {"BrickWallBroken", {39, 0, -3}, "Untagged", false},
      {"GameOverScene4", {27, 0, -17}, "Untagged", false},
      {"SkruvPlattaOutside", {18.5f, 1.7f, 20.475f}, "Untagged", true},
      {"Spak", {18.5f, 1.7f, 20.41f}, "spak", true},
      {"Brunn", {7.35f, 3.5f, 30}, "brunn", true},
      {"BrunnsvevInPlace", {7.55f, 3.5f, 30}, "brunnsvev", false},
      {"TavlaOHPos", {19, 1.8f, 37.8f}, "Untagged", true},
      {"OldHouseTavla", {19, 1.8f, 37.8f}, "Untagged", true},
      {"ShotgunPart2", {16.8f, 1.26f, 35.2f}, "shotgunp2", true},
      {"padlockCodePL4", {18.1f, 1.215f, 35.6f}, "dpadlockCode", false},
      {"dunkPlace4", {23.3f, 0, 30.7f}, "Untagged", false},
      {"PlayhouseDoor", {29.4f, 0, 32}, "Untagged", true},
      {"PlayhousePadlock", {30.48f, 1.05f, 31.9f}, "phpadlock", true},
      {"Avbitare", {30, 0.1f, 35.4f}, "avbitare", true},
      {"battery5", {28.6f, 0.15f, 34.8f}, "battery", false},
      {"BurkOHPos", {37.2f, 0, 31.2f}, "Untagged", true},
      {"MetalCanOuthouse", {37.2f, 0, 31.2f}, "Untagged", true},
      {"Kugg2", {36.65f, 1.03f, 32.1f}, "kugg2", true},
      {"padlockCodePL3", {38.38f, 2.0f, 31.2f}, "dpadlockCode", false},
      {"dunkPlace3", {38.0f, 1.0f, 32.12f}, "Untagged", false},
      {"CoffinBYSpot", {42, 0, 28.5f}, "Untagged", true},
      {"CoffinLockBY", {44, 1.5f, 30}, "Untagged", true},
      {"CoffinHead2", {44, 1.48f, 29.5f}, "Untagged", false},
      {"PlayerCoffinBYPos", {42.4f, 1.46f, 28.5f}, "Untagged", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject* o = named(c.name);
    ASSERT_NE(o, nullptr);
    EXPECT_LT(glm::distance(o->transform().position(), c.place), 1e-3f);
    EXPECT_EQ(o->tag(), c.tag);
    EXPECT_EQ(o->activeSelf(), c.shown);
  }
  struct Part {
    const char* path;
    const char* tag;
  };
  for (const Part& p : {Part{"Car/MotorhuvCar", "motorhuvClosed"}, Part{"Car/CarTrunk", "bakluckaLocked"},
                        Part{"Car/BrokenCarDoor", "brokencardoor"}, Part{"Car/Handskfack", "handskfack"},
                        Part{"Car/CarKey", "carkey"}, Part{"PlayHouseLucka/StortKugg", "stortkugg"},
                        Part{"SkruvPlattaOutside/Screw4", "screwout4"}}) {
    SCOPED_TRACE(p.path);
    engine::SceneObject* o = engine().scene().find(p.path);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->tag(), p.tag);
  }
}

}  // namespace
