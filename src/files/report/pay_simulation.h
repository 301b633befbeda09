// The simulation behind what chance pays (money_chance.h) where its exact
// law is out of reach: a pool of random draws counted against every
// combination, the draws near the lowest rare class drawn apart (by
// rejection from the draws near one combination, Karp and Luby) and mixed
// into the runs at their chance, and runs of the checked draws priced by
// each draw's prizes. One fixed seed: a report is the same each time.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "files/base/money_amount.h"
#include "files/report/money_chance.h"

namespace prognoz {

// Sums of prizes held at MaxAmount rather than wrapped: no forecast's
// prizes pass it (the report refuses them), so a run that does pays more
// than any.
inline MinorUnits PrizePlus(MinorUnits a, MinorUnits b) {
  return AmountSum(a, b).value_or(MaxAmount);
}
inline MinorUnits PrizeTimes(MinorUnits amount, std::int64_t times) {
  return AmountTimes(amount, times).value_or(MaxAmount);
}

// The forecast's distinct combinations (sorted), how often each is given,
// and the ones holding each number.
struct DistinctForecast {
  std::vector<std::vector<std::int32_t>> combinations;
  std::vector<std::int64_t> copies;
  std::vector<std::vector<std::size_t>> holders;  // entry x-1: of number x
};

DistinctForecast DistinctCombinations(
    std::span<const std::vector<std::int32_t>> given, int numberRange);

struct SimulatedPays {
  std::vector<MinorUnits> totals;  // one a run, ascending
  std::int64_t poolDraws = 0;      // the random draws of the pool
};

// The runs of `input`'s checked draws; `forecast` is its combinations'.
SimulatedPays SimulatePays(const ChancePayInput& input,
                           const DistinctForecast& forecast);

}  // namespace prognoz
