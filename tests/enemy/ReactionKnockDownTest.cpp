// Her knock-down: the ragdoll in her place (3 s after an arrow, at once after the shotgun), the
// level's message, the fade and the start of the return countdown when the ragdoll is gone.

#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "tests/enemy/ReactionFixture.h"

namespace {

using brekka::EnemyAIBrekka;
using reaction_fixture::Reactions;

// The parts of a ragdoll in the scene. The scene owns them, so the pointers must not be used once
// the ragdoll has been removed.
struct Ragdoll {
  engine::SceneObject* root;
  engine::SceneObject* bat;
  engine::Renderer* body;
  engine::Renderer* hair;
};

// A missing root gives all null pointers, but a root that is found must have the body and hair
// children with renderers. Callers therefore wait for the name to appear first.
Ragdoll ragdollOf(Reactions& house, const std::string& name) {
  engine::SceneObject* root = house.find(name);
  if (!root) return {};
  return {root, root->findChild("RagdollBat"), root->findChild("RagdollBody")->getComponent<engine::Renderer>(),
          root->findChild("RagdollHair")->getComponent<engine::Renderer>()};
}

// Reads the message component's own flag; whether the object is active plays no part.
bool showing(engine::SceneObject* message) { return message->getComponent<brekka::BrekkaGoneText>()->textOnOff; }

// The whole course on level 3: 3 s until the ragdoll, 15 s lying, then 5 s of fading, so it is
// gone 20 s after it appeared.
TEST(ReactionKnockDown, ArrowOnExtremeLiesFadesAndStartsTheReturn) {
  Reactions house({{"DiffData", 3}});
  auto& b = house.real();
  // The test adds this capsule as her solid body; the sphere checked further down was already on
  // her object. The knock-down must take the first out of the world and leave the second.
  auto& body = b.object().addComponent<engine::CapsuleCollider>();
  b.hitByArrow = true;
  double start = house.now();
  ASSERT_TRUE(house.runUntil([&] { return house.find("BrekkaRagdoll(Clone)") != nullptr; }, 4.0));
  EXPECT_NEAR(house.now() - start, 3.0, 0.021);
  EXPECT_FALSE(b.brekkaDisaper->activeSelf());
  EXPECT_FALSE(body.inWorld()) << "her unseen body does not stand in her place";
  EXPECT_TRUE(b.object().getComponent<engine::SphereCollider>()->inWorld()) << "her volume stays";
  EXPECT_TRUE(showing(b.brekkaGoneExtremeText1));
  EXPECT_FALSE(showing(b.brekkaGoneNormalText1));
  Ragdoll ragdoll = ragdollOf(house, "BrekkaRagdoll(Clone)");
  // All later times count from the frame in which the ragdoll is first seen, not from the hit.
  double laid = house.now();
  house.run(14.9);
  EXPECT_TRUE(ragdoll.bat->activeSelf()) << "still lying before 15 s";
  EXPECT_EQ(ragdoll.body->drawnMaterial().color.w, 1.0f);
  house.run(0.2);
  EXPECT_FALSE(ragdoll.bat->activeSelf());
  EXPECT_EQ(ragdoll.body->drawnMaterial().shader, "transparentVertexLit");
  EXPECT_LT(ragdoll.hair->drawnMaterial().color.w, 1.0f);
  // 14.9, 0.2 and 2.4 make 17.5 s, which is 2.5 s into a fade of 5 s, so the opacity has fallen
  // from 1 to about 0.5.
  house.run(2.4);
  EXPECT_NEAR(ragdoll.body->drawnMaterial().color.w, 0.5f, 0.03f) << "half faded 2.5 s into the fade";
  // The countdown must wait for the ragdoll to be gone, so nothing may have been recorded halfway
  // through the fade.
  EXPECT_EQ(house.count(house.calls, "setTime"), 0);
  ASSERT_TRUE(house.runUntil([&] { return house.find("BrekkaRagdoll(Clone)") == nullptr; }, 3.0));
  // A frame to see the fade flag, one for the last step below zero, one to free the object.
  EXPECT_NEAR(house.now() - laid, 20.0, 0.061);
  // An exact count, because a ragdoll that called setTime in several of its last frames would
  // otherwise go unnoticed.
  EXPECT_EQ(house.count(house.calls, "setTime"), 1);
  EXPECT_TRUE(house.restart->startTimer);
}

TEST(ReactionKnockDown, AFallDeathStartsTheFadeAtOnce) {
  Reactions house({{"DiffData", 0}});  // the template waits 10 s on this level
  house.real().hitByArrow = true;
  ASSERT_TRUE(house.runUntil([&] { return house.find("BrekkaRagdoll(Clone)") != nullptr; }, 4.0));
  Ragdoll ragdoll = ragdollOf(house, "BrekkaRagdoll(Clone)");
  // After 1 s of the 10 s wait the bat is still there, so its going below can only be due to the
  // fall death.
  house.run(1.0);
  EXPECT_TRUE(ragdoll.bat->activeSelf());
  house.restart->playerFallDead = true;
  double fell = house.now();
  house.run(0.1);
  EXPECT_FALSE(ragdoll.bat->activeSelf());
  ASSERT_TRUE(house.runUntil([&] { return house.find("BrekkaRagdoll(Clone)") == nullptr; }, 6.0));
  // The fade keeps its full 5 s. Had the fall been ignored, 9 s of lying would have come first,
  // about 14 s in all, and the 6 s wait would have run out.
  EXPECT_NEAR(house.now() - fell, 5.0, 0.061);
  EXPECT_TRUE(house.restart->startTimer);
}

// One level and weapon with the message they must show. The message is a pointer to a member, so
// it can be compared with the fields the test walks through.
struct MessageCase {
  const char* name;
  int level;
  bool gun;
  engine::Ref<engine::SceneObject> EnemyAIBrekka::*message;  // null member: no message
};

class ReactionKnockDownMessage : public ::testing::TestWithParam<MessageCase> {};

// Each level shows its own message, for the arrow and for the shotgun; other levels show none.
TEST_P(ReactionKnockDownMessage, ShowsTheLevelsMessage) {
  const MessageCase& c = GetParam();
  Reactions house({{"DiffData", c.level}});
  auto& b = house.real();
  (c.gun ? b.hitByGun : b.hitByArrow) = true;
  const char* ragdoll = c.gun ? "BrekkaForceRagdoll(Clone)" : "BrekkaRagdoll(Clone)";
  ASSERT_TRUE(house.runUntil([&] { return house.find(ragdoll) != nullptr; }, 4.0));
  // This is the house's whole clock, which the fixture has already stepped: the shotgun's ragdoll
  // is there at about 0.04 s and the arrow's 3 s later.
  EXPECT_NEAR(house.now(), c.gun ? 0.04 : 3.04, 0.025);
  // Counting the messages catches a second one showing beside the right one; the comparison inside
  // the loop catches a wrong one.
  int shown = 0;
  for (auto field : {&EnemyAIBrekka::brekkaGoneNormalText1, &EnemyAIBrekka::brekkaGoneEasyText1,
                      &EnemyAIBrekka::brekkaGoneHardText1, &EnemyAIBrekka::brekkaGoneExtremeText1,
                      &EnemyAIBrekka::brekkaGoneNormalShotText, &EnemyAIBrekka::brekkaGoneEasyShotText,
                      &EnemyAIBrekka::brekkaGoneHardShotText, &EnemyAIBrekka::brekkaGoneExtremeShotText}) {
    bool on = showing(b.*field);
    shown += on ? 1 : 0;
    if (on) {
      EXPECT_EQ(field, c.message);
    }
  }
  EXPECT_EQ(shown, c.message ? 1 : 0);
  // She is hidden on every level tested, even on level 7, where no message appears.
  EXPECT_FALSE(b.brekkaDisaper->activeSelf());
}

// The arrow on level 3 is left to the first test, which checks its message. Level 7 stands for a
// value outside 0 to 3.
INSTANTIATE_TEST_SUITE_P(
    Levels, ReactionKnockDownMessage,
    ::testing::Values(MessageCase{"ArrowNormal", 0, false, &EnemyAIBrekka::brekkaGoneNormalText1},
                      MessageCase{"ArrowEasy", 1, false, &EnemyAIBrekka::brekkaGoneEasyText1},
                      MessageCase{"ArrowHard", 2, false, &EnemyAIBrekka::brekkaGoneHardText1},
                      MessageCase{"GunNormal", 0, true, &EnemyAIBrekka::brekkaGoneNormalShotText},
                      MessageCase{"GunEasy", 1, true, &EnemyAIBrekka::brekkaGoneEasyShotText},
                      MessageCase{"GunHard", 2, true, &EnemyAIBrekka::brekkaGoneHardShotText},
                      MessageCase{"GunExtreme", 3, true, &EnemyAIBrekka::brekkaGoneExtremeShotText},
                      MessageCase{"GunLevel7", 7, true, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReactionKnockDown, NoRagdollWhileAnEndingRuns) {
  Reactions house;
  auto& b = house.real();
  // The ending has to be running before the hit, since a shotgun hit is acted on at once.
  house.ending->endSceneRunning = true;
  b.hitByGun = true;
  // Four seconds is far longer than the shotgun's ragdoll needs, so its absence means that it was
  // held back, not late.
  house.run(4.0);
  EXPECT_EQ(house.find("BrekkaForceRagdoll(Clone)"), nullptr);
  EXPECT_TRUE(b.brekkaDisaper->activeSelf());
  EXPECT_FALSE(showing(b.brekkaGoneNormalShotText));
}

TEST(ReactionKnockDown, AShortLivedBodyTurnsIntoTheRagdollAfterFiveSeconds) {
  Reactions house;
  // A place away from the origin shows that the ragdoll takes over the body's position.
  house.driver.scene().instantiate(*house.templ("BrekkaShortRagdoll"), {2, 0, 2}, glm::quat(1, 0, 0, 0));
  double made = house.now();
  ASSERT_TRUE(house.runUntil([&] { return house.find("BrekkaRagdoll(Clone)") != nullptr; }, 6.0));
  EXPECT_NEAR(house.now() - made, 5.0, 0.041);  // its start runs in the frame after it is made
  EXPECT_NEAR(glm::distance(house.find("BrekkaRagdoll(Clone)")->transform().position(), glm::vec3(2, 0, 2)), 0.0f,
              1e-4f);
  // The body can still be found in the frame its ragdoll appears, so its removal gets one more
  // frame to take effect.
  house.driver.step();
  EXPECT_EQ(house.find("BrekkaShortRagdoll(Clone)"), nullptr);
}

}  // namespace
