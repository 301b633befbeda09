// q_h, the chance that a draw reaches class h with some combination,
// against every draw of small lotteries.
#include "files/base/chance/reach_chance.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "files/base/chance/chance_model.h"

namespace prognoz {
namespace {

using Forecast = std::vector<std::vector<std::int32_t>>;

// The share of the K-subsets of 1..N (N <= 24) in which some combination
// has `hits` or more of its numbers.
double EnumeratedReach(int k, int n, const Forecast& forecast, int hits) {
  std::int64_t draws = 0;
  std::int64_t reached = 0;
  for (std::uint32_t set = 0; set < (1u << n); ++set) {
    if (std::popcount(set) != k) continue;
    ++draws;
    for (const auto& combination : forecast) {
      int held = 0;
      for (const std::int32_t number : combination)
        held += static_cast<int>((set >> (number - 1)) & 1u);
      if (held >= hits) {
        ++reached;
        break;
      }
    }
  }
  return static_cast<double>(reached) / static_cast<double>(draws);
}

struct ReachCase {
  const char* what;
  int k, n;
  Forecast forecast;
};

TEST(ReachChance, EveryClassAgainstEveryDraw) {
  const ReachCase cases[] = {
      {"3 of 9, overlapping combinations",
       3,
       9,
       {{1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {1, 5, 9}, {7, 8, 9}}},
      {"6 of 16, combinations of 3 (a draw holds some whole)",
       6,
       16,
       {{1, 2, 3}, {2, 3, 4}, {5, 9, 13}, {1, 14, 16}, {7, 8, 16}}},
      {"5 of 18, combinations of 5 that share four numbers",
       5,
       18,
       {{1, 2, 3, 4, 5},
        {1, 2, 3, 4, 6},
        {1, 2, 3, 4, 7},
        {10, 11, 12, 13, 14}}},
      {"4 of 12, one combination given three times",
       4,
       12,
       {{2, 5, 7, 11}, {11, 7, 5, 2}, {2, 5, 7, 11}}},
  };
  for (const ReachCase& c : cases) {
    const int size = static_cast<int>(c.forecast.front().size());
    const std::vector<double> atLeast =
        AtLeastProbabilities(HitClassProbabilities({c.k, c.n, size, 1, 1}));
    const ReachCounter reach(c.k, c.n, c.forecast);
    for (int h = 1; h < static_cast<int>(atLeast.size()); ++h) {
      SCOPED_TRACE(::testing::Message() << c.what << ", " << h << " hits");
      const ReachChance chance =
          reach.Chance(h, atLeast[static_cast<std::size_t>(h)]);
      EXPECT_EQ(chance.method, ReachMethod::Exact);
      const double exact = EnumeratedReach(c.k, c.n, c.forecast, h);
      EXPECT_NEAR(chance.perDraw, exact, 1e-14 * exact);
    }
  }
}

TEST(ReachChance, LotteriesPast64NumbersAreCountedToo) {
  // 3 of 70 and 5 of 90: a draw is not a 64-bit set; its numbers are
  // packed instead. Two combinations sharing two numbers: a draw within
  // reach of both at 2 hits holds those two and any third number, or 2 of
  // one and 2 of the other, so q_2 = (2 * (3 * 67 + 1) - 1) / C(70, 3).
  const Forecast forecast = {{1, 2, 3}, {1, 2, 6}, {3, 2, 1}};
  const ReachCounter reach(3, 70, forecast);
  const ReachChance two = reach.Chance(2, 202 / 54740.0);
  EXPECT_EQ(two.method, ReachMethod::Exact);
  // Within reach of both: {1 2 x} for any x (68), and {1 3 6}, {2 3 6}.
  EXPECT_NEAR(two.perDraw * 54740, 2 * 202 - 68 - 2, 1e-9);
  // The whole combination: no two fit in one draw, so exactly their count
  // over C(70, 3).
  const ReachChance three = reach.Chance(3, 1 / 54740.0);
  EXPECT_EQ(three.method, ReachMethod::Exact);
  EXPECT_NEAR(three.perDraw, 2 / 54740.0, 1e-18);
}

TEST(ReachChance, ACountIsSparedWhereApartCombinationsAlreadyPassTheBound) {
  // Six disjoint combinations of 5 of 30: no draw has 4 hits with two of
  // them, so three of them alone give q_4 >= 3 * 126 / 142506, past
  // 0.002: the union bound comes back uncounted. Without a bound to pass,
  // the count: the same figure, exact.
  const Forecast forecast = {{1, 2, 3, 4, 5},      {6, 7, 8, 9, 10},
                             {11, 12, 13, 14, 15}, {16, 17, 18, 19, 20},
                             {21, 22, 23, 24, 25}, {26, 27, 28, 29, 30}};
  const ReachCounter reach(5, 30, forecast);
  const double pair = 126 / 142506.0;
  const ReachChance spared = reach.Chance(4, pair, 0.002);
  EXPECT_EQ(spared.method, ReachMethod::UnionBound);
  EXPECT_DOUBLE_EQ(spared.perDraw, 6 * pair);
  const ReachChance counted = reach.Chance(4, pair);
  EXPECT_EQ(counted.method, ReachMethod::Exact);
  EXPECT_NEAR(counted.perDraw, 6 * pair, 1e-15);
  // Below the bound it is counted whatever the bound.
  EXPECT_EQ(reach.Chance(4, pair, 0.01).method, ReachMethod::Exact);
}

TEST(ReachChance, BeyondCountingTheUnionBoundOverDistinctCombinations) {
  // 10 of 80 and two combinations of 5 sharing four numbers: a draw of 10
  // numbers past 64 has no key of 64 bits, and the draws within reach of
  // 4 hits are far too many to list anyway.
  const Forecast forecast = {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {5, 4, 3, 2, 1}};
  const ReachCounter reach(10, 80, forecast);
  const ReachChance four = reach.Chance(4, 0.0035);
  EXPECT_EQ(four.method, ReachMethod::UnionBound);
  EXPECT_DOUBLE_EQ(four.perDraw, 2 * 0.0035);
}

}  // namespace
}  // namespace prognoz
