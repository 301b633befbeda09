// What chance alone gives a forecast: draws taken as uniformly random
// K-subsets of 1..N, independent of each other and of the forecast. The hit
// classes follow the hypergeometric law; the total of all hits is tested by
// its exact law (SumOfDraws), with its mean, standard deviation and z as
// figures; the rare classes are tested on their own with the binomial law
// of q_h, the chance that a draw reaches them; and one verdict, min-p, is
// drawn over all the tests.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "files/base/chance/reach_chance.h"
#include "files/base/chance/sum_of_draws.h"

namespace prognoz {

// The lottery: K of N.
struct LotteryFigures {
  int numbersPerDraw = 0;  // K
  int numberRange = 0;     // N
};

// The pairs in which a combination holds every number of the checked draw
// (it equals the draw or contains it): a forecast written after its draws
// shows them. Only a combination of K numbers or more compared can.
struct HeldDrawFigures {
  std::int64_t pairs = 0;
  int combinationRow = 0;  // the first such pair, in draw order
  std::int32_t drawNumber = 0;
};

// The sizes the chance model is computed from. It needs 1 <= K <= N and
// 0 <= M' <= N.
struct ChanceShape {
  int numbersPerDraw = 0;         // K
  int numberRange = 0;            // N
  int comparedNumbers = 0;        // M', the numbers compared per combination
  std::int64_t combinations = 0;  // NC
  std::int64_t checkedDraws = 0;  // D
};

// Mean and variance of the total matches T over all draws and combinations.
struct MatchMoments {
  double expected = 0;
  double variance = 0;
};

// The observed total against chance. When the standard deviation is 0,
// chance fixes the total (no combination, no draw, or every combination
// holds every number), so z is 0 and p is 1: no evidence either way.
struct MatchTest {
  double expected = 0;
  double sd = 0;
  double z = 0;  // (T - expected) / sd, a figure
  double p = 1;  // P(T >= observed) by the law of T
  TailMethod method = TailMethod::Exact;
  // The totals chance gives 95 % of the time: the 2.5 % and 97.5 % points
  // of T.
  std::int64_t chanceLow = 0;
  std::int64_t chanceHigh = 0;
  TailMethod rangeMethod = TailMethod::Exact;
};

// Why the chance model does not apply to a check; None when it does.
enum class ChanceFault {
  None,
  DrawShape,           // K outside 1..N: no draw of K distinct numbers
  ComparedShape,       // M' above N: no combination of distinct numbers
  CombinationOutside,  // a compared number outside 1..N
  CombinationRepeat,   // a compared number twice in one combination
  DrawSize,            // a draw without K numbers
  DrawOutside,         // a drawn number outside 1..N
  DrawRepeat,          // a number twice in one draw
};

// Whether the chance model applies and, if not, the first row breaking it.
struct ChanceModelVerdict {
  ChanceFault fault = ChanceFault::None;
  int row = 0;                  // 1-based row of the draw or combination
  std::int32_t drawNumber = 0;  // the draw's own number, for a draw's fault
  std::int32_t number = 0;      // the number at fault; a draw's size
  bool Applies() const { return fault == ChanceFault::None; }
};

// The first fault of one row of numbers against 1..numberRange.
struct RowFault {
  enum class Kind { None, Outside, Repeat };
  Kind kind = Kind::None;
  std::int32_t number = 0;  // the number outside, or the one repeated
};
// Looks at the numbers in order; a number outside the range is reported
// before a later repeat. Quadratic in the row's size, which is at most 20.
RowFault FindRowFault(std::span<const std::int32_t> numbers, int numberRange);

// P(h) for h = 0 .. min(K, M'): the chance that a combination of M'
// distinct numbers has exactly h hits in one draw.
std::vector<double> HitClassProbabilities(const ChanceShape& shape);

// E[T] and Var[T]. `holders` has N entries: entry x-1 is the number of
// combinations whose compared numbers hold x.
MatchMoments TotalMatchMoments(const ChanceShape& shape,
                               std::span<const std::int64_t> holders);

// z, the one-sided p-value of the observed total T by `total`, the law of
// T, and the range chance gives.
MatchTest TestTotalMatches(std::int64_t observed, const MatchMoments& moments,
                           const SumOfDraws& total);

// P(>= h) for h = 0 .. top from P(h) of HitClassProbabilities: the chance
// that a combination has h or more hits in one draw. Summed from the top
// class down, so that the small tails keep their digits.
std::vector<double> AtLeastProbabilities(std::span<const double> probabilities);

// A class is tested on its own when chance gives a draw a pair of that
// class or above at most this often: once in a hundred draws.
inline constexpr double RareClassBound = 0.01;

// The test of one rare class h over the checked draws: q_h, the chance
// that a draw has a pair of h or more hits, exact or its union bound, and
// p = P(Binomial(D, q_h) >= Z_h), which the union bound bounds from above.
struct RareWinTest {
  int hits = 0;            // h
  std::int64_t draws = 0;  // Z_h: draws where a combination had h or more
  double perDraw = 0;      // q_h
  ReachMethod method = ReachMethod::Exact;
  double expected = 0;  // D * q_h: the draws chance gives on average
  double p = 1;
};

// The tests of every class h >= 1 with 0 < q_h <= RareClassBound, in
// rising h; fixed by the lottery and the forecast, whatever the draws.
// `atLeast` is AtLeastProbabilities; `drawsReaching` has an entry for each
// class: entry h is Z_h.
std::vector<RareWinTest> TestRareWins(
    const ChanceShape& shape, std::span<const double> atLeast,
    std::span<const std::int64_t> drawsReaching, const ReachCounter& reach);

// The level below which the verdict says the forecast did better.
inline constexpr double VerdictLevel = 0.05;

enum class VerdictTest { Matches, RareWins };

// A rare class's p counts at this times its weight in the verdict: the
// rare tests are few and coarse (a p of 0.018 there is often followed by
// 0.0036), and at their full weight their steps would leave the verdict's
// real level near 3.5 % where it is meant to be 5 % (bench/verdict_level).
inline constexpr double RareClassWeight = 0.25;

// The one verdict over the total-matches test and the rare-class tests, a
// weighted min-p: its statistic is the smallest of the total matches' p
// and each rare class's p over RareClassWeight, and its p the chance under
// chance alone that the statistic comes out as small as it did. That
// chance is at most the chance that the total matches' p does plus the
// chance that some rare class's p falls to RareClassWeight times it: the
// first from the exact law of T, the second exact for the nested classes
// (NestedReachTail). With no rare class it is the total-matches p.
struct CombinedVerdict {
  double p = 1;
  VerdictTest decidedBy = VerdictTest::Matches;
  int decidingHits = 0;  // the rare class that gave the statistic, or 0
  bool bound = false;    // p is an upper bound on the verdict's exact p
  // The saddlepoint when the total matches' tail is approximated.
  TailMethod method = TailMethod::Exact;
  bool Better() const { return p < VerdictLevel; }
};

// The total matches decide a tie with a rare class; among rare classes the
// lowest class does. `total` is the law of T of `matches`.
CombinedVerdict CombineTests(const MatchTest& matches, const SumOfDraws& total,
                             std::span<const RareWinTest> rareWins,
                             std::int64_t draws);

}  // namespace prognoz
