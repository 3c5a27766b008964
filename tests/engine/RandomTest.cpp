/*
 * Checks the random generator with draws that repeat on every run, because each generator starts
 * from the default seed or one given in the test. Compile-time checks settle which argument types
 * range() takes; the tests then cover the sequence, the int and float bounds, the evenness of the
 * spread, and points in the unit ball and disc. Int ranges leave out their upper bound, while
 * float ranges can reach both ends. The statistical limits leave room for chance, but the pinned
 * values and searched seeds hold only for this exact generator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
namespace {

// An ambiguous or unmatched call makes the concept false instead of stopping the build, so the
// asserts below can check that a pair of types is refused.
template <class A, class B>
concept CanRange = requires(Random random, A a, B b) {
  random.range(a, b);
};

static_assert(std::is_same_v<decltype(std::declval<Random&>().range(0, 10)), int>);
static_assert(std::is_same_v<decltype(std::declval<Random&>().range(0.f, 10.f)), float>);
static_assert(!CanRange<int, float>, "mixed bounds must not pick an overload silently");
static_assert(!CanRange<double, double>, "double bounds must not pick an overload silently");

// Seeds whose first 24-bit draw is all ones or all zeros, found by search.
constexpr uint64_t kSeedFirstValueOne = 3138459;
// Both seeds depend on the generator, its seeding and the 24-bit draw; a change to any of these
// calls for a new search.
constexpr uint64_t kSeedFirstValueZero = 5322908;

TEST(RandomSequence, SameSeedGivesTheSameSequence) {
  Random a(42);
  Random b(42);
  Random other(43);
  int differences = 0;
  for (int i = 0; i < 1000; ++i) {
    const int drawn = a.range(0, 1000);
    EXPECT_EQ(drawn, b.range(0, 1000));
    EXPECT_EQ(a.value(), b.value());
    differences += drawn != other.range(0, 1000);
    // Keeps the third generator in step with the other two. Unrelated draws from 1000 values agree
    // about once in 1000 tries, well within the limit below.
    other.value();
  }
  EXPECT_GT(differences, 900);
}

TEST(RandomSequence, SeedRestartsTheSequence) {
  Random random(7);
  // A braced list evaluates its elements left to right, so the order of the three draws is fixed
  // here and in the comparison below.
  const std::vector<float> first = {random.value(), random.range(-5.0f, 5.0f), random.value()};
  random.seed(7);
  EXPECT_EQ(first, (std::vector<float>{random.value(), random.range(-5.0f, 5.0f), random.value()}));
}

TEST(RandomSequence, DefaultSeedSequenceIsPinnedForReplays) {
  Random ints;
  std::vector<int> drawn;
  for (int i = 0; i < 8; ++i) drawn.push_back(ints.range(0, 100));
  EXPECT_EQ(drawn, (std::vector<int>{32, 91, 16, 79, 7, 16, 26, 27}));
  Random floats;
  EXPECT_EQ(floats.value(), 0.879774094f);
  EXPECT_EQ(floats.range(-1.0f, 1.0f), -0.353482783f);
}

TEST(RandomInt, DrawsTheLowerBoundButNeverTheUpper) {
  const std::vector<std::pair<int, int>> table = {{0, 10}, {-3, 4}, {5, 6}, {-20, -17}};
  Random random;
  for (const auto& [a, b] : table) {
    int low = INT_MAX;
    int high = INT_MIN;
    // With at most 10 values in a range, 2000 draws practically cannot miss either end.
    for (int i = 0; i < 2000; ++i) {
      const int drawn = random.range(a, b);
      low = std::min(low, drawn);
      high = std::max(high, drawn);
    }
    EXPECT_EQ(low, a) << a << ".." << b;
    EXPECT_EQ(high, b - 1) << a << ".." << b;
  }
}

TEST(RandomInt, EmptyRangeReturnsTheLowerBound) {
  Random random;
  EXPECT_EQ(random.range(3, 3), 3);
  // Reversed int bounds count as empty and give back the first argument, 5, not the smaller one;
  // reversed float bounds do span a range.
  EXPECT_EQ(random.range(5, 2), 5);
}

TEST(RandomInt, FullIntRangeStaysInBounds) {
  Random random;
  int negatives = 0;
  for (int i = 0; i < 1000; ++i) {
    // The span is 2^32 - 1, too wide for an int, so a plain b - a would overflow. About half of
    // the values are negative.
    const int drawn = random.range(INT_MIN, INT_MAX);
    EXPECT_LT(drawn, INT_MAX);
    negatives += drawn < 0;
  }
  EXPECT_NEAR(negatives, 500, 60);
}

TEST(RandomInt, SmallRangesAreEvenlySpread) {
  Random random;
  std::map<int, int> counts;
  for (int i = 0; i < 70000; ++i) ++counts[random.range(0, 7)];
  ASSERT_EQ(counts.size(), 7u);
  for (const auto& [drawn, count] : counts) EXPECT_NEAR(count, 10000, 400) << drawn;
}

TEST(RandomInt, WideRangesAreNotSkewedLow) {
  // A span of 3 * 2^30 taken modulo from 32 bits would land in the lowest third half the time.
  const int a = INT_MIN;
  const int b = 1 << 30;  // INT_MIN + 3 * 2^30
  Random random;
  int lowThird = 0;
  // Of the four blocks of 2^30 in 32 bits, a modulo folds the fourth onto the first: about 15000
  // low draws instead of the even 10000.
  for (int i = 0; i < 30000; ++i) lowThird += random.range(a, b) < a + (1 << 30);
  EXPECT_NEAR(lowThird, 10000, 400);
}

TEST(RandomFloat, BothEndsCanBeDrawn) {
  EXPECT_EQ(Random(kSeedFirstValueOne).value(), 1.0f);
  EXPECT_EQ(Random(kSeedFirstValueZero).value(), 0.0f);
  EXPECT_EQ(Random(kSeedFirstValueOne).range(2.0f, 5.0f), 5.0f);
  EXPECT_EQ(Random(kSeedFirstValueZero).range(2.0f, 5.0f), 2.0f);
  // Neither bound is exact in binary, so this asks for the end itself and not a value one rounding
  // step away.
  EXPECT_EQ(Random(kSeedFirstValueOne).range(0.1f, 0.7f), 0.7f);
}

TEST(RandomFloat, StaysInBoundsInEitherOrder) {
  Random random;
  double sum = 0;
  for (int i = 0; i < 10000; ++i) {
    const float unit = random.value();
    ASSERT_GE(unit, 0.0f);
    ASSERT_LE(unit, 1.0f);
    sum += unit;
    const float forward = random.range(-2.0f, 3.0f);
    ASSERT_GE(forward, -2.0f);
    ASSERT_LE(forward, 3.0f);
    const float reversed = random.range(3.0f, -2.0f);
    ASSERT_GE(reversed, -2.0f);
    ASSERT_LE(reversed, 3.0f);
  }
  EXPECT_NEAR(sum / 10000, 0.5, 0.01);
  EXPECT_EQ(random.range(4.0f, 4.0f), 4.0f);
}

// What many draws of a point in the unit ball (or disc) add up to.
struct UnitPointSpread {
  int outside = 0;        // points farther than 1 from the centre, or not a number
  float meanLength = 0;   // length of the mean point: near 0 when no side is favoured
  float longest = 0;      // the farthest a point lies from the centre
  double innerHalf = 0;   // the share of points closer than 0.5 to the centre
};

template <class Draw>
UnitPointSpread spreadOf(Draw draw, int count = 20000) {
  UnitPointSpread spread;
  decltype(draw()) sum(0);
  int innerHalf = 0;
  for (int i = 0; i < count; ++i) {
    const auto p = draw();
    // Written as a negation so that a NaN length, which fails every comparison, counts as outside
    // too.
    spread.outside += !(glm::length(p) <= 1.0f);
    sum += p;
    spread.longest = std::max(spread.longest, glm::length(p));
    innerHalf += glm::length(p) < 0.5f;
  }
  spread.meanLength = glm::length(sum / float(count));
  spread.innerHalf = innerHalf / double(count);
  return spread;
}

TEST(RandomPoints, InsideUnitSphereIsUniformInVolume) {
  Random random;
  const UnitPointSpread spread = spreadOf([&] { return random.insideUnitSphere(); });
  EXPECT_EQ(spread.outside, 0);
  EXPECT_LT(spread.meanLength, 0.02f);
  EXPECT_GT(spread.longest, 0.99f);
  // Volume grows with the cube of the radius: 0.5^3 = 1/8. A radius drawn evenly from 0 to 1 would
  // put half of the points in here.
  EXPECT_NEAR(spread.innerHalf, 1.0 / 8.0, 0.01) << "radius 0.5 holds an eighth of the volume";
}

TEST(RandomPoints, InsideUnitCircleIsUniformInArea) {
  Random random;
  const UnitPointSpread spread = spreadOf([&] { return random.insideUnitCircle(); });
  EXPECT_EQ(spread.outside, 0);
  EXPECT_LT(spread.meanLength, 0.02f);
  EXPECT_GT(spread.longest, 0.99f);
  EXPECT_NEAR(spread.innerHalf, 1.0 / 4.0, 0.015) << "radius 0.5 holds a quarter of the area";
}

}  // namespace
}  // namespace engine
