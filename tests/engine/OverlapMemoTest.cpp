// The trigger scan's memo of overlap tests: a pair asked again where it stood gets its answer
// without a new test; a move, a turn or a rebuilt shape asks the test again.

#include <gtest/gtest.h>

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/OverlapMemo.h"

namespace {

using engine::OverlapMemo;
using engine::OverlapSide;

btTransform at(float x) { return btTransform(btQuaternion::getIdentity(), btVector3(x, 0, 0)); }

TEST(OverlapMemo, AnswersAPairThatStoodStillAndTestsAgainWhenEitherSideChanged) {
  btBoxShape volume(btVector3(2, 2, 2));
  auto crate = std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
  OverlapMemo memo;
  int tests = 0;
  auto ask = [&](const OverlapSide& a, const OverlapSide& b, bool answer) {
    return memo.overlap(a, b, [&] { ++tests; return answer; });
  };
  const OverlapSide trigger{1, &volume, at(0)};

  EXPECT_TRUE(ask(trigger, {2, crate.get(), at(1)}, true));
  memo.endStep();
  EXPECT_TRUE(ask(trigger, {2, crate.get(), at(1)}, false)) << "unchanged: the remembered answer";
  EXPECT_EQ(tests, 1);

  EXPECT_FALSE(ask(trigger, {2, crate.get(), at(5)}, false)) << "moved: tested again";
  btTransform turned(btQuaternion(btVector3(0, 1, 0), 0.5f), btVector3(5, 0, 0));
  EXPECT_TRUE(ask(trigger, {2, crate.get(), turned}, true)) << "turned: tested again";
  EXPECT_TRUE(ask({1, &volume, at(0.01f)}, {2, crate.get(), turned}, true)) << "the trigger moved";
  EXPECT_EQ(tests, 4);

  // A shape rebuilt larger at the same address and pose is told apart by its bounds.
  crate->~btBoxShape();
  new (crate.get()) btBoxShape(btVector3(3, 3, 3));
  EXPECT_FALSE(ask({1, &volume, at(0.01f)}, {2, crate.get(), turned}, false));
  EXPECT_EQ(tests, 5);

  EXPECT_FALSE(ask(trigger, {3, crate.get(), turned}, false)) << "another pair of ids is its own question";
  EXPECT_EQ(tests, 6);
}

TEST(OverlapMemo, ForgetsPairsNotAskedForInAWhile) {
  btBoxShape box(btVector3(1, 1, 1));
  OverlapMemo memo;
  memo.overlap({1, &box, at(0)}, {2, &box, at(1)}, [] { return true; });
  for (int i = 0; i < 200 && memo.size() > 0; ++i) {
    memo.overlap({1, &box, at(0)}, {3, &box, at(1)}, [] { return true; });
    memo.endStep();
  }
  EXPECT_EQ(memo.size(), 1u) << "only the pair still asked for is kept";
}

}  // namespace
