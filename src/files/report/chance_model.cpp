#include "files/report/chance_model.h"

#include <algorithm>
#include <cmath>

namespace prognoz {
namespace {

// The natural logarithm of the binomial law's term C(n, k) p^k (1-p)^(n-k).
double LogBinomialTerm(double n, double p, double k) {
  return std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1) +
         k * std::log(p) + (n - k) * std::log1p(-p);
}

// Sums terms that fall from 1 by the factors `next` gives, until they no
// longer change the sum.
template <typename Next>
double FallingSum(Next next) {
  double sum = 1;
  double term = 1;
  while (true) {
    const double factor = next();
    if (factor <= 0) break;
    term *= factor;
    sum += term;
    if (term < sum * 1e-17) break;
  }
  return sum;
}

}  // namespace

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

MatchTest TestTotalMatches(std::int64_t observed, const MatchMoments& moments) {
  MatchTest test;
  test.expected = moments.expected;
  test.sd = std::sqrt(moments.variance);
  if (test.sd > 0) {
    test.z = (static_cast<double>(observed) - moments.expected) / test.sd;
    test.p = 0.5 * std::erfc(test.z / std::sqrt(2.0));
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

double BinomialUpperTail(std::int64_t trials, double p, std::int64_t atLeast) {
  if (atLeast <= 0 || p >= 1) return 1;
  if (atLeast > trials || p <= 0) return 0;
  const auto n = static_cast<double>(trials);
  const double odds = p / (1 - p);
  const double mode = std::floor((n + 1) * p);
  // Above the mode the terms fall from `atLeast` on: summed relative to the
  // first, which is taken in log space. At or below it the tail is large,
  // and 1 less the lower tail, whose terms fall from atLeast - 1 down.
  if (static_cast<double>(atLeast) > mode) {
    auto j = static_cast<double>(atLeast);
    const double sum = FallingSum([&] {
      if (j >= n) return 0.0;
      const double factor = (n - j) / (j + 1) * odds;
      j += 1;
      return factor;
    });
    return std::exp(LogBinomialTerm(n, p, static_cast<double>(atLeast)) +
                    std::log(sum));
  }
  auto j = static_cast<double>(atLeast - 1);
  const double sum = FallingSum([&] {
    if (j <= 0) return 0.0;
    const double factor = j / ((n - j + 1) * odds);
    j -= 1;
    return factor;
  });
  const double lower = std::exp(
      LogBinomialTerm(n, p, static_cast<double>(atLeast - 1)) + std::log(sum));
  return std::max(0.0, 1 - lower);
}

std::vector<RareWinTest> TestRareWins(
    const ChanceShape& shape, std::span<const double> atLeast,
    std::span<const std::int64_t> drawsReaching) {
  std::vector<RareWinTest> tests;
  const auto combinations = static_cast<double>(shape.combinations);
  const auto draws = static_cast<double>(shape.checkedDraws);
  for (std::size_t h = 1; h < atLeast.size() && h < drawsReaching.size(); ++h) {
    const double perDraw = combinations * atLeast[h];
    if (perDraw <= 0 || perDraw > RareClassBound) continue;
    const std::int64_t reached = drawsReaching[h];
    tests.push_back({static_cast<int>(h), reached, draws * perDraw,
                     BinomialUpperTail(shape.checkedDraws, perDraw, reached)});
  }
  return tests;
}

CombinedVerdict CombineTests(double matchesP,
                             std::span<const RareWinTest> rareWins) {
  CombinedVerdict verdict{matchesP, 0};
  for (const RareWinTest& test : rareWins) {
    if (test.p < verdict.p) verdict = {test.p, test.hits};
  }
  verdict.p =
      std::min(1.0, static_cast<double>(rareWins.size() + 1) * verdict.p);
  return verdict;
}

}  // namespace prognoz
