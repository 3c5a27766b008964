#pragma once
// Test helper: comparing glm vectors within a tolerance, for EXPECT_TRUE / ASSERT_TRUE.

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtx/string_cast.hpp>
#include <sstream>
#include <type_traits>

namespace testing_support {

/// Whether `actual` lies within `tolerance` (straight-line distance, in the vectors' units) of
/// `expected`; the failure names both. Used as `EXPECT_TRUE(near(a, {1, 2, 3})) << "what"`.
template <glm::length_t L, glm::qualifier Q>
::testing::AssertionResult near(const glm::vec<L, float, Q>& actual,
                                const std::type_identity_t<glm::vec<L, float, Q>>& expected,
                                float tolerance = 1e-4f) {
  const float distance = glm::distance(actual, expected);
  if (distance <= tolerance) return ::testing::AssertionSuccess();
  std::ostringstream why;  // default precision: "more than 0.0001", not every digit of the float
  why << glm::to_string(actual) << " is " << distance << " from " << glm::to_string(expected) << ", more than "
      << tolerance;
  return ::testing::AssertionFailure() << why.str();
}

}  // namespace testing_support
