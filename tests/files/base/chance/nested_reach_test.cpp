// The nested rare classes' tail against every sequence of a few draws.
#include "files/base/chance/nested_reach.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace prognoz {
namespace {

// P(Z_i >= thresholds[i] for some i), over every sequence of `draws`
// draws, each reaching classes 1..j and no more with chance q_j - q_{j+1}.
double EnumeratedTail(int draws, const std::vector<double>& chances,
                      const std::vector<std::int64_t>& thresholds) {
  const std::size_t classes = chances.size();
  std::vector<double> exactly(classes + 1);  // the chance of reaching j
  for (std::size_t j = 0; j <= classes; ++j) {
    const double reach = j == 0 ? 1 : chances[j - 1];
    const double next = j == classes ? 0 : chances[j];
    exactly[j] = reach - next;
  }
  double tail = 0;
  std::vector<std::size_t> reached(static_cast<std::size_t>(draws), 0);
  while (true) {
    double chance = 1;
    std::vector<std::int64_t> counts(classes, 0);
    for (const std::size_t j : reached) {
      chance *= exactly[j];
      for (std::size_t i = 0; i < j; ++i) ++counts[i];
    }
    bool any = false;
    for (std::size_t i = 0; i < classes; ++i)
      any = any || counts[i] >= thresholds[i];
    if (any) tail += chance;
    // The next sequence, as a number in base classes + 1.
    std::size_t d = 0;
    while (d < reached.size() && reached[d] == classes) reached[d++] = 0;
    if (d == reached.size()) break;
    ++reached[d];
  }
  return tail;
}

TEST(NestedReach, EveryThresholdAgainstEverySequenceOfSixDraws) {
  const std::vector<double> chances = {0.3, 0.1, 0.02};
  const std::vector<std::vector<std::int64_t>> thresholds = {
      {1, 1, 1}, {3, 2, 1}, {2, 7, 7},
      {7, 7, 1}, {4, 1, 3}, {0, 5, 5},  // a threshold of 0 is always reached
      {7, 7, 7},                        // none can be: above the draws
  };
  for (const std::vector<std::int64_t>& t : thresholds) {
    SCOPED_TRACE(::testing::PrintToString(t));
    const double exact = EnumeratedTail(6, chances, t);
    EXPECT_NEAR(NestedReachTail(6, chances, t), exact, 1e-15 + 1e-13 * exact);
  }
}

TEST(NestedReach, FarTailsKeepTheirDigitsAndUnreachableClassesAddNothing) {
  // 3000 draws, the jackpot at 2e-4 a draw three times or more: about
  // C(3000, 3) q^3 = 3.6e-2... and at 1e-9 a draw: 4.5e-18.
  const double rare = NestedReachTail(3000, std::vector<double>{1e-9},
                                      std::vector<std::int64_t>{3});
  EXPECT_NEAR(rare / (4.4955e9 * 1e-27), 1, 1e-3);
  EXPECT_EQ(NestedReachTail(5, std::vector<double>{0.1, 0},
                            std::vector<std::int64_t>{6, 1}),
            0);
  EXPECT_EQ(
      NestedReachTail(5, std::vector<double>{}, std::vector<std::int64_t>{}),
      0);
}

}  // namespace
}  // namespace prognoz
