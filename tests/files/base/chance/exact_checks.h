// What the chance tests check values with: C(n, k) exactly for their small
// sizes, and a value within a relative tolerance of the exact one.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace prognoz::tests {

// C(n, k) exactly, for the small sizes of these tests.
inline std::uint64_t Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  std::uint64_t value = 1;
  for (int i = 1; i <= k; ++i)
    value = value * static_cast<std::uint64_t>(n - k + i) /
            static_cast<std::uint64_t>(i);
  return value;
}

inline void ExpectRelativelyNear(double actual, double expected,
                                 double tolerance) {
  EXPECT_LE(std::fabs(actual - expected), tolerance * std::fabs(expected))
      << actual << " against " << expected;
}

}  // namespace prognoz::tests
