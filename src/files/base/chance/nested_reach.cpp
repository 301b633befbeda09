#include "files/base/chance/nested_reach.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "files/base/chance/binomial_law.h"

namespace prognoz {

double NestedReachTail(std::int64_t draws, std::span<const double> chances,
                       std::span<const std::int64_t> thresholds) {
  assert(chances.size() == thresholds.size());
  // below[n]: P(Z_i = n and Z_j < threshold_j for every j <= i), for the
  // classes so far; before the first, "Z_0" is every draw.
  std::vector<double> below(static_cast<std::size_t>(draws) + 1, 0);
  below.back() = 1;
  std::int64_t most = draws;  // the largest n below may hold
  double previous = 1;        // the chance of the class before
  double tail = 0;
  for (std::size_t i = 0; i < chances.size(); ++i) {
    const double chance = std::min(chances[i], previous);
    if (chance <= 0) break;  // no later class is reached either
    const double ratio = chance / previous;
    previous = chance;
    const std::int64_t threshold = std::max<std::int64_t>(thresholds[i], 0);
    // The class's own tail, from each count of the class before.
    const std::int64_t kept = std::min(most, threshold - 1);
    std::vector<double> next(
        static_cast<std::size_t>(std::max<std::int64_t>(kept, -1) + 1), 0);
    for (std::int64_t n = 0; n <= most; ++n) {
      const double weight = below[static_cast<std::size_t>(n)];
      if (weight == 0) continue;
      tail += weight * BinomialUpperTail(n, ratio, threshold);
      for (std::int64_t m = 0; m <= std::min(n, kept); ++m)
        next[static_cast<std::size_t>(m)] += weight * BinomialTerm(n, ratio, m);
    }
    if (kept < 0) break;  // every run reaches this class's threshold
    below = std::move(next);
    most = kept;
  }
  return std::min(1.0, tail);
}

}  // namespace prognoz
