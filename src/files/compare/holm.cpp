/*
 * Sorts indices rather than the p themselves, so results return to their original places.
 */
#include "files/compare/holm.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace prognoz {

std::vector<double> HolmAdjusted(std::span<const double> p) {
  std::vector<std::size_t> order(p.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return p[a] < p[b]; });
  std::vector<double> adjusted(p.size());
  double highest = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const auto remaining = static_cast<double>(order.size() - i);
    // For p 0.01, 0.03 and 0.04 the products are 0.03, 0.06 and 0.04; the running maximum lifts
    // the last to 0.06.
    highest = std::max(highest, std::min(1.0, remaining * p[order[i]]));
    adjusted[order[i]] = highest;
  }
  return adjusted;
}

}  // namespace prognoz
