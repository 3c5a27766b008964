// The fixed targets: each tool used on its target, and every refused use, on the pick-up
// fixture with the targets' parts wired (the game controller's exit-door flags, the screwed
// plates, the prison door, the guillotine, the well's crank).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "day_cycle/startNewDay.h"
#include "doors/CheckExitDoor.h"
#include "doors/giljotinTrigger.h"
#include "doors/prisonDoorOpenClose.h"
#include "doors/sprintScript.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "items/ScrewPlates.h"
#include "items/playerVevar.h"
#include "tests/items/PickUpFixture.h"
#include "tests/support/ClipPlayers.h"

namespace {

using brekka::pickUp;
using engine::SceneObject;
using pickup_fixture::PickUpRoom;
using P = pickUp;

// Every clip a target or a part plays.
const char* const kClips[] = {"FanSpinn", "DlockAnim", "BattSpakOK", "BattSpakNotOK", "BatteryLockOpen",
                              "safeDoorOpen", "VapenDoorOpen", "Screw1Open", "Screw2Open", "ELscrew",
                              "openToyLock", "Spak", "sprintAnim"};

// Adds the targets' surroundings to the pick-up room. Each object field of the target table points
// at a scene object of the same name, so part("Bom") and shown("Bom") reach exactly what the
// dispatcher changes through its field.
struct TargetRoom : PickUpRoom {
  TargetRoom() {
    // Wiring goes through the table's member pointers, so an object field added to targetObjects()
    // gets its scene object without a change here. Every lookup by part() in this constructor
    // depends on this loop having run first.
    for (const auto& field : P::targetObjects()) {
      SceneObject& o = make(std::string(field.name));
      parts[std::string(field.name)] = &o;
      items->*field.member = &o;
    }
    // Each sound carries its field's name, which is what lets a test ask played("klippKabel") and
    // know which field the dispatcher played.
    for (const auto& clip : P::targetClips()) items->*clip.member = soundNamed(std::string(clip.name));
    part("LampaDoor1").addComponent<engine::Renderer>();
    part("LampaDoor2").addComponent<engine::Renderer>();
    // These parts stand for the state after a use, so they start hidden and a later shown() proves
    // that the use revealed them. The parts not listed, such as fanCollider, giljoCutArea and
    // extremeLockOn, keep the visible state they were made with, so that hiding them can be seen.
    for (const char* hidden : {"avklipptKabel", "avklipptKabelCellar", "avklipptKabelVind", "batteryOnPlace",
                               "kameraBroken", "melonInPlace", "kugg1inPlace", "kugg2inPlace", "brunnsvevInPlace",
                               "extremeLockOff"}) {
      part(hidden).setActive(false);
    }
    // The bar needs a kinematic body from the start: falling() reads that flag, and the hang lock
    // test expects it to change.
    kinematic(part("Bom"));
    items->fan = &clipsOn(make("Fan"));
    items->DdoorLock = &clipsOn(make("DdoorLock"));
    items->batterySpak = &clipsOn(make("BatterySpak"));
    items->playHouseLucka = &clipsOn(make("PlayHouseLucka"));
    // The fan has to be running beforehand, or the check that cutting the attic cable stops it
    // would pass without anything having happened.
    items->fan->play("FanSpinn");
    // Starts switched off so that the camera test can tell the two outcomes apart: switched on
    // when the player is free, left off when already in prison.
    part("galler").addComponent<engine::BoxCollider>().setEnabled(false);
    SceneObject& controller = make("GameController");
    door = &controller.addComponent<brekka::CheckExitDoor>();
    door->seeHolder = holder;
    // The door shares this object with the dispatcher's own field, so a message shown by the door
    // appears in shownHints() like any other hint.
    door->CantopenDoorYetText = &part("CantopenDoorYetText");
    day = &controller.addComponent<brekka::startNewDay>();
    // Kept disabled because the tests need nothing from it but its allaTavelbitarOnPlace flag,
    // which they set by hand.
    day->setEnabled(false);
    items->gameController = &controller;
    prison = &part("prisonDoor").addComponent<brekka::prisonDoorOpenClose>();
    blade = &part("giljotin").addComponent<brekka::giljotinTrigger>();
    crank = &part("brunnsvevsHolder").addComponent<brekka::playerVevar>();
    inside = &part("skruvPlatta").addComponent<brekka::skruvplatta>();
    outside = &part("skruvPlattaOutside").addComponent<brekka::skruvplattaOutside>();
    // Runs one frame before the test body starts, so the components' first-frame set-up is already
    // over when a test changes a flag or a preference. The exit key test has to allow for this.
    steps(1);
  }

  /// A target tagged `tag` on the aim line: a box with a kinematic body and every target clip.
  SceneObject& target(const std::string& tag, float distance = 2.0f) {
    // The box lies on the aim line straight ahead of the eye, 2 units away unless told otherwise.
    // Items from hold() lie at 1, in front of it. A target placed at 1.5 comes before one still
    // standing at 2, which spares a test from removing the older one.
    SceneObject& o = box("Target " + tag, tag, pickup_fixture::kEye + glm::vec3(0, 0, distance), glm::vec3(0.3f));
    kinematic(o);
    clipsOn(o);
    // The frame lets the dispatcher look at the new target, so tests can check the prompt or press
    // the button directly after this call.
    steps(1);
    return o;
  }
  /// Holds the item of tag `item`, taken from the aim line in front of any target there.
  void hold(const std::string& item) {
    // A failed ASSERT leaves this helper and not the test that called it, so the test runs on
    // after reporting the item's tag. The helper returns void because ASSERT macros require that.
    put(item, 1.0f);
    tap(pickup_fixture::kPickUpButton);
    ASSERT_NE(heldItem(), nullptr) << item;
  }
  // Goes by the held flags and not by the hand models, and returns the first row in table order
  // whose flag is set, or null with empty hands. The row belongs to the table, so a test may keep
  // the pointer after the item is used.
  const P::ItemRow* heldItem() {
    for (const P::ItemRow& row : P::itemRows()) {
      if (items->*row.held.member) return &row;
    }
    return nullptr;
  }
  // The same button picks up and uses; what a press does depends on the tag of the object aimed at
  // and on the item in hand.
  void use() { tap(pickup_fixture::kPickUpButton); }
  // A body counts as falling once it is no longer kinematic, whether or not it has moved yet. The
  // object must have a RigidBody: target() adds one, but for a part the test or the constructor
  // has to do so first.
  bool falling(SceneObject& o) { return !o.getComponent<engine::RigidBody>()->isKinematic; }
  bool playing(SceneObject& o, const char* clip) { return o.getComponent<engine::ClipPlayer>()->isPlaying(clip); }
  // Collects every visible hint in table order. Comparing the whole list with a single name
  // therefore proves two things at once: the right hint is up and no other one is.
  std::vector<std::string> shownHints() {
    std::vector<std::string> names;
    for (const auto& hint : P::hintTexts()) {
      if ((items->*hint.member)->activeSelf()) names.emplace_back(hint.name);
    }
    return names;
  }

  // Shortcuts to components that belong to the scene's objects. The constructor fills them, and
  // the tests use them to set or read the flags on the far side of a use.
  brekka::CheckExitDoor* door = nullptr;
  brekka::startNewDay* day = nullptr;
  brekka::prisonDoorOpenClose* prison = nullptr;
  brekka::giljotinTrigger* blade = nullptr;
  brekka::playerVevar* crank = nullptr;
  brekka::skruvplatta* inside = nullptr;
  brekka::skruvplattaOutside* outside = nullptr;

 private:
  void kinematic(SceneObject& o) { o.addComponent<engine::RigidBody>().isKinematic = true; }
  // Each player gets the full clip list, so a test can ask for any clip on any of these objects,
  // and a clip played on the wrong object is simply not found on the right one.
  engine::ClipPlayer& clipsOn(SceneObject& o) {
    return testing_support::addClips(driver.engine(), o, kClips, 0.5f);
  }
  // The engine's assets take ownership of the clip, so the returned pointer must not be deleted
  // and is for use while the room's engine exists. The cast back to SoundClip is valid because
  // that is the type just handed over.
  const engine::SoundClip* soundNamed(const std::string& name) {
    auto made = std::make_unique<engine::SoundClip>(name, 1000, 1, std::vector<float>(200, 0.0f));
    return &static_cast<const engine::SoundClip&>(driver.engine().assets().add(std::move(made)));
  }
};

TEST(PickUpTargets, WithoutItsToolAPressShowsOnlyTheTargetsHintAndChangesNothing) {
  struct Case {
    const char* tag;
    const char* hint;
    const char* refusalSound;  // also played, or nullptr
  };
  const Case cases[] = {
      {"bluekabel", "NeedAvbitarTongText", nullptr},      {"bluekabelvind", "NeedAvbitarTongText", nullptr},
      {"planka", "NeedhammerText", nullptr},               {"plankavind", "NeedhammerText", nullptr},
      {"exitdoor", "NeedHusnyckelText", "doorLocked"},     {"hanglock", "NeedhangLockKeyText", nullptr},
      {"phpadlock", "NeedplayhouseKeyText", nullptr},      {"dpadlock", "NeedpadlockCodeText", nullptr},
      {"batteryholder", "NeedbatteryText", nullptr},       {"safedoor", "NeedsafeKeyText", "safeDoordoorLocked"},
      {"vapenskopdoor", "NeedweaponKeyText", "safeDoordoorLocked"},
      {"screw1", "NeedscrewdriverText", nullptr},          {"screwout3", "NeedscrewdriverText", nullptr},
      {"camera", "NeedhammerText", nullptr},               {"giljocutarea", "cutThingsHereText", nullptr},
      {"stortkugg", "SomethingMissingHereText", nullptr},  {"brunn", "NeedWinchhandleText", nullptr},
      {"lockmotor", "NeedFindSwitchText", nullptr},
  };
  // A fresh room per case keeps one target's hint, sound count and running timer out of the next
  // case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    TargetRoom room;
    room.hold("vas");  // no target's tool
    SceneObject& t = room.target(c.tag);
    EXPECT_TRUE(room.shown("pickUpButton"));
    EXPECT_TRUE(room.shown("mittenRing"));
    room.use();
    // The single-name list also rules out a second hint, for instance one for the vase that is
    // being held.
    EXPECT_EQ(room.shownHints(), std::vector<std::string>{c.hint});
    EXPECT_EQ(t.tag(), c.tag) << "nothing was done to it";
    EXPECT_FALSE(room.falling(t));
    if (c.refusalSound) {
      EXPECT_EQ(room.played(c.refusalSound), 1);
    }
    // Just past the 3 s for which a hint stays up, so an empty list here means that the timer took
    // it down.
    room.driver.seconds(3.1);
    EXPECT_TRUE(room.shownHints().empty()) << "the hint is gone after 3 s";
  }
  // The lever's clip plays on batterySpak and not on the target, so it gets its own check outside
  // the table. The hands are empty here, which covers the refusal without any item as well.
  TargetRoom room;
  room.target("batteryholder");
  room.use();
  EXPECT_TRUE(room.items->batterySpak->isPlaying("BattSpakNotOK")) << "the battery lock's lever rattles";
}

TEST(PickUpTargets, TheWireCutterCutsEachCable) {
  TargetRoom room;
  room.hold("avbitare");
  // Cut cables are freed at the end of the frame: references to them read empty.
  engine::Ref<SceneObject> house = &room.target("bluekabel");
  room.use();
  EXPECT_FALSE(house);
  EXPECT_TRUE(room.shown("avklipptKabel"));
  // The lamp turns pure green, and only the first lamp's flag is set: the second one waits for the
  // cellar cable.
  EXPECT_EQ(room.part("LampaDoor1").getComponent<engine::Renderer>()->material().color, glm::vec4(0, 1, 0, 1));
  EXPECT_TRUE(room.door->lampa1ok);
  EXPECT_FALSE(room.door->lampa2ok);
  EXPECT_TRUE(room.items->haveAvbitare) << "the tool stays in hand";

  engine::Ref<SceneObject> cellar = &room.target("bluekabelcellar");
  room.use();
  EXPECT_FALSE(cellar);
  EXPECT_TRUE(room.shown("avklipptKabelCellar"));
  EXPECT_TRUE(room.door->lampa2ok);

  room.target("bluekabelvind");
  // Here the cable checked is the KabelVind part and not the aimed target. The Ref must be taken
  // before the press, since part() would afterwards hand out a freed object.
  engine::Ref<SceneObject> atticCable = &room.part("KabelVind");
  room.use();
  EXPECT_FALSE(room.items->fan->isPlaying("FanSpinn"));
  EXPECT_FALSE(room.shown("fanCollider"));
  EXPECT_FALSE(atticCable);
  EXPECT_TRUE(room.shown("avklipptKabelVind"));
  // One cut sound for each of the three cables, counted since the room was made.
  EXPECT_EQ(room.played("klippKabel"), 3);
  EXPECT_EQ(room.journal("used "), (std::vector<std::string>{"used avbitare on bluekabel",
                                                             "used avbitare on bluekabelcellar",
                                                             "used avbitare on bluekabelvind"}));
}

// The first blow drops a plank, which keeps its tag: a second blow on the fallen plank counts
// the second plank off.
TEST(PickUpTargets, TheFirstFallenPlankStillTakesTheSecondBlow) {
  TargetRoom room;
  room.hold("hammer");
  SceneObject& plank = room.target("planka");
  room.use();
  EXPECT_TRUE(room.falling(plank));
  EXPECT_TRUE(room.door->planka1Bort);
  EXPECT_FALSE(room.door->planka2Bort);
  EXPECT_EQ(plank.tag(), "planka");
  // The first blow made the body dynamic, so without this it would drop off the aim line during
  // the next frame and the second press would meet nothing.
  plank.getComponent<engine::RigidBody>()->setKinematic(true);  // it lies where the ray still meets it
  room.steps(1);
  room.use();
  EXPECT_TRUE(room.door->planka2Bort);
  // Losing the tag is what ends it: an untagged plank no longer counts as a target, so further
  // blows can't be counted.
  EXPECT_EQ(plank.tag(), "Untagged");
  EXPECT_EQ(room.played("taBortPlanka"), 2);

  // Placed at 1.5, ahead of the first plank that still stands at 2. The attic plank needs one
  // blow, and it gets a new tag where the other one lost its tag.
  SceneObject& attic = room.target("plankavind", 1.5f);
  room.use();
  EXPECT_TRUE(room.falling(attic));
  EXPECT_EQ(attic.tag(), "plankawalk") << "a loose plank to pick up";
}

TEST(PickUpTargets, KeysOpenTheirLocksAndStayInHand) {
  struct Case {
    const char* key;
    const char* tag;
    // A member pointer, so the loop can read a different door flag for each case. It is null for
    // the three locks that have no flag of their own on the exit door.
    bool brekka::CheckExitDoor::*flag;  // or nullptr
    const char* sound;
  };
  const Case cases[] = {
      {"hanglockkey", "hanglock", &brekka::CheckExitDoor::hangLockBort, "klippKabel"},
      {"dpadlockCode", "dpadlock", &brekka::CheckExitDoor::DpadlockBort, "klippKabel"},
      {"playhousekey", "phpadlock", nullptr, "klippKabel"},
      {"safekey", "safedoor", nullptr, "safeDoorOpen"},
      {"weaponkey", "vapenskopdoor", nullptr, "vapenDoorOpen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    TargetRoom room;
    room.hold(c.key);
    // The row is remembered before the press, so the check afterwards reads the flag of this very
    // key and not of whatever is held by then.
    const P::ItemRow* key = room.heldItem();
    SceneObject& lock = room.target(c.tag);
    room.use();
    EXPECT_EQ(lock.tag(), "Untagged");
    EXPECT_EQ(room.played(c.sound), 1);
    EXPECT_TRUE(room.items->*key->held.member) << "the key stays in hand";
    if (c.flag) {
      EXPECT_TRUE(room.door->*c.flag);
    }
  }
  // The second room uses the keys one after another, each new key replacing the one in hand, and
  // checks what is particular to each lock. The code padlock's clip plays on the separate
  // DdoorLock object, whereas the safe's plays on the target itself.
  TargetRoom room;
  room.hold("hanglockkey");
  SceneObject& lock = room.target("hanglock");
  room.use();
  EXPECT_TRUE(room.falling(lock));
  EXPECT_TRUE(room.falling(room.part("Bom"))) << "the bar falls with its lock";
  room.hold("playhousekey");
  room.target("phpadlock");
  room.use();
  EXPECT_EQ(room.part("playhouseDoor").tag(), "innerdoorClosed") << "now an ordinary shut door";
  room.hold("dpadlockCode");
  room.target("dpadlock");
  room.use();
  EXPECT_TRUE(room.items->DdoorLock->isPlaying("DlockAnim"));
  room.hold("safekey");
  SceneObject& safe = room.target("safedoor");
  room.use();
  EXPECT_TRUE(room.playing(safe, "safeDoorOpen"));
}

TEST(PickUpTargets, TheBatteryMelonAndWinchHandleAreUsedUp) {
  TargetRoom room;
  room.hold("battery");
  SceneObject& holder = room.target("batteryholder");
  room.use();
  EXPECT_TRUE(room.playing(holder, "BatteryLockOpen"));
  EXPECT_TRUE(room.items->batterySpak->isPlaying("BattSpakOK"));
  EXPECT_TRUE(room.door->batteryLockOk);
  EXPECT_TRUE(room.shown("batteryOnPlace"));
  EXPECT_FALSE(room.items->havebattery);
  EXPECT_FALSE(room.shown("battery")) << "its hand model is gone";
  EXPECT_FALSE(room.shown("dropObjectButton")) << "nothing left to drop";
  // The used holder is removed so that it doesn't stand in the place of the next target, which is
  // put at the same distance.
  room.scene().destroy(holder);

  room.hold("melon");
  SceneObject& spot = room.target("giljocutarea");
  room.use();
  EXPECT_FALSE(room.items->havemelon);
  EXPECT_TRUE(room.blade->meloninPlace);
  EXPECT_TRUE(room.shown("melonInPlace"));
  // This is the giljoCutArea part and not the box that was aimed at: the mark is hidden while the
  // melon in place appears.
  EXPECT_FALSE(room.shown("giljoCutArea"));
  room.scene().destroy(spot);

  room.hold("brunnsvevpickup");
  SceneObject& well = room.target("brunn");
  room.use();
  EXPECT_FALSE(room.items->havebrunnsvev);
  EXPECT_TRUE(room.crank->vevInPlace);
  EXPECT_TRUE(room.shown("brunnsvevInPlace"));
  EXPECT_FALSE(well.getComponent<engine::BoxCollider>()->enabled()) << "the mount no longer takes the ray";
  // The three counts are added up: one sound for each item used gives 3.
  EXPECT_EQ(room.played("placeBattery") + room.played("placeMelon") + room.played("placebrunnsvev"), 3);
}

TEST(PickUpTargets, TheSecondCogwheelOpensTheToyHouseLock) {
  TargetRoom room;
  // The second wheel goes in first, which shows that the lock waits for both flags and not for a
  // particular last wheel.
  room.hold("kugg2");
  SceneObject& lock = room.target("stortkugg");
  room.use();
  EXPECT_TRUE(room.shown("kugg2inPlace"));
  EXPECT_FALSE(room.shown("kugg1inPlace"));
  EXPECT_FALSE(room.items->havekugg2);
  EXPECT_FALSE(room.items->playHouseLucka->isPlaying("openToyLock"));
  EXPECT_EQ(lock.tag(), "stortkugg") << "one cogwheel is missing still";
  // The first wheel is picked up in front of the same lock, which kept its tag after the first use
  // and so still takes a press.
  room.hold("kugg1");
  room.use();
  EXPECT_TRUE(room.shown("kugg1inPlace"));
  EXPECT_TRUE(room.items->kugg1OK && room.items->kugg2OK);
  EXPECT_TRUE(room.items->playHouseLucka->isPlaying("openToyLock"));
  EXPECT_EQ(lock.tag(), "Untagged");
}

TEST(PickUpTargets, ASmashedCameraCatchesNoOneUnlessThePlayerIsShutInAlready) {
  for (bool inPrison : {false, true}) {
    SCOPED_TRACE(inPrison ? "in prison" : "free");
    TargetRoom room;
    room.items->playerInPrison = inPrison;
    room.hold("hammer");
    SceneObject& camera = room.target("camera");
    room.use();
    EXPECT_FALSE(room.shown("kamera"));
    EXPECT_TRUE(room.shown("kameraBroken"));
    EXPECT_EQ(camera.tag(), "Untagged");
    EXPECT_EQ(room.played("hitCam"), 1);
    // The trigger and the bars' colliders start visible and the collider on galler starts off.
    // With inPrison false the blow hides the first two and switches the third on; with inPrison
    // true all three stay as they were set up.
    EXPECT_EQ(room.shown("kameraSeeTrigger"), inPrison);
    EXPECT_EQ(room.shown("gallerColliders"), inPrison);
    EXPECT_EQ(room.part("galler").getComponent<engine::BoxCollider>()->enabled(), !inPrison);
  }
}

TEST(PickUpTargets, AScrewedPlateFallsASecondAfterItsLastScrew) {
  TargetRoom room;
  // These are the plate's own screws, separate from the tagged boxes that are aimed at. A press on
  // the box tagged "screw1" plays its clip there and removes the plate's Screw1 later.
  room.inside->Screw1 = &room.make("InsideScrew1");
  room.inside->Screw2 = &room.make("InsideScrew2");
  room.part("skruvPlatta").addComponent<engine::RigidBody>().isKinematic = true;
  room.hold("screwdriver");
  SceneObject& first = room.target("screw1");
  room.use();
  EXPECT_TRUE(room.playing(first, "Screw1Open"));
  EXPECT_TRUE(room.inside->skruv1);
  // The two waits close in on the 0.8 s delay from both sides: the screw is still there at 0.7 s
  // and gone at 0.9 s.
  room.driver.seconds(0.7);
  EXPECT_FALSE(room.inside->Screw1->destroyed());
  room.driver.seconds(0.2);
  EXPECT_EQ(room.inside->Screw1.get(), nullptr) << "gone 0.8 s after it was turned out";
  room.scene().destroy(first);
  room.target("screw2");
  room.use();
  EXPECT_TRUE(room.inside->skruvBorta);
  // skruvBorta is set at the last screw, but the plate follows a second later: still held at 0.9
  // s, loose at 1.1 s.
  room.driver.seconds(0.9);
  EXPECT_FALSE(room.falling(room.part("skruvPlatta")));
  room.driver.seconds(0.2);
  EXPECT_TRUE(room.falling(room.part("skruvPlatta")));

  room.part("skruvPlattaOutside").addComponent<engine::RigidBody>().isKinematic = true;
  // The first three screws are turned out by direct calls, which leaves the press to be tested on
  // the fourth. The 2 s wait is longer than the inside plate's delay, so the flag can't merely be
  // late.
  for (int screw = 1; screw <= 3; ++screw) room.outside->screwOut(screw);
  room.driver.seconds(2.0);
  EXPECT_FALSE(room.outside->skruvBorta) << "the outside plate needs all four";
  // At 1.5 it comes before the "screw2" box, which is still standing at 2. The screwdriver is
  // still in hand from the inside plate.
  SceneObject& fourth = room.target("screwout4", 1.5f);
  room.use();
  EXPECT_TRUE(room.playing(fourth, "ELscrew"));
  EXPECT_TRUE(room.outside->skruv4 && room.outside->skruvBorta);
}

TEST(PickUpTargets, AKnockedOutPinDropsAndGoes) {
  TargetRoom room;
  // No item is held: a pin is knocked out with bare hands. It is the second pin, so the check that
  // sprint1Bort stays false shows that the tag's number picks the flag.
  SceneObject& pin = room.target("sprint2");
  engine::Ref<SceneObject> gone = &pin;
  auto& script = pin.addComponent<brekka::sprintScript>();
  script.sparcle1 = &room.make("Sparkle2");
  room.use();
  EXPECT_TRUE(room.prison->sprint2Bort);
  EXPECT_FALSE(room.prison->sprint1Bort);
  EXPECT_EQ(pin.tag(), "Untagged");
  // The press itself marks the pin, and the pin's own script reports sprintGone a frame later.
  room.steps(1);
  EXPECT_TRUE(script.sprintGone);
  // The pin hangs for about a second: still fixed after 0.9 s, loose after 1.1 s, and by then its
  // sparkle is off.
  room.driver.seconds(0.9);
  EXPECT_FALSE(room.falling(pin));
  room.driver.seconds(0.2);
  EXPECT_TRUE(room.falling(pin));
  EXPECT_FALSE(script.sparcle1->activeSelf());
  room.driver.seconds(5.0);
  // After this wait both the pin and its script are freed, so the Ref is the one thing that may
  // still be read.
  EXPECT_FALSE(gone) << "the pin is destroyed and freed";
}

TEST(PickUpTargets, TheLeverNeedsNoToolAndTheLockMotorNeverTakesOne) {
  TargetRoom room;
  SceneObject& lever = room.target("spak");
  room.use();
  EXPECT_TRUE(room.playing(lever, "Spak"));
  EXPECT_TRUE(room.door->extremeLockOk);
  EXPECT_FALSE(room.shown("extremeLockOn"));
  EXPECT_TRUE(room.shown("extremeLockOff"));
  EXPECT_EQ(room.played("drarIspak"), 1);
  // With no tool involved the entry names the lever alone, unlike "used avbitare on bluekabel".
  EXPECT_EQ(room.journal("used "), std::vector<std::string>{"used spak"});
  room.scene().destroy(lever);
  room.hold("screwdriver");
  room.target("lockmotor");
  room.use();
  EXPECT_EQ(room.shownHints(), std::vector<std::string>{"NeedFindSwitchText"});
}

TEST(PickUpTargets, ThePaintingFrameAndTheLockedPrisonDoor) {
  TargetRoom room;
  SceneObject& frame = room.target("tavelbitar");
  room.use();
  EXPECT_EQ(room.shownHints(), std::vector<std::string>{"missinTavelbitarText"});
  // Set by hand, since the component is disabled. The frame after it gives the dispatcher a chance
  // to take the prompt down.
  room.day->allaTavelbitarOnPlace = true;
  room.steps(1);
  EXPECT_FALSE(room.shown("pickUpButton")) << "a full frame has nothing to do";
  room.scene().destroy(frame);
  room.target("prisondoorlocked");
  // Sets the press directly instead of tapping the button, so the check shows that the dispatcher
  // itself clears it within one frame.
  room.items->PickUp = true;
  room.steps(1);
  EXPECT_FALSE(room.items->PickUp) << "a press at the locked prison door is dropped";
  EXPECT_FALSE(room.shown("mittenRing"));
}

// The exit key asks the door whether every lock is off; the message shows while one is left.
TEST(PickUpTargets, TheExitKeyOpensTheDoorOnlyOnceEveryLockIsOff) {
  TargetRoom room;
  // This comes after the constructor's first frames, so it affects the door's later checks but not
  // the set-up that has already run.
  room.driver.engine().preferences().setInt("DiffData", 1);
  room.hold("exitkey");
  room.target("exitdoor");
  // Leaves planka2Bort as the one missing condition. batteryLockOk and extremeLockOk are not
  // touched either, and the door still opens below, so this difficulty doesn't ask for them.
  room.door->lampa1ok = room.door->lampa2ok = room.door->planka1Bort = room.door->hangLockBort = true;
  // The room's first frames ran on normal, whose set-up hung the code padlock: it is open too.
  room.door->DpadlockBort = true;
  room.use();
  EXPECT_EQ(room.shownHints(), std::vector<std::string>{"CantopenDoorYetText"});
  EXPECT_TRUE(room.journal("exit door").empty());
  room.door->planka2Bort = true;
  // The refused press cost nothing: the same key, still in hand, works as soon as the last plank
  // is off.
  room.use();
  EXPECT_EQ(room.journal("exit door"), std::vector<std::string>{"exit door opens"});
}

}  // namespace
