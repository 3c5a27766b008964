// The two sight volumes: the one close around Brekka, and the prison cell's camera.
#include <gtest/gtest.h>

#include "doors/prisonDoorOpenClose.h"
#include "items/pickUp.h"

#include <array>
#include <string>
#include <vector>

#include "enemy/brekkaSeePlayerTrigger.h"
#include "enemy/camLampBlink.h"
#include "enemy/cameraSeeTrigger.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "tests/enemy/SightFixture.h"
#include "tests/support/AudioRig.h"

namespace {

using sight_fixture::SightScene;

// The close volume sits 2 m in front of her; her eye is switched off so only the volume writes.
struct CloseVolume {
  CloseVolume() {
    s.eye->setEnabled(false);
    engine::SceneObject& area = s.box("SeePlayerVolume", kInside, {2.0f, 3.0f, 2.0f}, 0, true);
    area.addComponent<brekka::brekkaSeePlayerTrigger>().brekka = s.brekka;
    // Parks the player outside before a test begins, so that the later move to kInside is a real
    // entry. kOutside lies 6 m further along z than the point where the volume is placed.
    s.playerAt(kOutside);
  }
  static constexpr glm::vec3 kInside{0.0f, 1.6f, 2.0f};
  static constexpr glm::vec3 kOutside{0.0f, 1.6f, 8.0f};
  SightScene s;
};

TEST(SightCloseVolume, ThePlayerNearHerIsSeenWhileInTheVolume) {
  // One row of the table: `tag` is given to the player object, `near` goes into the brain's
  // playerNearBrekka, and `seen` is the seePlayer value expected from that pair.
  struct Case {
    const char* name;
    const char* tag;
    bool near;
    bool seen;
  };
  const Case cases[] = {
      {"the player within her proximity volume", "Player", true, true},
      {"the player not within her proximity volume", "Player", false, false},
      {"another object", "Untagged", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloseVolume v;
    v.s.player->setTag(c.tag);
    // Proximity is set by hand before the entry, since the trigger reads it as a second condition.
    // Being inside the volume with the flag false must leave seePlayer false, which the second row
    // checks.
    v.s.brain->playerNearBrekka = c.near;
    v.s.playerAt(CloseVolume::kInside);
    v.s.frames(3);
    EXPECT_EQ(v.s.brain->seePlayer, c.seen) << "entering alone sets nothing";
    // Clearing the flag by hand separates a write on entry from a repeated one. A trigger that
    // wrote only when the player came in would leave it false after the next frame and fail the
    // first row.
    v.s.brain->seePlayer = false;
    v.s.frames(1);
    EXPECT_EQ(v.s.brain->seePlayer, c.seen) << "every physics step while inside";
  }
}

TEST(SightCloseVolume, LeavingTheVolumeNearHerIsSeenToo) {
  CloseVolume v;
  v.s.playerAt(CloseVolume::kInside);
  v.s.frames(3);
  // Guards the rest of the test: with playerNearBrekka still false the stay has written nothing,
  // so a true value at the end can only come from the frame in which the player leaves.
  ASSERT_FALSE(v.s.brain->seePlayer);
  v.s.brain->playerNearBrekka = true;
  v.s.player->transform().setPosition(CloseVolume::kOutside);  // leaves before the next stay
  v.s.frames(1);
  EXPECT_TRUE(v.s.brain->seePlayer);
}

// The prison cell: the camera's volume 20 m behind her, with everything it acts on.
struct PrisonCell {
  // Builds the cell in an order that matters: every reference is filled in before the single frame
  // at the end, so whatever the components do in their first frame finds its objects. The player
  // is not moved here; each test walks it in when ready.
  PrisonCell() {
    s.eye->setEnabled(false);
    engine::SceneObject& view = s.box("CamSeeTrigger", kInCell, {3.0f, 3.0f, 3.0f}, 0, true);
    camera = &view.addComponent<brekka::cameraSeeTrigger>();
    camera->Brekka = s.brekka;
    camera->player = s.player;
    s.player->addComponent<brekka::pickUp>();
    for (int i = 0; i < 4; ++i) {
      noise[i] = &s.scene().create("NoiceObject" + std::to_string(i + 1));
      // The noise objects start inactive, so finding one active later means that the camera's
      // sequence woke it. The door trigger below is switched off for the same reason.
      noise[i]->setActive(false);
    }
    camera->noiceObject1 = noise[0];
    camera->noiceObject2 = noise[1];
    camera->noiceObject3 = noise[2];
    camera->noiceObject4 = noise[3];
    camera->doorTrigger = &s.scene().create("DoorTrigger");
    camera->doorTrigger->setActive(false);
    camera->planka1 = &s.scene().create("Planka1");
    camera->planka2 = &s.scene().create("Planka2");
    camera->planka3 = &s.scene().create("Planka3");
    // Each plank is paired with an attic object looked up by name. With "PlankaVind" and
    // "PlankaVind3" present, planks 1 and 3 are expected to go inactive on the catch while plank 2
    // stays, which gives {false, true, false}.
    s.scene().create("PlankaVind");
    s.scene().create("PlankaVind3");  // "PlankaVind2" is gone: its plank stays
    camera->cameraAlarm = &s.scene().create("Kameralampa");
    camera->cameraAlarm->addComponent<engine::Renderer>();
    camera->cameraAlarm->addComponent<engine::AudioSource>().playOnAwake = false;
    lamp = &camera->cameraAlarm->addComponent<brekka::camLampBlink>();
    lamp->grey = &grey;
    lamp->red = &red;
    lamp->pipljud = &beep;
    camera->prisonDoor = &s.scene().create("PrisonDoor");
    // The clip's name has to match the string that doorCloses() asks for, or the door would seem
    // to stay open in each check.
    camera->prisonDoor->addComponent<engine::ClipPlayer>().clips.push_back(&doorClose);
    camera->prisonDoor->addComponent<brekka::prisonDoorOpenClose>();
    s.frames(1);
  }
  bool doorCloses() const {
    return camera->prisonDoor->getComponent<engine::ClipPlayer>()->isPlaying("prisondoorClose");
  }
  // Returns the texture by address, so tests compare it with &grey. It is null as long as no blink
  // has set one, and a test below relies on that to show that the lamp was not started.
  const engine::Texture* lampShows() const {
    return camera->cameraAlarm->getComponent<engine::Renderer>()->drawnMaterial().mainTexture;
  }
  std::vector<bool> planksActive() const {
    return {camera->planka1->activeSelf(), camera->planka2->activeSelf(), camera->planka3->activeSelf()};
  }

  static constexpr glm::vec3 kInCell{0.0f, 1.6f, -20.0f};
  static constexpr glm::vec3 kOutOfCell{0.0f, 1.6f, -30.0f};
  // The textures, the sound and the clip are declared before `s` because the scene's components
  // keep pointers to them. Members are destroyed in reverse order, so the scene goes first and the
  // pointers don't outlive their targets.
  engine::Texture grey{"grey"};
  engine::Texture red{"red"};
  engine::SoundClip beep = testing_support::clipOf(0.1, "pipljud");
  engine::AnimationClip doorClose{"prisondoorClose", 2.0f};
  SightScene s;
  brekka::cameraSeeTrigger* camera = nullptr;
  brekka::camLampBlink* lamp = nullptr;
  std::array<engine::SceneObject*, 4> noise{};
};

TEST(SightPrisonCamera, CatchesThePlayerOnceAndWakesTheNoiseEveryFifteenSeconds) {
  PrisonCell cell;
  cell.s.playerAt(PrisonCell::kInCell);
  const double caught = cell.s.now();
  EXPECT_TRUE(cell.camera->camSee && cell.camera->camActivated && cell.camera->doorClosed);
  EXPECT_TRUE(cell.s.brain->playerInPrison);
  EXPECT_TRUE(cell.s.player->getComponent<brekka::pickUp>()->playerInPrison);
  EXPECT_TRUE(cell.s.brain->playerHiding);
  EXPECT_TRUE(cell.camera->doorTrigger->activeSelf());
  EXPECT_TRUE(cell.doorCloses());
  EXPECT_TRUE(cell.camera->prisonDoor->getComponent<brekka::prisonDoorOpenClose>()->doorLocked);
  EXPECT_EQ(cell.lampShows(), &cell.grey) << "the lamp's first blink began";
  EXPECT_EQ(cell.planksActive(), (std::vector<bool>{false, true, false}));

  // -1 marks an object that has not woken yet. Real times start at 0, so the two can't be
  // confused, and each slot is written once.
  std::array<double, 4> woke{-1, -1, -1, -1};
  // Three waits of 15 s end at about 45 s, and the extra second leaves room for wakes that each
  // come a frame late. States are read before the frame is stepped, so an object woken by the
  // catch itself is recorded at exactly 0.
  while (cell.s.now() < caught + 46.0) {
    for (int i = 0; i < 4; ++i) {
      if (woke[i] < 0 && cell.noise[i]->activeSelf()) woke[i] = cell.s.now() - caught;
    }
    // Until the fourth object wakes the lamp must stay audible, and this is checked on each pass,
    // so silencing it at an earlier wake would fail here.
    if (woke[3] < 0) {
      EXPECT_FALSE(cell.lamp->soundOff);
    }
    cell.s.frames(1);
  }
  // Each wait resumes in the first frame at or after its 15 s, so a wake may come a frame late.
  EXPECT_EQ(woke[0], 0.0);
  for (int i = 1; i < 4; ++i) {
    EXPECT_GE(woke[i] - woke[i - 1], 15.0 - 1e-6) << "noise object " << i + 1;
    EXPECT_LE(woke[i] - woke[i - 1], 15.0 + 0.021) << "noise object " << i + 1;
  }
  EXPECT_TRUE(cell.lamp->soundOff) << "the last wake silences the lamp";

  // A second walk into its view does nothing at all.
  cell.s.brain->playerInPrison = cell.s.brain->playerHiding = false;
  // Puts back by hand what the catch changed but leaves the camera's own flags set. A second
  // reaction would then show up as something switched on again.
  cell.camera->doorTrigger->setActive(false);
  cell.camera->prisonDoor->getComponent<engine::ClipPlayer>()->stop();
  cell.noise[0]->setActive(false);
  // The player is still standing in the volume, so it has to leave first for the next move to
  // count as a new entry.
  cell.s.playerAt(PrisonCell::kOutOfCell);
  cell.s.playerAt(PrisonCell::kInCell);
  cell.s.frames(50);
  EXPECT_FALSE(cell.s.brain->playerInPrison || cell.s.brain->playerHiding);
  EXPECT_FALSE(cell.camera->doorTrigger->activeSelf());
  EXPECT_FALSE(cell.doorCloses());
  EXPECT_FALSE(cell.noise[0]->activeSelf());
}

TEST(SightPrisonCamera, BrekkaWalkingIntoItsViewEndsThePrisonersInvisibility) {
  PrisonCell cell;
  cell.s.playerAt(PrisonCell::kInCell);
  ASSERT_TRUE(cell.s.brain->playerInPrison);
  // Places her at (1, 0.9, -20), beside the player and inside the same volume, while the player
  // stays where it was caught. The change in the flag therefore comes from her arrival.
  cell.s.brekka->transform().setPosition(PrisonCell::kInCell + glm::vec3(1.0f, -0.7f, 0.0f));
  cell.s.frames(1);
  EXPECT_FALSE(cell.s.brain->playerInPrison);
  EXPECT_TRUE(cell.s.brain->playerHiding) << "only the prison flag";
}

TEST(SightPrisonCamera, TheOnceFlagsSkipOnlyTheirOwnSteps) {
  PrisonCell cell;
  // Sets two of the three flags before the catch and leaves camSee alone, so the entry still runs.
  // The door and lamp steps must be skipped while the prison flag and the first noise object are
  // still handled.
  cell.camera->camActivated = cell.camera->doorClosed = true;
  cell.s.playerAt(PrisonCell::kInCell);
  EXPECT_TRUE(cell.s.brain->playerInPrison);
  EXPECT_FALSE(cell.doorCloses()) << "the door was shut before";
  EXPECT_EQ(cell.lampShows(), nullptr) << "the lamp was started before";
  EXPECT_TRUE(cell.noise[0]->activeSelf());
}

TEST(SightPrisonCamera, UnsetReferencesSkipOnlyTheirOwnSteps) {
  SightScene s;
  s.eye->setEnabled(false);
  engine::SceneObject& view = s.box("CamSeeTrigger", PrisonCell::kInCell, {3.0f, 3.0f, 3.0f}, 0, true);
  auto& camera = view.addComponent<brekka::cameraSeeTrigger>();
  // Brekka is the one reference given; the player, planks, lamp, door, door trigger and noise
  // objects stay unset. The 3000 frames after the catch let the steps that wait on time come up
  // without their objects too.
  camera.Brekka = s.brekka;
  s.frames(1);
  s.playerAt(PrisonCell::kInCell);
  s.frames(60 * 50);
  EXPECT_TRUE(camera.camSee && camera.camActivated && camera.doorClosed);
  EXPECT_TRUE(s.brain->playerInPrison && s.brain->playerHiding);
}

}  // namespace
