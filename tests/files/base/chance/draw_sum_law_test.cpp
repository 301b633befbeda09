// The law of one draw's weighted sum against every draw of small
// lotteries, counted one by one.
#include "files/base/chance/draw_sum_law.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <map>
#include <vector>

namespace prognoz {
namespace {

// The ways each sum arises, over every K-subset of 1..N as a bit set.
std::map<std::int64_t, std::int64_t> EnumeratedWays(
    int k, const std::vector<std::int64_t>& weights) {
  std::map<std::int64_t, std::int64_t> ways;
  const auto n = static_cast<unsigned>(weights.size());
  // Walks all 2^n bit sets, so n must stay below 32 for the shift; the largest case here, 12
  // numbers, takes 4096 steps.
  for (std::uint32_t set = 0; set < (1u << n); ++set) {
    if (std::popcount(set) != k) continue;
    std::int64_t sum = 0;
    for (unsigned j = 0; j < n; ++j)
      if (((set >> j) & 1u) != 0) sum += weights[j];
    ++ways[sum];
  }
  return ways;
}

// The holders of each number of 1..n for a forecast.
std::vector<std::int64_t> Holders(
    int n, const std::vector<std::vector<int>>& combinations) {
  // The counts start at zero, and a combination given twice adds to its numbers twice.
  std::vector<std::int64_t> holders(static_cast<std::size_t>(n));
  for (const auto& combination : combinations)
    for (const int number : combination)
      ++holders[static_cast<std::size_t>(number - 1)];
  return holders;
}

// The size of `weights` is N, and k may not exceed it, or no draw exists and the map of ways is
// empty.
struct LawCase {
  const char* what;
  int k;
  std::vector<std::int64_t> weights;
};

void ExpectTheCountOfEveryDraw(const LawCase& c) {
  SCOPED_TRACE(c.what);
  const std::map<std::int64_t, std::int64_t> ways =
      EnumeratedWays(c.k, c.weights);
  // Each draw has one sum, so the counts add up to C(N, k): 84 for 3 of 9.
  std::int64_t draws = 0;
  for (const auto& [sum, count] : ways) draws += count;
  const LatticeLaw law = DrawSumLaw(c.k, c.weights);
  // The map is ordered by sum, so its ends are the least and greatest: -4 and 7 for the signed
  // weights.
  EXPECT_EQ(law.first, ways.begin()->first);
  EXPECT_EQ(law.Last(), ways.rbegin()->first);
  // Steps through every integer, so sums no draw gives are checked too: 1, 3 and 4 in the "1 of 6"
  // case, whose sums are 0, 2, 5 and 9.
  for (std::int64_t s = law.first; s <= law.Last(); ++s) {
    const auto found = ways.find(s);
    const double exact =
        found == ways.end()
            ? 0
            : static_cast<double>(found->second) / static_cast<double>(draws);
    // The tolerance is relative, about two double epsilons; where the exact value is 0 only 1e-300
    // is left.
    EXPECT_NEAR(law.p[static_cast<std::size_t>(s - law.first)], exact,
                4e-16 * exact + 1e-300)
        << "sum " << s;
  }
}

TEST(DrawSumLaw, EveryProbabilityIsTheCountOfItsDraws) {
  const LawCase cases[] = {
      {"3 of 9, overlapping combinations", 3,
       Holders(9, {{1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {1, 5, 9}, {7, 8, 9}})},
      {"3 of 9, one combination twice", 3, Holders(9, {{1, 4, 7}, {1, 4, 7}})},
      {"5 of 12, weights with gaps", 5, {0, 0, 3, 3, 3, 7, 1, 0, 12, 3, 7, 2}},
      {"4 of 10, signed weights (one forecast less another)",
       4,
       {1, -1, 0, 2, -2, 0, 1, -1, 3, 0}},
      {"1 of 6", 1, {5, 0, 5, 2, 2, 9}},
      {"6 of 6: one draw", 6, {1, 2, 3, 4, 5, 6}},
      {"4 of 8, every weight 0", 4, std::vector<std::int64_t>(8, 0)},
  };
  for (const LawCase& c : cases) ExpectTheCountOfEveryDraw(c);
}

TEST(DrawSumLaw, SixOfFortyNineKeepsTheDigitsOfItsRarestSum) {
  // One combination: the sum is its hits, and 6 hits is 1 draw in
  // 13983816.
  std::vector<std::int64_t> weights(49, 0);
  for (int j = 0; j < 6; ++j) weights[static_cast<std::size_t>(j)] = 1;
  const LatticeLaw law = DrawSumLaw(6, weights);
  // Sums run from 0 to 6; stopping here on another size keeps the indexing below in range.
  ASSERT_EQ(law.p.size(), 7u);
  // Scaling to a count of draws makes this a relative check; an absolute one on so small a
  // probability would pass even for 0.
  EXPECT_NEAR(law.p[6] * 13983816, 1, 1e-14);
  // C(6, 5) * 43 = 258 draws have exactly 5 hits.
  EXPECT_NEAR(law.p[5] * 13983816, 258, 1e-12);
}

}  // namespace
}  // namespace prognoz
