// The tails of a total over D draws against the D-fold convolution of the
// per-draw counts in integers.
#include "files/base/chance/sum_of_draws.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "files/base/chance/big_count.h"
#include "files/base/chance/draw_sum_law.h"
#include "files/base/chance/exact_checks.h"

namespace prognoz {
namespace {

using tests::ExpectRelativelyNear;

// 3 of 9 and the combinations {1 2 3}, {2 3 4}, {3 4 5}, {7 8 9}: number j
// is held by weights[j-1] of them, and a draw's matches run 0..7.
const std::vector<std::int64_t> Weights = {1, 2, 3, 2, 1, 0, 1, 1, 1};

// The ways of each total 0..7 among the 84 draws.
std::vector<std::uint32_t> WaysOfOneDraw() {
  std::vector<std::uint32_t> ways(8);
  for (std::uint32_t set = 0; set < 512; ++set) {
    if (std::popcount(set) != 3) continue;
    std::int64_t sum = 0;
    for (unsigned j = 0; j < 9; ++j)
      if (((set >> j) & 1u) != 0) sum += Weights[j];
    ++ways[static_cast<std::size_t>(sum)];
  }
  return ways;
}

// P(T >= t) for t = 0 .. 7 D + 1, exactly.
std::vector<double> ExactTails(int draws) {
  return tests::TailsOfWays(tests::ConvolvedWays(WaysOfOneDraw(), draws));
}

// The same for 200 draws, counted once.
const std::vector<double>& ExactTailsOf200() {
  static const std::vector<double> tails = ExactTails(200);
  return tails;
}

// Every tail of `draws` draws against the integers; whether one of them
// lies between 10^-300 and 10^-40.
bool ExpectEveryTailExact(const LatticeLaw& perDraw, int draws) {
  SCOPED_TRACE(::testing::Message() << draws << " draws");
  const std::vector<double> tails =
      draws == 200 ? ExactTailsOf200() : ExactTails(draws);
  const SumOfDraws total(perDraw, draws);
  bool farTailSeen = false;
  for (std::size_t t = 0; t < tails.size(); ++t) {
    const TailValue tail = total.UpperTail(static_cast<std::int64_t>(t));
    EXPECT_EQ(tail.method, TailMethod::Exact);
    if (tails[t] < 1e-300) {
      EXPECT_LE(tail.p, 1e-300) << "t = " << t;
      continue;
    }
    farTailSeen = farTailSeen || tails[t] < 1e-40;
    ExpectRelativelyNear(tail.p, tails[t], 1e-9);
  }
  EXPECT_EQ(total.UpperTail(-1).p, 1);
  return farTailSeen;
}

TEST(SumOfDraws, EveryTailIsTheIntegerConvolutionsForOneFiveAnd200Draws) {
  const LatticeLaw perDraw = DrawSumLaw(3, Weights);
  // No three numbers hold less than 0 + 1 + 1.
  ASSERT_EQ(perDraw.first, 2);
  ASSERT_EQ(perDraw.Last(), 7);
  EXPECT_FALSE(ExpectEveryTailExact(perDraw, 1));
  EXPECT_FALSE(ExpectEveryTailExact(perDraw, 5));
  EXPECT_TRUE(ExpectEveryTailExact(perDraw, 200));
}

// P(T <= q) >= level > P(T <= q - 1), q the law's point at the level.
void ExpectThePoint(const SumOfDraws& total, const std::vector<double>& tails,
                    double level) {
  const std::int64_t q = total.Quantile(level);
  EXPECT_GE(1 - tails[static_cast<std::size_t>(q + 1)], level) << level;
  EXPECT_LT(1 - tails[static_cast<std::size_t>(q)], level) << level;
}

// The attained tail is the tail at some t, and the tail one step lower
// exceeds alpha.
void ExpectTheAttainedTail(const SumOfDraws& total,
                           const std::vector<double>& tails, double alpha) {
  const TailBound attained = total.AttainedTail(alpha);
  EXPECT_FALSE(attained.bound);
  EXPECT_LE(attained.p, alpha);
  std::size_t t = 0;
  while (tails[t] > alpha) ++t;
  ExpectRelativelyNear(attained.p, tails[t], 1e-9);
}

TEST(SumOfDraws, QuantilesAndTheAttainedTailComeFromTheExactLaw) {
  constexpr int Draws = 200;
  const std::vector<double>& tails = ExactTailsOf200();
  const SumOfDraws total(DrawSumLaw(3, Weights), Draws);
  ASSERT_EQ(total.CentralMethod(), TailMethod::Exact);
  EXPECT_NEAR(total.Mean(), Draws * 12.0 / 3, 1e-9);
  for (const double level : {0.025, 0.05, 0.5, 0.95, 0.975})
    ExpectThePoint(total, tails, level);
  for (const double alpha : {0.3, 0.01, 1e-6})
    ExpectTheAttainedTail(total, tails, alpha);
}

TEST(SumOfDraws, TheSaddlepointIsWithinAPermilleOfTheExactTailAt200Draws) {
  // Forced by an exact budget of 0: tails from the mean to about 10^-150,
  // against the integers. It came within 0.031 % of them.
  const std::vector<double>& tails = ExactTailsOf200();
  const SumOfDraws total(DrawSumLaw(3, Weights), 200, 0);
  EXPECT_EQ(total.CentralMethod(), TailMethod::Saddlepoint);
  for (std::size_t t = 760; t <= 1300; t += 10) {
    const TailValue tail = total.UpperTail(static_cast<std::int64_t>(t));
    EXPECT_EQ(tail.method, TailMethod::Saddlepoint);
    ExpectRelativelyNear(tail.p, tails[t], 1e-3);
  }
}

TEST(SumOfDraws, ALawOnEvenValuesIsReducedToItsSteps) {
  // Every weight even: a draw's sum is even, and so is every total.
  const std::vector<std::int64_t> weights = {2, 4, 6, 4, 2, 0, 2, 2, 2};
  const LatticeLaw perDraw = DrawSumLaw(3, weights);
  const SumOfDraws doubled(perDraw, 5);
  const SumOfDraws plain(DrawSumLaw(3, Weights), 5);
  for (std::int64_t t = 0; t <= 36; ++t) {
    // T >= 2s - 1 and T >= 2s are the same event.
    EXPECT_DOUBLE_EQ(doubled.UpperTail(2 * t).p, plain.UpperTail(t).p);
    EXPECT_DOUBLE_EQ(doubled.UpperTail(2 * t - 1).p, plain.UpperTail(t).p);
  }
  EXPECT_NEAR(doubled.Variance(), 4 * plain.Variance(), 1e-9);
}

void ExpectFixedAt(const SumOfDraws& total, std::int64_t value) {
  EXPECT_EQ(total.UpperTail(value).p, 1);
  EXPECT_EQ(total.UpperTail(value + 1).p, 0);
  EXPECT_EQ(total.Variance(), 0);
  EXPECT_EQ(total.Quantile(0.5), value);
  EXPECT_EQ(total.AttainedTail(0.05).p, 0);
}

TEST(SumOfDraws, AFixedTotalHasTailsOfOneAndZero) {
  // No draws, or a law of one value.
  ExpectFixedAt(SumOfDraws(DrawSumLaw(3, Weights), 0), 0);
  ExpectFixedAt(SumOfDraws(LatticeLaw{12, {1.0}}, 4), 48);
}

}  // namespace
}  // namespace prognoz
