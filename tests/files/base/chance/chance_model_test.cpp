// The chance model against exact values and against every possible draw of
// small lotteries.
#include "files/base/chance/chance_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

#include "files/base/chance/binomial_law.h"
#include "files/base/chance/draw_sum_law.h"
#include "files/base/chance/exact_checks.h"
#include "files/base/chance/nested_reach.h"

namespace prognoz {
namespace {

using tests::Choose;
using tests::ExpectRelativelyNear;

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
  const SumOfDraws total(DrawSumLaw(c.shape.numbersPerDraw, c.holders),
                         c.shape.checkedDraws);
  const MatchTest test = TestTotalMatches(c.observed, moments, total);
  EXPECT_EQ(std::tuple(test.sd, test.z, test.p), std::tuple(0.0, 0.0, 1.0));
  EXPECT_EQ(std::tuple(test.chanceLow, test.chanceHigh),
            std::tuple(c.observed, c.observed));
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

TEST(ChanceModel, PIsTheExactTailAndZAFigure) {
  // One combination of 6 of 49 in one draw: T is its hits, P(T >= 3) =
  // 260624 / 13983816 (the normal law's 0.0014 at z 2.98 is thirteen
  // times too small), and T lies in 0..2 in 95 % of draws.
  std::vector<std::int64_t> holders(49, 0);
  for (std::size_t j = 0; j < 6; ++j) holders[j] = 1;
  const ChanceShape shape{6, 49, 6, 1, 1};
  const SumOfDraws total(DrawSumLaw(6, holders), 1);
  const MatchTest test =
      TestTotalMatches(3, TotalMatchMoments(shape, holders), total);
  ExpectRelativelyNear(test.expected, 36.0 / 49, 1e-14);
  ExpectRelativelyNear(test.p, 260624.0 / 13983816, 1e-12);
  EXPECT_EQ(test.method, TailMethod::Exact);
  EXPECT_NEAR(test.z, (3 - test.expected) / test.sd, 1e-14);
  EXPECT_LT(NormalUpperTail(test.z), test.p / 10);
  EXPECT_EQ(std::tuple(test.chanceLow, test.chanceHigh), std::tuple(0, 2));
}

TEST(ChanceModel, NormalTailKeepsItsDigitsFarOut) {
  struct Case {
    double z;
    double p;
  };
  const Case cases[] = {
      {0, 0.5},
      {2, 0.02275013194817922},
      {-2, 0.9772498680518208},
      {7.9, 1.3945171466592643e-15},  // by erfc
      {8.1, 2.7479593923982285e-16},  // by the continued fraction
      {20, 2.7536241186062337e-89},
      {37, 5.7255712225245768e-300},
  };
  for (const Case& c : cases)
    ExpectRelativelyNear(NormalUpperTail(c.z), c.p, 1e-12);
}

TEST(ChanceModel, AtLeastProbabilitiesSumTheClassesFromTheTop) {
  // 6 of 49: 13983816 draws in all, of which C(6, h) C(43, 6 - h) give a
  // combination h hits.
  const std::vector<double> atLeast =
      AtLeastProbabilities(HitClassProbabilities({6, 49, 6, 1, 1}));
  ASSERT_EQ(atLeast.size(), 7u);
  EXPECT_EQ(atLeast[0], 1);
  for (int h = 1; h <= 6; ++h) {
    std::uint64_t draws = 0;
    for (int j = h; j <= 6; ++j) draws += Choose(6, j) * Choose(43, 6 - j);
    ExpectRelativelyNear(atLeast[static_cast<std::size_t>(h)],
                         static_cast<double>(draws) / 13983816, 1e-14);
  }
  EXPECT_TRUE(AtLeastProbabilities({}).empty());
}

// Combinations of 6 of 49 that share at most three numbers two by two:
// {i, i + 7, i + 14, ...} wrapped within 1..49, for i = 1 ..
// `count`, and then shifted sets. Their draws of 5 or more hits never
// overlap, so q_5 is the union bound exactly.
std::vector<std::vector<std::int32_t>> SpreadCombinations(int count) {
  std::vector<std::vector<std::int32_t>> combinations;
  combinations.reserve(static_cast<std::size_t>(count));
  for (int c = 0; c < count; ++c) {
    std::vector<std::int32_t> numbers(6);
    for (int j = 0; j < 6; ++j)
      numbers[static_cast<std::size_t>(j)] = 1 + (c + j * (7 + c / 7)) % 49;
    combinations.push_back(numbers);
  }
  return combinations;
}

// 3000 combinations of 6 of 49 at random, from a fixed seed.
std::vector<std::vector<std::int32_t>> RandomCombinations() {
  std::vector<std::vector<std::int32_t>> combinations;
  std::uint64_t state = 649;
  while (combinations.size() < 3000) {
    std::vector<std::int32_t> numbers;
    while (numbers.size() < 6) {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      const auto x = static_cast<std::int32_t>((state >> 33) % 49) + 1;
      if (std::find(numbers.begin(), numbers.end(), x) == numbers.end())
        numbers.push_back(x);
    }
    combinations.push_back(numbers);
  }
  return combinations;
}

TEST(ChanceModel, OfThreeThousandCombinationsOnlyTheJackpotIsRare) {
  // q_5 is about 0.05; the jackpot's q is exactly the distinct
  // combinations over C(49, 6).
  const std::vector<double> atLeast =
      AtLeastProbabilities(HitClassProbabilities({6, 49, 6, 1, 1}));
  const std::vector<std::int64_t> reaching = {100, 80, 40, 9, 4, 3, 3};
  const std::vector<RareWinTest> jackpot =
      TestRareWins({6, 49, 6, 3000, 100}, atLeast, reaching,
                   ReachCounter(6, 49, RandomCombinations()));
  ASSERT_EQ(jackpot.size(), 1u);
  EXPECT_EQ(jackpot[0].hits, 6);
  EXPECT_EQ(jackpot[0].method, ReachMethod::Exact);
  EXPECT_LE(jackpot[0].perDraw * 13983816, 3000 + 1e-9);
}

TEST(ChanceModel, RareClassesAreThoseChanceGivesADrawAtMostOnceInAHundred) {
  const std::vector<double> atLeast =
      AtLeastProbabilities(HitClassProbabilities({6, 49, 6, 1, 1}));
  const std::vector<std::int64_t> reaching = {100, 80, 40, 9, 4, 3, 3};
  // 20 combinations: q_4 is about 20 * 13804 / 13983816 = 0.0197, over
  // the bound; q_5 = 20 * 259 / 13983816 and q_6 = 20 / 13983816.
  const auto spread = SpreadCombinations(20);
  const ReachCounter reach(6, 49, spread);
  const std::vector<RareWinTest> twenty =
      TestRareWins({6, 49, 6, 20, 100}, atLeast, reaching, reach);
  ASSERT_EQ(twenty.size(), 2u);
  EXPECT_EQ(std::tuple(twenty[0].hits, twenty[0].draws, twenty[1].hits,
                       twenty[1].draws),
            std::tuple(5, 3, 6, 3));
  for (const RareWinTest& test : twenty)
    EXPECT_EQ(test.method, ReachMethod::Exact);
  ExpectRelativelyNear(twenty[0].expected, 100 * 20 * 259 / 13983816.0, 1e-13);
  ExpectRelativelyNear(twenty[1].expected, 100 * 20 / 13983816.0, 1e-13);
  ExpectRelativelyNear(twenty[1].p, 4.730180535279987e-13, 1e-11);
  // The same combination 20 times is one combination: q_4 = 13804 /
  // 13983816, so class 4 is rare too.
  const std::vector<std::vector<std::int32_t>> copies(20, spread[0]);
  const std::vector<RareWinTest> copied = TestRareWins(
      {6, 49, 6, 20, 100}, atLeast, reaching, ReachCounter(6, 49, copies));
  ASSERT_EQ(copied.size(), 3u);
  ExpectRelativelyNear(copied[0].perDraw, 13804 / 13983816.0, 1e-13);
  // No combination: nothing can be won, so nothing is tested.
  EXPECT_TRUE(TestRareWins({6, 49, 6, 0, 100}, atLeast, reaching,
                           ReachCounter(6, 49, {}))
                  .empty());
}

// A law of the total over `draws` draws of one combination of 6 of 49.
SumOfDraws OneTicket(std::int64_t draws) {
  std::vector<std::int64_t> holders(49, 0);
  for (std::size_t j = 0; j < 6; ++j) holders[j] = 1;
  return SumOfDraws(DrawSumLaw(6, holders), draws);
}

// P(>= h) of one ticket of 6 of 49, h = 0 .. 6.
const std::vector<double>& TicketAtLeast() {
  static const std::vector<double> atLeast =
      AtLeastProbabilities(HitClassProbabilities({6, 49, 6, 1, 1}));
  return atLeast;
}

// The rare classes 4, 5 and 6 of one ticket over `draws` draws, with
// q_h = P(>= h) and `reached` draws of each.
std::vector<RareWinTest> TicketRareWins(std::int64_t draws,
                                        std::vector<std::int64_t> reached) {
  std::vector<RareWinTest> rare;
  for (int h = 4; h <= 6; ++h) {
    const double q = TicketAtLeast()[static_cast<std::size_t>(h)];
    const std::int64_t z = reached[static_cast<std::size_t>(h - 4)];
    rare.push_back({h, z, q, ReachMethod::Exact, static_cast<double>(draws) * q,
                    BinomialUpperTail(draws, q, z)});
  }
  return rare;
}

MatchTest MatchesOf(const SumOfDraws& total, std::int64_t observed) {
  MatchTest test;
  test.sd = std::sqrt(total.Variance());
  const TailValue tail = total.UpperTail(observed);
  test.p = tail.p;
  test.method = tail.method;
  return test;
}

TEST(ChanceModel, TheVerdictOfThreeHitsInOneDrawAddsTheChanceOfClassFour) {
  // The smallest p is the total's, P(T >= 3); a draw reaching class 4 is
  // the only other way to a p so small (a quarter of it), so the
  // verdict's p is P(>= 3) + P(>= 4), a bound on the exact P(>= 3).
  const SumOfDraws one = OneTicket(1);
  const CombinedVerdict three =
      CombineTests(MatchesOf(one, 3), one, TicketRareWins(1, {0, 0, 0}), 1);
  EXPECT_EQ(three.decidedBy, VerdictTest::Matches);
  ExpectRelativelyNear(three.p, TicketAtLeast()[3] + TicketAtLeast()[4], 1e-12);
  EXPECT_TRUE(three.bound);
  EXPECT_TRUE(three.Better());
}

TEST(ChanceModel, TheVerdictOfAJackpotInOneDrawIsItsChance) {
  // The total's tail P(T >= 6) is q_6, and class 6's p, q_6 too, counts
  // four times over; no rare class can come out at a quarter of it in
  // one draw, so the verdict's p is exactly q_6.
  const SumOfDraws one = OneTicket(1);
  const CombinedVerdict jackpot =
      CombineTests(MatchesOf(one, 6), one, TicketRareWins(1, {1, 1, 1}), 1);
  EXPECT_EQ(jackpot.decidedBy, VerdictTest::Matches);
  ExpectRelativelyNear(jackpot.p, TicketAtLeast()[6], 1e-9);
  EXPECT_FALSE(jackpot.bound);
}

TEST(ChanceModel, ARareClassDecidesWithTheChanceOfEveryTestAsSmall) {
  // 100 draws, two of them with 5 hits: class 5 decides. Its p is
  // P(Binomial(100, q_5) >= 2), and the statistic four times that; the
  // verdict's p is the chance that the total reaches a tail as small as
  // the statistic plus the chance that some class reaches a count whose p
  // is as small as class 5's.
  const std::vector<double>& atLeast = TicketAtLeast();
  const SumOfDraws hundred = OneTicket(100);
  const std::vector<RareWinTest> twoFives = TicketRareWins(100, {2, 2, 0});
  const CombinedVerdict fives =
      CombineTests(MatchesOf(hundred, 80), hundred, twoFives, 100);
  EXPECT_EQ(fives.decidedBy, VerdictTest::RareWins);
  EXPECT_EQ(fives.decidingHits, 5);
  const double least = twoFives[1].p;
  const double expected =
      hundred.AttainedTail(least / RareClassWeight).p +
      NestedReachTail(100,
                      std::vector<double>{atLeast[4], atLeast[5], atLeast[6]},
                      std::vector<std::int64_t>{
                          LeastCountWithTailAtMost(100, atLeast[4], least), 2,
                          LeastCountWithTailAtMost(100, atLeast[6], least)});
  ExpectRelativelyNear(fives.p, expected, 1e-12);
  EXPECT_GE(fives.p, least);
  EXPECT_LE(fives.p, least / RareClassWeight + least);
}

TEST(ChanceModel, WithoutARareClassTheVerdictIsTheTotalsPAndNeverAboveOne) {
  const SumOfDraws hundred = OneTicket(100);
  const CombinedVerdict alone = CombineTests(MatchesOf(hundred, 80), hundred,
                                             std::vector<RareWinTest>{}, 100);
  EXPECT_EQ(alone.p, MatchesOf(hundred, 80).p);
  EXPECT_FALSE(alone.bound);
  EXPECT_EQ(CombineTests(MatchesOf(hundred, 0), hundred,
                         TicketRareWins(100, {0, 0, 0}), 100)
                .p,
            1);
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
