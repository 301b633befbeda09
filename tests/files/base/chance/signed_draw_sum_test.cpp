// The two-sided tail of a sum of signed weights over the draws against the
// integer convolution of the ways of one draw, and the cumulants found
// without the law against those read off it.
#include "files/base/chance/signed_draw_sum.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "files/base/chance/big_count.h"
#include "files/base/chance/draw_sum_law.h"
#include "files/base/chance/subset_sum_cumulants.h"

namespace prognoz {
namespace {

// 3 of 9, weights of both signs and a common factor of 2 in their
// differences, as a difference of two forecasts gives them.
const std::vector<std::int64_t> Weights = {7, -3, 1, 11, -7, 3, 1, 5, -1};
constexpr std::int64_t Least = -7 - 3 - 1;  // the three smallest
constexpr std::int64_t Greatest = 11 + 7 + 5;

// The ways of each sum Least..Greatest among the 84 draws, in steps of 1.
std::vector<std::uint32_t> WaysOfOneDraw() {
  std::vector<std::uint32_t> ways(Greatest - Least + 1);
  for (std::uint32_t set = 0; set < 512; ++set) {
    if (std::popcount(set) != 3) continue;
    std::int64_t sum = 0;
    for (unsigned j = 0; j < 9; ++j)
      if (((set >> j) & 1u) != 0) sum += Weights[j];
    ++ways[static_cast<std::size_t>(sum - Least)];
  }
  return ways;
}

// min(1, 2 min(P(S >= s), P(S <= s))) for every s from D * Least, counted
// in integers; 0 for a sum no draws give.
std::vector<double> TwoSidedByCounting(int draws) {
  const std::vector<tests::BigCount> ways =
      tests::ConvolvedWays(WaysOfOneDraw(), draws);
  const std::vector<double> upper = tests::TailsOfWays(ways);
  std::vector<tests::BigCount> reversed(ways.rbegin(), ways.rend());
  const std::vector<double> lower = tests::TailsOfWays(reversed);
  std::vector<double> p(ways.size());
  for (std::size_t s = 0; s < ways.size(); ++s) {
    if (upper[s] == upper[s + 1]) continue;  // no way gives s
    p[s] = std::min(1.0, 2 * std::min(upper[s], lower[ways.size() - 1 - s]));
  }
  return p;
}

// Every two-sided tail of `draws` draws, exact, against the count.
void ExpectEveryTwoSidedTailExact(int draws) {
  SCOPED_TRACE(::testing::Message() << draws << " draws");
  const std::vector<double> expected = TwoSidedByCounting(draws);
  int seen = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (expected[i] == 0) continue;
    const std::int64_t s = draws * Least + static_cast<std::int64_t>(i);
    const TwoSidedTail tail = TwoSidedDrawSumTail(3, Weights, draws, s, 1e12);
    EXPECT_EQ(tail.method, TailMethod::Exact) << "s = " << s;
    EXPECT_NEAR(tail.p, expected[i], 1e-9 * expected[i]) << "s = " << s;
    ++seen;
  }
  EXPECT_GT(seen, 3 * draws);
}

TEST(SignedDrawSum, TwoSidedTailIsTheIntegerCountForOneFourAnd40Draws) {
  for (const int draws : {1, 4, 40}) ExpectEveryTwoSidedTailExact(draws);
}

TEST(SignedDrawSum, SaddlepointWithoutTheLawIsNearTheCountFor40Draws) {
  const std::vector<double> expected = TwoSidedByCounting(40);
  double worst = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (expected[i] < 1e-30) continue;
    const std::int64_t s = 40 * Least + static_cast<std::int64_t>(i);
    // No budget at all: neither the law of one draw nor a convolution.
    const TwoSidedTail tail = TwoSidedDrawSumTail(3, Weights, 40, s, 0);
    if (expected[i] < 1) {
      EXPECT_EQ(tail.method, TailMethod::Saddlepoint);
    }
    worst = std::max(worst, std::fabs(tail.p - expected[i]) / expected[i]);
  }
  EXPECT_LT(worst, 0.005);
}

TEST(SignedDrawSum, ASumChanceFixesHasP1) {
  const std::vector<std::int64_t> equal(9, -4);
  EXPECT_EQ(TwoSidedDrawSumTail(3, equal, 10, -120, 1e12).p, 1);
  EXPECT_EQ(TwoSidedDrawSumTail(9, Weights, 10, 170, 1e12).p, 1);
  EXPECT_EQ(TwoSidedDrawSumTail(3, Weights, 0, 0, 1e12).p, 1);
  // Every draw at its greatest: the tail is exact either way.
  const double top = std::pow(1.0 / 84, 5);
  for (const double work : {1e12, 0.0}) {
    const TwoSidedTail tail =
        TwoSidedDrawSumTail(3, Weights, 5, 5 * Greatest, work);
    EXPECT_EQ(tail.method, TailMethod::Exact);
    EXPECT_NEAR(tail.p, 2 * top, 1e-12 * top);
  }
}

void ExpectTheSameCumulants(const PerDrawCumulants& actual,
                            const PerDrawCumulants& expected, double theta) {
  SCOPED_TRACE(::testing::Message() << "theta " << theta);
  const Cumulants a = actual.At(theta);
  const Cumulants b = expected.At(theta);
  EXPECT_NEAR(a.k, b.k, 1e-11 * std::max(1.0, std::fabs(b.k)));
  EXPECT_NEAR(a.k1, b.k1, 1e-11 * std::max(1.0, std::fabs(b.k1)));
  EXPECT_NEAR(a.k2, b.k2, 1e-9 * std::max(1e-3, b.k2));
}

TEST(SubsetSumCumulants, AreThoseOfTheLawOfOneDraw) {
  const std::vector<std::int64_t> weights = {0, 1, 3, 3, 7, 2, 0, 5};
  const LatticeLaw law = DrawSumLaw(3, weights);
  const DrawCumulants fromLaw(law);
  const SubsetSumCumulants fromWeights(3, weights);
  EXPECT_EQ(fromWeights.Least(), law.first);
  EXPECT_EQ(fromWeights.Greatest(), law.Last());
  EXPECT_NEAR(fromWeights.GreatestChance(), law.p.back(), 1e-15);
  EXPECT_NEAR(fromWeights.Mean(), fromLaw.Mean(), 1e-12);
  EXPECT_NEAR(fromWeights.Variance(), fromLaw.Variance(), 1e-12);
  for (const double theta : {-40.0, -2.0, -0.3, 0.0, 1e-4, 0.5, 3.0, 40.0})
    ExpectTheSameCumulants(fromWeights, fromLaw, theta);
}

}  // namespace
}  // namespace prognoz
