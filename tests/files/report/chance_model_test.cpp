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
  // Counts outside 0..n are impossible choices and give 0, so sums over hit classes need no bounds
  // of their own: 5 of 8 with 6 compared and no hit asks for C(2, 5).
  if (k < 0 || k > n) return 0;
  std::uint64_t value = 1;
  // Multiplying before dividing keeps every division exact, because after step i the value is C(n
  // - k + i, i). C(5, 2) goes 1 * 4 / 1 = 4, then 4 * 5 / 2 = 10.
  for (int i = 1; i <= k; ++i)
    value = value * static_cast<std::uint64_t>(n - k + i) /
            static_cast<std::uint64_t>(i);
  return value;
}

// The tolerance scales with `expected`, so a tail of 1e-89 is checked as strictly as a value near
// 1. An expected 0 demands exactly 0, and a NaN fails because its comparison is false.
void ExpectRelativelyNear(double actual, double expected, double tolerance) {
  EXPECT_LE(std::fabs(actual - expected), tolerance * std::fabs(expected))
      << actual << " against " << expected;
}

TEST(ChanceModel, SixOfFortyNineHasTheKnownOdds) {
  // The shape lists the numbers drawn, the range, the numbers compared, the combinations and the
  // draws. The last two are 1 here, since a class probability concerns one combination in one
  // draw.
  const std::vector<double> p = HitClassProbabilities({6, 49, 6, 1, 1});
  ASSERT_EQ(p.size(), 7u);
  ExpectRelativelyNear(p[6], 1.0 / 13983816, 1e-14);
  // Of the 13983816 draws, C(6, h) * C(43, 6 - h) give h hits: 6 * 43 = 258 for h = 5.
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
  // The decimal form is checked too, to an absolute 1e-6, so a slip in the fraction above would
  // show.
  EXPECT_NEAR(1 / p[10], 8911711.176470588, 1e-6);
}

// `k` numbers are drawn of `n`, and `compared` numbers of a combination are set against them;
// `compared` may be smaller or larger than `k`.
struct Shape {
  int k, n, compared;
};

void ExpectHypergeometric(const Shape& shape) {
  SCOPED_TRACE(::testing::Message() << shape.k << " of " << shape.n << ", "
                                    << shape.compared << " compared");
  const std::vector<double> p =
      HitClassProbabilities({shape.k, shape.n, shape.compared, 1, 1});
  // Classes run from 0 to the smaller of drawn and compared, and impossible ones keep their place
  // with probability 0. So 5 of 8 with 6 compared has six entries, the first three 0.
  ASSERT_EQ(p.size(),
            static_cast<std::size_t>(std::min(shape.k, shape.compared)) + 1);
  double sum = 0;
  for (std::size_t h = 0; h < p.size(); ++h) {
    const auto hits = static_cast<int>(h);
    // This counts draws around a fixed combination. For 3 of 8 with 5 compared, 2 hits come from
    // C(5, 2) * C(3, 1) = 30 of the 56 draws.
    const double exact =
        static_cast<double>(Choose(shape.compared, hits) *
                            Choose(shape.n - shape.compared, shape.k - hits)) /
        static_cast<double>(Choose(shape.n, shape.k));
    // The tolerance is absolute because some classes have an exact value of 0, where a relative
    // one would allow no rounding at all.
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
  // Bit x - 1 stands for number x, so the 256 values are all subsets of 1..8, and the draw 1 2 3
  // is the set 7.
  for (unsigned set = 0; set < 256; ++set)
    if (std::popcount(set) == 3) draws.push_back(set);
  return draws;
}

using Forecast = std::vector<std::vector<std::int32_t>>;

// Entry x-1: the combinations holding x.
std::vector<std::int64_t> HoldersOf(const Forecast& forecast) {
  // The size is fixed at 8, so the forecasts may hold only numbers 1 to 8. A combination given
  // twice counts twice: the total depends on how many combinations hold a number, not on which.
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
    // Hits are added over all combinations before squaring. Overlapping combinations win together,
    // and squaring each one's hits apart would lose that covariance.
    for (const auto& combination : forecast)
      for (const std::int32_t number : combination)
        if (((draw >> (number - 1)) & 1u) != 0) ++total;
    sum += total;
    sumOfSquares += static_cast<double>(total) * total;
  }
  const auto count = static_cast<double>(draws.size());
  const double mean = sum / count;
  // The divisor is the full count, not one less, because the draws are the whole distribution and
  // not a sample. For {1, 2, 3} the mean is 63 / 56 = 1.125 and the variance 99 / 56 - 1.125^2,
  // about 0.502.
  return {mean, sumOfSquares / count - mean * mean};
}

TEST(ChanceModel, MomentsMatchEveryDrawOfThreeOfEight) {
  // C(8, 3) = 56 shows that the enumeration is complete before its moments are used as the exact
  // ones.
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
    // With 1 number compared and `held` combinations, the product is `held`: 5 + 2 + 1 = 8 for the
    // fourth forecast, which gives an expected 8 * 3 / 8 = 3 hits a draw.
    const MatchMoments moments =
        TotalMatchMoments({3, 8, 1, held, CheckedDraws}, HoldersOf(forecast));
    const MatchMoments perDraw = EnumeratedMoments(forecast);
    // Draws are independent, so the mean and the variance both grow by the number of draws; the
    // standard deviation would not.
    EXPECT_NEAR(moments.expected, CheckedDraws * perDraw.expected, 1e-12);
    EXPECT_NEAR(moments.variance, CheckedDraws * perDraw.variance, 1e-12);
  }
}

// A case where chance leaves one possible total, `observed`.
struct FixedCase {
  const char* what;
  ChanceShape shape;
  std::vector<std::int64_t> holders;
  std::int64_t observed;
};

void ExpectNoEvidence(const FixedCase& c) {
  SCOPED_TRACE(c.what);
  const MatchMoments moments = TotalMatchMoments(c.shape, c.holders);
  // The variance must be exactly 0. A tiny rounding remainder would give a nonzero deviation and
  // turn rounding noise into a z.
  EXPECT_EQ(moments.variance, 0);
  EXPECT_NEAR(moments.expected, static_cast<double>(c.observed), 1e-12);
  const MatchTest test = TestTotalMatches(c.observed, moments);
  // Here z would be 0 / 0. A total that cannot vary gets p = 1, not the 0.5 that a total at its
  // mean gets when it can vary.
  EXPECT_EQ(std::tuple(test.sd, test.z, test.p), std::tuple(0.0, 0.0, 1.0));
}

TEST(ChanceModel, FixedTotalGivesZeroAndOneNotNan) {
  // The totals follow from the shapes: 3 combinations with 2 certain hits in each of 4 draws make
  // 24, and 2 combinations with 1 hit in each of 3 draws make 6.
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
    // z is (observed - 100) / 5, with no continuity correction: 110 gives 2, and 100 gives exactly
    // 0 and p = 0.5.
    const MatchTest test = TestTotalMatches(c.observed, {100, 25});
    EXPECT_EQ(test.expected, 100);
    EXPECT_EQ(test.sd, 5);
    EXPECT_DOUBLE_EQ(test.z, c.z);
    // At z = 20 the tail is far below the spacing of doubles near 1, so taking it as 1 less the
    // lower part would give 0 and fail here.
    ExpectRelativelyNear(test.p, c.p, 1e-13);
  }
}

TEST(ChanceModel, AtLeastProbabilitiesSumTheClassesFromTheTop) {
  // 6 of 49: 13983816 draws in all, of which C(6, h) C(43, 6 - h) give a
  // combination h hits.
  const std::vector<double> atLeast =
      AtLeastProbabilities(HitClassProbabilities({6, 49, 6, 1, 1}));
  ASSERT_EQ(atLeast.size(), 7u);
  // Reaching at least 0 hits is certain, so exactly 1 is required, not a sum that rounding leaves
  // just beside it.
  EXPECT_EQ(atLeast[0], 1);
  for (int h = 1; h <= 6; ++h) {
    std::uint64_t draws = 0;
    // For h = 5 this is 258 + 1 = 259 draws, and h = 4 adds 15 * 903 = 13545 to make 13804.
    for (int j = h; j <= 6; ++j) draws += Choose(6, j) * Choose(43, 6 - j);
    ExpectRelativelyNear(atLeast[static_cast<std::size_t>(h)],
                         static_cast<double>(draws) / 13983816, 1e-14);
  }
  EXPECT_TRUE(AtLeastProbabilities({}).empty());
}

// P(X >= k) for X of the binomial law with p = 1/d, exactly: the sum of
// C(n, j) (d-1)^(n-j) over j >= k, out of d^n, for d^n below 2^64.
double ExactTailOfOneIn(int d, int n, int k) {
  std::uint64_t favourable = 0;
  std::uint64_t all = 1;
  for (int i = 0; i < n; ++i) all *= static_cast<std::uint64_t>(d);
  // Each term is part of the expansion of d^n, so neither a term nor the sum can pass `all`. For d
  // = 4, n = 10, k = 10 one outcome of 1048576 is left.
  for (int j = k; j <= n; ++j) {
    std::uint64_t ways = Choose(n, j);
    for (int i = 0; i < n - j; ++i) ways *= static_cast<std::uint64_t>(d - 1);
    favourable += ways;
  }
  return static_cast<double>(favourable) / static_cast<double>(all);
}

TEST(ChanceModel, BinomialTailMatchesEveryOutcomeOfSmallCases) {
  struct Case {
    int d, n;  // p = 1/d, n trials
  };
  for (const Case c : {Case{4, 10}, Case{8, 20}, Case{2, 1}, Case{100, 9}}) {
    // k starts at 0, where the tail is the whole distribution, and ends one past n, where no
    // outcome is left.
    for (int k = 0; k <= c.n + 1; ++k) {
      SCOPED_TRACE(::testing::Message()
                   << "n " << c.n << ", p 1/" << c.d << ", k " << k);
      const double tail = BinomialUpperTail(c.n, 1.0 / c.d, k);
      if (k > c.n) {
        EXPECT_EQ(tail, 0);
      } else {
        ExpectRelativelyNear(tail, ExactTailOfOneIn(c.d, c.n, k), 1e-13);
      }
    }
  }
}

// The tail summed term by term in long double, whose range holds every
// term of these cases, with C(n, j) built up factor by factor.
double LongDoubleTail(int n, double p, int k) {
  long double choose = 1;
  long double sum = 0;
  // 1 - p is taken in long double, since a rounding error in q would be magnified by powers up to
  // n.
  const long double q = 1 - static_cast<long double>(p);
  for (int j = 0; j <= n; ++j) {
    if (j >= k)
      sum += choose * std::pow(static_cast<long double>(p), j) *
             std::pow(q, n - j);
    // `choose` moves from C(n, j) to C(n, j + 1) on every pass, also for the skipped j below k;
    // otherwise the first summed term would have the wrong factor.
    choose = choose * (n - j) / (j + 1);
  }
  return static_cast<double>(sum);
}

struct FarTailCase {
  std::int64_t n;
  double p;
  std::int64_t k;
  double near;  // the order of the tail
};

void ExpectFarTail(const FarTailCase& c) {
  SCOPED_TRACE(::testing::Message()
               << "n " << c.n << ", p " << c.p << ", k " << c.k);
  const double tail = BinomialUpperTail(c.n, c.p, c.k);
  ExpectRelativelyNear(
      tail, LongDoubleTail(static_cast<int>(c.n), c.p, static_cast<int>(c.k)),
      5e-11);
  // `near` is a second, coarse check, so an error shared by the tail and its reference sum cannot
  // pass unnoticed if it shifts the order of magnitude.
  EXPECT_GT(tail, c.near / 10);
  EXPECT_LT(tail, c.near * 10);
}

TEST(ChanceModel, BinomialTailKeepsItsDigitsFarOut) {
  // With n = 3000 and p = 0.01 the mean is 30, so k of 20, 30 and 31 lie on both sides of it. k =
  // 398 takes the tail close to the smallest normal double, about 2.2e-308.
  const FarTailCase cases[] = {
      // Three draws of 100 with a jackpot of 20 combinations of 6 of 49.
      {100, 20.0 / 13983816, 3, 4.730180535279987e-13},
      {100, 20.0 / 13983816, 1, 1.430e-4},
      {3000, 0.01, 20, 0.96},  // below the mean: 1 less the lower tail
      {3000, 0.01, 30, 0.54},
      {3000, 0.01, 31, 0.47},
      {3000, 0.01, 200, 2.66e-95},
      {3000, 0.01, 398, 1e-299},
      {3000, 0.001, 1, 0.95},
  };
  for (const FarTailCase& c : cases) ExpectFarTail(c);
}

TEST(ChanceModel, BinomialTailBelowTheRangeOfDoubleIsZeroNotNan) {
  // The true tail is positive but too small for a double. The next three lines take p of 0 and 1,
  // where the outcome is certain and a logarithm of p or 1 - p would be infinite.
  EXPECT_EQ(BinomialUpperTail(3000, 0.01, 2000), 0);
  EXPECT_EQ(BinomialUpperTail(5, 0, 1), 0);
  EXPECT_EQ(BinomialUpperTail(5, 0, 0), 1);
  EXPECT_EQ(BinomialUpperTail(5, 1, 5), 1);
}

// Leaves out p, which the callers do not compare through this.
std::vector<std::tuple<int, std::int64_t, double>> Shown(
    const std::vector<RareWinTest>& tests) {
  std::vector<std::tuple<int, std::int64_t, double>> shown;
  shown.reserve(tests.size());
  for (const RareWinTest& test : tests)
    shown.emplace_back(test.hits, test.draws, test.expectedAtMost);
  return shown;
}

TEST(ChanceModel, RareClassesAreThoseChanceGivesADrawAtMostOnceInAHundred) {
  const std::vector<double> atLeast =
      AtLeastProbabilities(HitClassProbabilities({6, 49, 6, 1, 1}));
  // Entry h counts the draws in which some combination had at least h hits, so the entries never
  // rise: all 100 draws reach 0 hits, and 3 reach 6.
  const std::vector<std::int64_t> reaching = {100, 80, 40, 9, 4, 3, 3};
  // 20 combinations: pi_4 = 20 * 13804 / 13983816 is 0.0197, over the bound.
  const std::vector<RareWinTest> twenty =
      TestRareWins({6, 49, 6, 20, 100}, atLeast, reaching);
  ASSERT_EQ(twenty.size(), 2u);
  EXPECT_EQ(std::tuple(twenty[0].hits, twenty[0].draws, twenty[1].hits,
                       twenty[1].draws),
            std::tuple(5, 3, 6, 3));
  // The chance for one combination is multiplied by 20 as if no two could win together, which can
  // only overstate it; hence "at most". Here 100 * 20 * 259 / 13983816 is about 0.037.
  ExpectRelativelyNear(twenty[0].expectedAtMost, 100 * 20 * 259 / 13983816.0,
                       1e-14);
  ExpectRelativelyNear(twenty[1].expectedAtMost, 100 * 20 / 13983816.0, 1e-14);
  // This is the binomial tail of 3 or more among 100 draws with p = 20 / 13983816, the same value
  // as in the far-tail cases.
  ExpectRelativelyNear(twenty[1].p, 4.730180535279987e-13, 1e-11);
  // 3000 combinations: pi_5 = 0.0556, only the jackpot is rare.
  const std::vector<RareWinTest> many =
      TestRareWins({6, 49, 6, 3000, 100}, atLeast, reaching);
  ASSERT_EQ(many.size(), 1u);
  EXPECT_EQ(many[0].hits, 6);
  // No combination: nothing can be won, so nothing is tested.
  EXPECT_EQ(Shown(TestRareWins({6, 49, 6, 0, 100}, atLeast, reaching)),
            Shown({}));
}

TEST(ChanceModel, VerdictIsBonferroniOverAllTheTests) {
  struct Case {
    const char* what;
    double matchesP;
    std::vector<double> rareP;  // classes 5, 6, ... in order
    double p;
    int decidedBy;
    bool better;
  };
  const Case cases[] = {
      {"decided by the matches", 0.01, {0.5, 0.2}, 0.03, 0, true},
      {"a matches p of 0.02 alone no longer passes",
       0.02,
       {1, 1},
       0.06,
       0,
       false},
      {"decided by a class", 0.07, {0.3, 4.7e-13}, 3 * 4.7e-13, 6, true},
      {"a tie goes to the matches", 0.2, {0.2}, 0.4, 0, false},
      {"never above 1", 0.446, {1, 1, 1}, 1, 0, false},
      {"no rare class: the matches alone", 0.04, {}, 0.04, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<RareWinTest> rare;
    // The first p belongs to 5 hits and the next to 6, which is what `decidedBy` names; 0 stands
    // for the matches. The draws and the expected count are the same filler in every case.
    for (std::size_t i = 0; i < c.rareP.size(); ++i)
      rare.push_back({5 + static_cast<int>(i), 1, 0.1, c.rareP[i]});
    const CombinedVerdict verdict = CombineTests(c.matchesP, rare);
    EXPECT_DOUBLE_EQ(verdict.p, c.p);
    EXPECT_EQ(verdict.decidedBy, c.decidedBy);
    EXPECT_EQ(verdict.Better(), c.better);
  }
}

TEST(ChanceModel, FindRowFaultReportsTheFirstFault) {
  struct Case {
    std::vector<std::int32_t> numbers;
    RowFault::Kind kind;
    std::int32_t number;
  };
  // The scan goes left to right and stops at the first fault: {3, 60, 3} reports 60, {3, 3, 60}
  // the repeated 3. A number of 0 can mean no fault or a 0 outside the range, so the kind must be
  // read first.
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
