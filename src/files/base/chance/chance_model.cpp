#include "files/base/chance/chance_model.h"

#include <algorithm>
#include <cmath>

#include "files/base/chance/binomial_law.h"
#include "files/base/chance/nested_reach.h"

namespace prognoz {

RowFault FindRowFault(std::span<const std::int32_t> numbers, int numberRange) {
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::int32_t number = numbers[i];
    if (number < 1 || number > numberRange)
      return {RowFault::Kind::Outside, number};
    const std::span<const std::int32_t> earlier = numbers.first(i);
    if (std::find(earlier.begin(), earlier.end(), number) != earlier.end())
      return {RowFault::Kind::Repeat, number};
  }
  return {};
}

std::vector<double> HitClassProbabilities(const ChanceShape& shape) {
  const int k = shape.numbersPerDraw;
  const int n = shape.numberRange;
  const int m = shape.comparedNumbers;
  const int top = std::min(k, m);
  std::vector<double> probabilities(static_cast<std::size_t>(top) + 1);
  // P(h) = C(K, h) * m(m-1)..(m-h+1) / n(n-1)..(n-h+1)
  //               * (n-m)(n-m-1)..(n-m-K+h+1) / (n-h)(n-h-1)..(n-K+1).
  // Every ratio lies in 0..1, so nothing overflows for any size, and each
  // factor costs one rounding: 6 of 49 and 20 of 80 come out within a few
  // units in the last place.
  double choose = 1;  // C(K, h)
  for (int h = 0; h <= top; ++h) {
    if (h > 0) choose = choose * (k - h + 1) / h;
    double p = choose;
    for (int i = 0; i < h; ++i)
      p *= static_cast<double>(m - i) / static_cast<double>(n - i);
    for (int j = 0; j < k - h; ++j)
      p *= static_cast<double>(n - m - j) / static_cast<double>(n - h - j);
    probabilities[static_cast<std::size_t>(h)] = p;
  }
  return probabilities;
}

MatchMoments TotalMatchMoments(const ChanceShape& shape,
                               std::span<const std::int64_t> holders) {
  const auto k = static_cast<double>(shape.numbersPerDraw);
  const auto n = static_cast<double>(shape.numberRange);
  const auto draws = static_cast<double>(shape.checkedDraws);
  // Sums of the holder counts are exact integers: at most 3000 * 10 holders.
  std::int64_t sum = 0;
  std::int64_t sumOfSquares = 0;
  for (const std::int64_t held : holders) {
    sum += held;
    sumOfSquares += held * held;
  }
  const auto squares = static_cast<double>(sumOfSquares);
  const auto crossProducts = static_cast<double>(sum * sum - sumOfSquares);
  const double p = k / n;
  // One number in all: K is 1 and no two numbers are drawn together.
  const double q = n > 1 ? k * (k - 1) / (n * (n - 1)) : 0;
  const double single = p * (1 - p) * squares;
  const double pairs = (q - p * p) * crossProducts;  // never positive
  MatchMoments moments;
  moments.expected = draws * static_cast<double>(shape.combinations) *
                     shape.comparedNumbers * k / n;
  // The two terms cancel exactly when every combination holds every number;
  // what rounding leaves of them then is no variance.
  const double variance = draws * (single + pairs);
  const double scale = draws * (single - pairs);
  moments.variance = variance > scale * 1e-12 ? variance : 0;
  return moments;
}

MatchTest TestTotalMatches(std::int64_t observed, const MatchMoments& moments,
                           const SumOfDraws& total) {
  MatchTest test;
  test.expected = moments.expected;
  test.sd = std::sqrt(moments.variance);
  test.chanceLow = total.Quantile(0.025);
  test.chanceHigh = total.Quantile(0.975);
  test.rangeMethod = total.CentralMethod();
  if (test.sd > 0) {
    test.z = (static_cast<double>(observed) - moments.expected) / test.sd;
    const TailValue tail = total.UpperTail(observed);
    test.p = tail.p;
    test.method = tail.method;
  }
  return test;
}

std::vector<double> AtLeastProbabilities(
    std::span<const double> probabilities) {
  std::vector<double> atLeast(probabilities.size());
  double sum = 0;
  for (std::size_t h = probabilities.size(); h-- > 0;) {
    sum += probabilities[h];
    atLeast[h] = sum;
  }
  if (!atLeast.empty()) atLeast.front() = 1;  // every pair has 0 or more
  return atLeast;
}

std::vector<RareWinTest> TestRareWins(
    const ChanceShape& shape, std::span<const double> atLeast,
    std::span<const std::int64_t> drawsReaching, const ReachCounter& reach) {
  std::vector<RareWinTest> tests;
  const auto draws = static_cast<double>(shape.checkedDraws);
  const std::size_t classes = std::min(atLeast.size(), drawsReaching.size());
  // From the top down: q_h rises as h falls, and is never below the
  // chance of one pair.
  for (std::size_t h = classes; h-- > 1;) {
    if (atLeast[h] <= 0) continue;
    if (atLeast[h] > RareClassBound || shape.combinations == 0) break;
    const ReachChance chance =
        reach.Chance(static_cast<int>(h), atLeast[h], RareClassBound);
    if (chance.perDraw > RareClassBound) break;
    const std::int64_t reached = drawsReaching[h];
    tests.push_back(
        {static_cast<int>(h), reached, chance.perDraw, chance.method,
         draws * chance.perDraw,
         BinomialUpperTail(shape.checkedDraws, chance.perDraw, reached)});
  }
  std::reverse(tests.begin(), tests.end());
  return tests;
}

CombinedVerdict CombineTests(const MatchTest& matches, const SumOfDraws& total,
                             std::span<const RareWinTest> rareWins,
                             std::int64_t draws) {
  CombinedVerdict verdict;
  verdict.method = matches.method;
  double statistic = matches.p;
  double least = matches.p;  // the smallest p of any test
  for (const RareWinTest& test : rareWins) {
    least = std::min(least, test.p);
    if (test.p / RareClassWeight < statistic) {
      statistic = test.p / RareClassWeight;
      verdict.decidedBy = VerdictTest::RareWins;
      verdict.decidingHits = test.hits;
    }
  }
  // Every test whose p can come out as small, found with a margin for
  // rounding, so that the observed tests count themselves. Decided by the
  // total matches, their part is their own tail; else the largest tail of
  // T at most the statistic.
  const double alpha = statistic * (1 + 1e-9);
  TailBound matchesPart{matches.p, false};
  if (verdict.decidedBy == VerdictTest::RareWins)
    matchesPart = matches.sd > 0 ? total.AttainedTail(alpha)
                                 : TailBound{alpha >= 1 ? 1.0 : 0.0, false};
  std::vector<double> chances;
  std::vector<std::int64_t> thresholds;
  for (const RareWinTest& test : rareWins) {
    chances.push_back(test.perDraw);
    thresholds.push_back(
        LeastCountWithTailAtMost(draws, test.perDraw, RareClassWeight * alpha));
    if (test.method == ReachMethod::UnionBound) verdict.bound = true;
  }
  const double rarePart = NestedReachTail(draws, chances, thresholds);
  // Never below the chance of the observed test's own event.
  verdict.p = std::clamp(matchesPart.p + rarePart, least, 1.0);
  verdict.bound = verdict.bound || matchesPart.bound || rarePart > 0;
  return verdict;
}

}  // namespace prognoz
