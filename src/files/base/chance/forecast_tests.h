// One forecast judged against chance over its checked draws: whether the
// chance model applies, and where it does every test and the one verdict,
// as the report gives them and any other reader of the same forecast gets
// them, by the same code.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "files/base/chance/chance_model.h"

namespace prognoz {

// The fault of the sizes: K outside 1..N, or M' above N; none else.
ChanceModelVerdict ShapeFault(int numbersPerDraw, int numberRange,
                              int comparedNumbers);
// The fault of one combination's compared numbers, at forecast row `row`.
ChanceModelVerdict CombinationFault(int row,
                                    std::span<const std::int32_t> compared,
                                    int numberRange);
// The fault of one checked draw: not K numbers, or one outside or repeated.
ChanceModelVerdict DrawFault(int row, std::int32_t drawNumber,
                             std::span<const std::int32_t> numbers,
                             int numbersPerDraw, int numberRange);

// Whether the compared numbers of `combination` hold every number of
// `draw`: a forecast written after its draws shows it.
bool HoldsDraw(std::span<const std::int32_t> combination,
               std::span<const std::int32_t> draw);

// Adds one checked draw to `drawsReaching`, entry h the draws in which
// some combination had h or more hits, from the draw's class counts, entry
// h the combinations with exactly h hits; both of top + 1 entries.
void AddDrawReach(std::span<const std::int64_t> classCounts,
                  std::span<std::int64_t> drawsReaching);

// Everything chance says of one forecast, for a check the model applies
// to.
struct ForecastTests {
  std::vector<double> classProbabilities;  // P(h), h = 0 .. top
  MatchTest matches;                       // the total matches T
  std::vector<RareWinTest> rareWins;       // in rising class
  CombinedVerdict verdict;
};

// The tests of a forecast of `shape` whose combinations compare the
// numbers of `compared` (distinct, within 1..N, M' each), whose hits over
// the checked draws total `observed`, and `drawsReaching` as AddDrawReach
// counts it, top + 1 entries.
ForecastTests TestForecast(const ChanceShape& shape,
                           std::span<const std::vector<std::int32_t>> compared,
                           std::int64_t observed,
                           std::span<const std::int64_t> drawsReaching);

}  // namespace prognoz
