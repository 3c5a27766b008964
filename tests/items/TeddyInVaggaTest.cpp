// The cradle: the teddy dropped into its volume is taken and fades away, unless Brekka is
// catching the player, when it stays a teddy to be tried again; a knocked-down Brekka stays down.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemy/EnemyAIBrekka.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Renderer.h"
#include "items/teddyInVagga.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/JournalTexts.h"
#include "tests/support/SceneBoxes.h"

namespace {

using engine::SceneObject;

constexpr glm::vec3 kCradle{0, 0.5f, 0};
constexpr glm::vec3 kAboveCradle{0, 3, 0};
constexpr glm::vec3 kAside{5, 3, 0};

// A floor, the cradle's volume over it, Brekka away from her start, her start, the ghost girl
// (hidden) and the teddy copy held still above the floor, out of the volume.
struct CradleRoom {
  CradleRoom() {
    driver.engine().addSystem<engine::PhysicsWorld>();
    testing_support::staticBox(scene(), "Floor", "golv", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject& volume = testing_support::staticBox(scene(), "CradleVolume", "Untagged", kCradle, {1.5f, 1, 1.5f}, true);
    scene().beginBuild();
    cradle = &volume.addComponent<brekka::teddyInVagga>();
    SceneObject& brekkaObject = scene().create("BrekkaParent");
    brekkaObject.transform().setPosition({8, 0, 8});
    brain = &brekkaObject.addComponent<brekka::EnemyAIBrekka>();
    brain->setEnabled(false);
    SceneObject& start = scene().create("BrekkaStartPos1");
    start.transform().setPosition({-6, 0, 3});
    nivella = &scene().create("NivellaApparition");
    nivella->setActive(false);
    teddy = &scene().create("Teddy(Clone)");
    teddy->setTag("teddy");
    teddy->transform().setPosition(kAside);
    teddy->addComponent<engine::BoxCollider>().size = glm::vec3(0.4f);
    teddy->addComponent<engine::RigidBody>().isKinematic = true;
    scene().create("Head", &teddy->transform()).addComponent<engine::Renderer>();
    cradle->brekka = &brekkaObject;
    cradle->BrekkaStartPos = &start.transform();
    cradle->nivella = nivella;
    scene().endBuild();
    driver.step();
  }

  engine::Scene& scene() { return driver.scene(); }
  /// The teddy let fall from over the cradle, and a second for it to land.
  void dropIntoCradle() {
    teddy->transform().setPosition(kAboveCradle);
    teddy->getComponent<engine::RigidBody>()->setKinematic(false);
    driver.seconds(1.0);
  }
  std::vector<std::string> journal() { return testing_support::journalTexts(driver.engine(), "teddy"); }

  testing_support::FrameDriver driver{50.0};
  brekka::teddyInVagga* cradle = nullptr;
  brekka::EnemyAIBrekka* brain = nullptr;
  SceneObject* nivella = nullptr;
  SceneObject* teddy = nullptr;
};

TEST(teddyInVagga, TheTeddyLaidInTheCradleFadesAwayAndSendsBrekkaBack) {
  CradleRoom room;
  room.dropIntoCradle();
  ASSERT_EQ(room.journal(), std::vector<std::string>{"teddy laid in the cradle"});
  EXPECT_EQ(room.teddy->tag(), "Untagged");
  EXPECT_TRUE(room.brain->object().activeSelf());
  EXPECT_EQ(room.brain->object().transform().position(), glm::vec3(-6, 0, 3));
  const engine::Material& look = room.teddy->transform().children()[0]->object().getComponent<engine::Renderer>()->drawnMaterial();
  const float alpha = look.color.w;
  EXPECT_GT(alpha, 0.5f);
  EXPECT_LT(alpha, 1.0f);
  EXPECT_EQ(look.shader, "transparent");

  // It fades at 0.3 a second: gone once the rest of its alpha has run out, not before.
  room.driver.seconds(alpha / 0.3f - 0.1);
  ASSERT_NE(room.scene().find("Teddy(Clone)"), nullptr);
  EXPECT_FALSE(room.nivella->activeSelf());
  EXPECT_EQ(room.driver.engine().preferences().getInt("teddyInPlace", 0), 0);
  room.driver.seconds(0.2);
  EXPECT_EQ(room.scene().find("Teddy(Clone)"), nullptr);
  EXPECT_TRUE(room.nivella->activeSelf());
  EXPECT_EQ(room.driver.engine().preferences().getInt("teddyInPlace", 0), 1);
  EXPECT_EQ(room.journal(), std::vector<std::string>{"teddy faded in the cradle"});
}

TEST(teddyInVagga, WhileBrekkaCatchesThePlayerTheTeddyStaysToBeTriedAgain) {
  CradleRoom room;
  room.brain->playerGetCaught = true;
  room.dropIntoCradle();
  EXPECT_TRUE(room.journal().empty());
  EXPECT_EQ(room.teddy->tag(), "teddy");
  EXPECT_FALSE(room.cradle->fadeDown);
  EXPECT_EQ(room.brain->object().transform().position(), glm::vec3(8, 0, 8));

  room.brain->playerGetCaught = false;
  room.teddy->getComponent<engine::RigidBody>()->setKinematic(true);
  room.teddy->transform().setPosition(kAside);
  room.driver.seconds(0.2);
  room.dropIntoCradle();
  EXPECT_EQ(room.journal(), std::vector<std::string>{"teddy laid in the cradle"});
}

TEST(teddyInVagga, AKnockedDownBrekkaStaysDown) {
  CradleRoom room;
  room.brain->object().setActive(false);
  room.dropIntoCradle();
  ASSERT_EQ(room.journal(), std::vector<std::string>{"teddy laid in the cradle"});
  EXPECT_FALSE(room.brain->object().activeSelf());
  EXPECT_EQ(room.brain->object().transform().position(), glm::vec3(8, 0, 8));
}

}  // namespace
