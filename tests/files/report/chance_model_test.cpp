// The chance model against exact values and against every possible draw of
// small lotteries.
#include "files/report/chance_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

namespace prognoz {
namespace {

// C(n, k) exactly, for the small sizes of these tests.
std::uint64_t Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  std::uint64_t value = 1;
  for (int i = 1; i <= k; ++i)
    value = value * static_cast<std::uint64_t>(n - k + i) /
            static_cast<std::uint64_t>(i);
  return value;
}

void ExpectRelativelyNear(double actual, double expected, double tolerance) {
  EXPECT_LE(std::fabs(actual - expected), tolerance * std::fabs(expected))
      << actual << " against " << expected;
}

TEST(ChanceModel, SixOfFortyNineHasTheKnownOdds) {
  const std::vector<double> p = HitClassProbabilities({6, 49, 6, 1, 1});
  ASSERT_EQ(p.size(), 7u);
  ExpectRelativelyNear(p[6], 1.0 / 13983816, 1e-14);
  for (int h = 0; h <= 6; ++h)
    ExpectRelativelyNear(
        p[static_cast<std::size_t>(h)],
        static_cast<double>(Choose(6, h) * Choose(43, 6 - h)) / 13983816,
        1e-14);
}

TEST(ChanceModel, KenoWithTenComparedHasTheKnownOdds) {
  const std::vector<double> p = HitClassProbabilities({20, 80, 10, 1, 1});
  ASSERT_EQ(p.size(), 11u);
  // 1/P(10) = C(80, 20) / C(70, 10) = 151499090 / 17 = 8911711.176...
  ExpectRelativelyNear(1 / p[10], 151499090.0 / 17, 1e-14);
  EXPECT_NEAR(1 / p[10], 8911711.176470588, 1e-6);
}

struct Shape {
  int k, n, compared;
};

void ExpectHypergeometric(const Shape& shape) {
  SCOPED_TRACE(::testing::Message() << shape.k << " of " << shape.n << ", "
                                    << shape.compared << " compared");
  const std::vector<double> p =
      HitClassProbabilities({shape.k, shape.n, shape.compared, 1, 1});
  ASSERT_EQ(p.size(),
            static_cast<std::size_t>(std::min(shape.k, shape.compared)) + 1);
  double sum = 0;
  for (std::size_t h = 0; h < p.size(); ++h) {
    const auto hits = static_cast<int>(h);
    const double exact =
        static_cast<double>(Choose(shape.compared, hits) *
                            Choose(shape.n - shape.compared, shape.k - hits)) /
        static_cast<double>(Choose(shape.n, shape.k));
    EXPECT_NEAR(p[h], exact, 1e-15) << "h = " << h;
    sum += p[h];
  }
  EXPECT_NEAR(sum, 1, 1e-14);
}

TEST(ChanceModel, ProbabilitiesAreTheHypergeometricLawForEveryShape) {
  const Shape shapes[] = {
      {3, 8, 3}, {3, 8, 5},  // more compared numbers than drawn
      {5, 8, 6},             // no class below 3 is possible
      {4, 9, 0}, {1, 1, 1}, {2, 5, 5}, {7, 20, 10},
  };
  for (const Shape& shape : shapes) ExpectHypergeometric(shape);
}

// Every 3-subset of 1..8 as a bit set.
std::vector<unsigned> EveryDrawOfThreeOfEight() {
  std::vector<unsigned> draws;
  for (unsigned set = 0; set < 256; ++set)
    if (std::popcount(set) == 3) draws.push_back(set);
  return draws;
}

using Forecast = std::vector<std::vector<std::int32_t>>;

// Entry x-1: the combinations holding x.
std::vector<std::int64_t> HoldersOf(const Forecast& forecast) {
  std::vector<std::int64_t> holders(8);
  for (const auto& combination : forecast)
    for (const std::int32_t number : combination)
      ++holders[static_cast<std::size_t>(number - 1)];
  return holders;
}

// The mean and variance of the total hits of `forecast` in one draw, over
// every draw of 3 of 8.
MatchMoments EnumeratedMoments(const Forecast& forecast) {
  const std::vector<unsigned> draws = EveryDrawOfThreeOfEight();
  double sum = 0;
  double sumOfSquares = 0;
  for (const unsigned draw : draws) {
    int total = 0;
    for (const auto& combination : forecast)
      for (const std::int32_t number : combination)
        if (((draw >> (number - 1)) & 1u) != 0) ++total;
    sum += total;
    sumOfSquares += static_cast<double>(total) * total;
  }
  const auto count = static_cast<double>(draws.size());
  const double mean = sum / count;
  return {mean, sumOfSquares / count - mean * mean};
}

TEST(ChanceModel, MomentsMatchEveryDrawOfThreeOfEight) {
  ASSERT_EQ(EveryDrawOfThreeOfEight().size(), 56u);
  const Forecast forecasts[] = {
      {{1, 2, 3}},
      {{1, 2, 3}, {1, 2, 3}},             // the same combination twice
      {{1, 2, 3}, {4, 5, 6}, {6, 7, 8}},  // disjoint and overlapping
      {{1, 2, 3, 4, 5}, {2, 4}, {8}},     // sizes beside the draw's
      {{1, 2, 3, 4, 5, 6, 7, 8}},         // every number: T is fixed
  };
  constexpr std::int64_t CheckedDraws = 7;
  for (const Forecast& forecast : forecasts) {
    SCOPED_TRACE(::testing::PrintToString(forecast));
    // The moments hold for combinations of any sizes; NC * M' only enters
    // E[T], so the shape gives it as the total of the sizes.
    std::int64_t held = 0;
    for (const auto& combination : forecast)
      held += static_cast<std::int64_t>(combination.size());
    const MatchMoments moments =
        TotalMatchMoments({3, 8, 1, held, CheckedDraws}, HoldersOf(forecast));
    const MatchMoments perDraw = EnumeratedMoments(forecast);
    EXPECT_NEAR(moments.expected, CheckedDraws * perDraw.expected, 1e-12);
    EXPECT_NEAR(moments.variance, CheckedDraws * perDraw.variance, 1e-12);
  }
}

struct FixedCase {
  const char* what;
  ChanceShape shape;
  std::vector<std::int64_t> holders;
  std::int64_t observed;
};

void ExpectNoEvidence(const FixedCase& c) {
  SCOPED_TRACE(c.what);
  const MatchMoments moments = TotalMatchMoments(c.shape, c.holders);
  EXPECT_EQ(moments.variance, 0);
  EXPECT_NEAR(moments.expected, static_cast<double>(c.observed), 1e-12);
  const MatchTest test = TestTotalMatches(c.observed, moments);
  EXPECT_EQ(std::tuple(test.sd, test.z, test.p), std::tuple(0.0, 0.0, 1.0));
}

TEST(ChanceModel, FixedTotalGivesZeroAndOneNotNan) {
  const FixedCase cases[] = {
      {"every combination holds every number",
       {2, 5, 5, 3, 4},
       {3, 3, 3, 3, 3},
       24},
      {"no combinations", {6, 49, 6, 0, 10}, std::vector<std::int64_t>(49), 0},
      {"no draws", {3, 8, 3, 2, 0}, {1, 1, 2, 1, 1, 0, 0, 0}, 0},
      {"a one-number lottery", {1, 1, 1, 2, 3}, {2}, 6},
  };
  for (const FixedCase& c : cases) ExpectNoEvidence(c);
}

TEST(ChanceModel, PIsTheUpperTailOfTheStandardNormal) {
  struct Case {
    std::int64_t observed;
    double z;
    double p;
  };
  // Mean 100, variance 25: sd 5.
  const Case cases[] = {
      {100, 0, 0.5},
      {110, 2, 0.02275013194817922},
      {90, -2, 0.9772498680518208},
      {200, 20, 2.7536241186063314e-89},
      {-999900, -200000, 1},
  };
  for (const Case& c : cases) {
    const MatchTest test = TestTotalMatches(c.observed, {100, 25});
    EXPECT_EQ(test.expected, 100);
    EXPECT_EQ(test.sd, 5);
    EXPECT_DOUBLE_EQ(test.z, c.z);
    ExpectRelativelyNear(test.p, c.p, 1e-13);
  }
}

TEST(ChanceModel, FindRowFaultReportsTheFirstFault) {
  struct Case {
    std::vector<std::int32_t> numbers;
    RowFault::Kind kind;
    std::int32_t number;
  };
  const Case cases[] = {
      {{1, 2, 49}, RowFault::Kind::None, 0},
      {{}, RowFault::Kind::None, 0},
      {{3, 0, 5}, RowFault::Kind::Outside, 0},
      {{3, 50, 5}, RowFault::Kind::Outside, 50},
      {{-7}, RowFault::Kind::Outside, -7},
      {{3, 5, 3}, RowFault::Kind::Repeat, 3},
      {{3, 60, 3}, RowFault::Kind::Outside, 60},
      {{3, 3, 60}, RowFault::Kind::Repeat, 3},
  };
  for (const Case& c : cases) {
    const RowFault fault = FindRowFault(c.numbers, 49);
    EXPECT_EQ(fault.kind, c.kind) << ::testing::PrintToString(c.numbers);
    EXPECT_EQ(fault.number, c.number) << ::testing::PrintToString(c.numbers);
  }
}

}  // namespace
}  // namespace prognoz
