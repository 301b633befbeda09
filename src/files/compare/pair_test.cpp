/*
 * Tests one pair of forecasts in whole numbers, so that the observed sum and its weights are
 * exact, and turns only the statistic into a fraction.
 */
#include "files/compare/pair_test.h"

#include <cassert>
#include <numeric>
#include <vector>

namespace prognoz {

PairTest TestPair(int numbersPerDraw, const PairSide& a, const PairSide& b,
                  std::int64_t draws, double exactWork) {
  assert(a.numbersCompared > 0 && b.numbersCompared > 0 && draws > 0);
  assert(a.holders.size() == b.holders.size());
  // In units of 1 / lcm: a match of A weighs scaleA, one of B scaleB.
  const std::int64_t common = std::lcm(a.numbersCompared, b.numbersCompared);
  // With 10 and 15 numbers compared, the common multiple is 30 and a match weighs 3 for A, 2 for
  // B.
  const std::int64_t scaleA = common / a.numbersCompared;
  const std::int64_t scaleB = common / b.numbersCompared;
  std::vector<std::int64_t> weights(a.holders.size());
  for (std::size_t j = 0; j < weights.size(); ++j)
    weights[j] = a.holders[j] * scaleA - b.holders[j] * scaleB;
  const std::int64_t observed = a.matches * scaleA - b.matches * scaleB;
  PairTest test;
  // Dividing by the common multiple undoes the scaling.
  test.statistic = static_cast<double>(observed) /
                   (static_cast<double>(common) * static_cast<double>(draws));
  test.tail =
      TwoSidedDrawSumTail(numbersPerDraw, weights, draws, observed, exactWork);
  return test;
}

}  // namespace prognoz
