#include "files/report/chance_model.h"

#include <algorithm>
#include <cmath>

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

}  // namespace prognoz
