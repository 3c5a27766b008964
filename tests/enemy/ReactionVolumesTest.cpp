// The volumes she passes: the prison cell's (first and later visits, and the player's walk out)
// and the boarded window's (the planks drop once); and how the reactions register.

#include <gtest/gtest.h>

#include "app/ContentSetup.h"
#include "enemy/RagdollFade.h"
#include "enemy/brekkaClosePrisondoor.h"
#include "enemy/camLampBlink.h"
#include "enemy/stopBrekka.h"
#include "engine/audio/AudioWorld.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/AudioRig.h"
#include "tests/enemy/ReactionFixture.h"

namespace {

using reaction_fixture::Reactions;

// Checks two trigger volumes by calling their handlers directly, so a result depends on the order
// of enters and exits and not on simulated movement. Prison and Window extend the shared Reactions
// scene, put the component under test on a new object and wire its fields by hand. The tests then
// send her or the player in and read the flags and objects the volume changed. The window tests
// also step the driver, because the volume's removal and the planks' fall show only after a step.
// The last test needs no scene: it fills a registry and runs one type's field checks.
struct Prison : Reactions {
  Prison() {
    auto& volume = object("PrisonVolume").addComponent<brekka::brekkaClosePrisondoor>();
    volume.brekka = find("BrekkaParent");
    volume.noiceObjects = &object("PrisonNoises");
    volume.camSound = &object("CamSound");
    lamp = &volume.camSound->addComponent<brekka::camLampBlink>();
    prison = &volume;
    // Both flags start true so that the test of the player's walk out can tell that the volume
    // cleared them.
    real().playerInPrison = real().playerHiding = true;
  }
  /// She walks in and out again: her body's enter and exit.
  void herVisit() {
    prison->onTriggerEnter(*find("BrekkaParent"));
    prison->onTriggerExit(*find("BrekkaParent"));
  }
  brekka::brekkaClosePrisondoor* prison = nullptr;
  brekka::camLampBlink* lamp = nullptr;
};

TEST(ReactionPrison, HerFirstVisitShutsThePlayerInAndSilencesTheCamera) {
  Prison house;
  auto& b = house.real();
  // Raised first, so the check below proves that the visit lowers it.
  b.brekkaHearObject = true;
  house.herVisit();
  EXPECT_TRUE(house.prison->firstTime);
  EXPECT_TRUE(b.prisondoorClosed);
  EXPECT_FALSE(b.brekkaHearObject);
  EXPECT_TRUE(b.startTimerSearch);
  // The handlers are called without running a frame in between, so the timer still holds exactly
  // what the visit set and can be compared without a tolerance.
  EXPECT_EQ(b.timerSearch, 4.0f);
  EXPECT_FALSE(house.prison->noiceObjects->activeSelf());
  EXPECT_TRUE(house.lamp->soundOff);
  house.herVisit();
  EXPECT_FALSE(b.prisondoorClosed) << "a later visit clears it";
}

// Her body and her proximity volume are two colliders of one object: both enter, one visit.
TEST(ReactionPrison, HerCollidersEnteringOneAfterTheOtherAreOneVisit) {
  Prison house;
  auto& b = house.real();
  engine::SceneObject& her = *house.find("BrekkaParent");
  house.prison->onTriggerEnter(her);
  house.prison->onTriggerEnter(her);
  EXPECT_TRUE(b.prisondoorClosed) << "her second collider counted as a second visit";
  // Colliders inside, call by call: 1, 2, then 1 after this exit, 2 again, then 1 and 0. Only the
  // enter that follows 0 may count as a new visit.
  house.prison->onTriggerExit(her);
  house.prison->onTriggerEnter(her);
  EXPECT_TRUE(b.prisondoorClosed) << "a visit lasts while any of her colliders is inside";
  house.prison->onTriggerExit(her);
  house.prison->onTriggerExit(her);
  house.prison->onTriggerEnter(her);
  EXPECT_FALSE(b.prisondoorClosed) << "back after she had left: a later visit";
}

TEST(ReactionPrison, SheChangesNothingWhileSheSeesThePlayerOrAfterTheEscape) {
  Prison house;
  auto& b = house.real();
  b.seePlayer = true;
  house.herVisit();
  // A visit made while she sees the player is not used up as the first one.
  EXPECT_FALSE(house.prison->firstTime);
  EXPECT_FALSE(b.prisondoorClosed);
  // Lowered again so that the escape alone is left to stop her next visit.
  b.seePlayer = false;
  house.prison->onTriggerEnter(*house.find("Player"));
  EXPECT_FALSE(b.playerInPrison);
  EXPECT_FALSE(b.playerHiding);
  EXPECT_TRUE(house.prison->playerEscaped);
  house.herVisit();
  EXPECT_FALSE(house.prison->firstTime);
  EXPECT_FALSE(b.prisondoorClosed);
  EXPECT_TRUE(house.prison->noiceObjects->activeSelf());
}

struct Window : Reactions {
  Window() {
    engine::SceneObject& volumeObject = object("WindowVolume");
    volumeObject.addComponent<engine::AudioSource>();
    volume = &volumeObject.addComponent<brekka::stopBrekka>();
    std::string error;
    // The clip's name must stay the one plankSounds() counts. The cast gives null if the loaded
    // asset is not a SoundClip.
    volume->taBortPlanka =
        dynamic_cast<const engine::SoundClip*>(driver.engine().assets().load("sound", "step", error));
    volume->planka1 = &plank("PlankaVind", {-6, 1, 9});
    volume->planka2 = &plank("PlankaVind2", {-6, 1.5, 9});
    volume->planka3 = &plank("PlankaVind3", {-6, 2, 9});
    driver.step();
  }
  engine::SceneObject& plank(const char* name, glm::vec3 at) {
    engine::SceneObject& made = object(name, at);
    made.addComponent<engine::BoxCollider>().size = {1.0f, 0.1f, 0.1f};
    // A kinematic body ignores gravity, so the plank hangs in place until something clears this
    // flag.
    made.addComponent<engine::RigidBody>().isKinematic = true;
    return made;
  }
  int plankSounds() {
    // A cast to a reference throws if the backend is of another type, so a wrong setup cannot pass
    // as zero sounds.
    auto& backend = dynamic_cast<engine::NullAudioBackend&>(driver.engine().system<engine::AudioWorld>()->backend());
    return testing_support::voicesStarted(backend, "step");
  }
  brekka::stopBrekka* volume = nullptr;
};

TEST(ReactionWindow, HerPassageDropsThePlanksOnce) {
  Window house;
  // The pointers are copied out first because the step below destroys the volume, and house.volume
  // must not be read after that.
  engine::SceneObject* planks[] = {house.volume->planka1, house.volume->planka2, house.volume->planka3};
  house.volume->onTriggerEnter(*house.find("Player"));
  EXPECT_TRUE(planks[0]->getComponent<engine::RigidBody>()->isKinematic) << "only she pulls them off";
  house.volume->onTriggerEnter(*house.find("BrekkaParent"));
  house.driver.step();
  EXPECT_EQ(house.find("WindowVolume"), nullptr) << "the volume is gone: it happens once";
  for (engine::SceneObject* plank : planks) {
    EXPECT_FALSE(plank->getComponent<engine::RigidBody>()->isKinematic) << plank->name();
    EXPECT_EQ(plank->tag(), "plankawalk") << plank->name();
  }
  EXPECT_EQ(house.plankSounds(), 3);
  glm::vec3 before = planks[0]->transform().position();
  house.run(0.5);
  // Half a second of free fall at 9.81 m/s² covers about 1.2 m, so asking for 0.5 leaves a wide
  // margin.
  EXPECT_LT(planks[0]->transform().position().y, before.y - 0.5f) << "a plank falls";
}

TEST(ReactionWindow, APlankTakenAwayIsSkipped) {
  Window house;
  // The field still points to this plank; only its name has changed, and that is enough for the
  // volume to pass it over.
  house.volume->planka2->setName("PlankaTaken");
  house.volume->onTriggerEnter(*house.find("BrekkaParent"));
  // The volume's fields are read before the step, while the volume still exists.
  EXPECT_TRUE(house.volume->planka2->getComponent<engine::RigidBody>()->isKinematic);
  EXPECT_NE(house.volume->planka2->tag(), "plankawalk");
  EXPECT_EQ(house.volume->planka3->tag(), "plankawalk");
  house.driver.step();
  EXPECT_EQ(house.plankSounds(), 2);
}

TEST(ReactionRegistration, TypesFieldsAndChecks) {
  engine::ComponentRegistry registry;
  app::registerAllComponentTypes(registry);
  for (const char* type : {"RagdollFade", "spawnRagdoll", "BastuTrigger", "TriggerBastuOn", "TriggerBastuOff",
                           "brekkaClosePrisondoor", "stopBrekka"}) {
    EXPECT_NE(registry.find(type), nullptr) << type;
  }
  const engine::ComponentType* fade = registry.find("RagdollFade");
  ASSERT_NE(fade, nullptr);
  // An exact count: adding or removing a registered field means changing this number too.
  EXPECT_EQ(fade->fields.size(), 13u);
  brekka::RagdollFade ragdoll;
  engine::FieldChecks fine;
  fade->check(ragdoll, fine);
  EXPECT_TRUE(fine.failures.empty());
  // Everything else keeps the defaults that have just passed, so these two values account for both
  // failures.
  ragdoll.fadeStartTime = -1.0f;
  ragdoll.timerCount = 0.0f;
  engine::FieldChecks bad;
  fade->check(ragdoll, bad);
  // Stops the test on a wrong count, since the lines below index the list; they also fix the order
  // of the failures.
  ASSERT_EQ(bad.failures.size(), 2u);
  EXPECT_EQ(bad.failures[0].field, "fadeStartTime");
  EXPECT_EQ(bad.failures[1].field, "timerCount");
}

}  // namespace
