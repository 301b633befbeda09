#include "files/base/chance/binomial_law.h"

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

double BinomialTerm(std::int64_t trials, double p, std::int64_t count) {
  if (count < 0 || count > trials) return 0;
  if (p <= 0) return count == 0 ? 1 : 0;
  if (p >= 1) return count == trials ? 1 : 0;
  return std::exp(LogBinomialTerm(static_cast<double>(trials), p,
                                  static_cast<double>(count)));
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

std::int64_t LeastCountWithTailAtMost(std::int64_t trials, double p,
                                      double alpha) {
  // The tail falls as the count rises: halving over 0 .. trials + 1.
  std::int64_t low = -1;  // its tail is above alpha (P(X >= -1) = 1)
  std::int64_t high = trials + 1;
  if (alpha >= 1) return 0;
  while (high - low > 1) {
    const std::int64_t middle = low + (high - low) / 2;
    if (BinomialUpperTail(trials, p, middle) <= alpha) {
      high = middle;
    } else {
      low = middle;
    }
  }
  return high;
}

}  // namespace prognoz
