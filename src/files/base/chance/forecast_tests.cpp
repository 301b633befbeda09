/*
 * Screens a forecast's sizes, combinations and checked draws for faults, then tests it against
 * chance. The fault functions return a default verdict when they find nothing. AddDrawReach builds
 * up, one draw at a time, the counts that TestForecast later takes. TestForecast turns the
 * combinations into weights per number, draws the law of the total from them, and judges total
 * matches and rare wins before combining the two. It checks none of its input itself.
 */
#include "files/base/chance/forecast_tests.h"

#include <algorithm>

#include "files/base/chance/draw_sum_law.h"
#include "files/base/chance/reach_chance.h"
#include "files/base/chance/sum_of_draws.h"

namespace prognoz {

ChanceModelVerdict ShapeFault(int numbersPerDraw, int numberRange,
                              int comparedNumbers) {
  // A range below 1 ends here too, as no K of 1 or more fits in it.
  if (numbersPerDraw < 1 || numbersPerDraw > numberRange)
    return {ChanceFault::DrawShape, 0, 0, numbersPerDraw};
  if (comparedNumbers > numberRange)
    return {ChanceFault::ComparedShape, 0, 0, comparedNumbers};
  return {};
}

ChanceModelVerdict CombinationFault(int row,
                                    std::span<const std::int32_t> compared,
                                    int numberRange) {
  const RowFault fault = FindRowFault(compared, numberRange);
  if (fault.kind == RowFault::Kind::Outside)
    return {ChanceFault::CombinationOutside, row, 0, fault.number};
  if (fault.kind == RowFault::Kind::Repeat)
    return {ChanceFault::CombinationRepeat, row, 0, fault.number};
  return {};
}

ChanceModelVerdict DrawFault(int row, std::int32_t drawNumber,
                             std::span<const std::int32_t> numbers,
                             int numbersPerDraw, int numberRange) {
  // The size goes first, so a draw of the wrong length is reported by its length even if it also
  // repeats a number.
  if (numbers.size() != static_cast<std::size_t>(numbersPerDraw))
    return {ChanceFault::DrawSize, row, drawNumber,
            static_cast<std::int32_t>(numbers.size())};
  const RowFault fault = FindRowFault(numbers, numberRange);
  if (fault.kind == RowFault::Kind::Outside)
    return {ChanceFault::DrawOutside, row, drawNumber, fault.number};
  if (fault.kind == RowFault::Kind::Repeat)
    return {ChanceFault::DrawRepeat, row, drawNumber, fault.number};
  return {};
}

bool HoldsDraw(std::span<const std::int32_t> combination,
               std::span<const std::int32_t> draw) {
  // An empty draw counts as held.
  return std::all_of(draw.begin(), draw.end(), [&](std::int32_t number) {
    return std::find(combination.begin(), combination.end(), number) !=
           combination.end();
  });
}

void AddDrawReach(std::span<const std::int64_t> classCounts,
                  std::span<std::int64_t> drawsReaching) {
  std::int64_t reached = 0;
  // From the top class down, so that `reached` is the combinations with h or more hits. Counts {7,
  // 2, 0, 1} give 1, 1, 3, 10 for h = 3 .. 0, and each entry rises by one, however many
  // combinations reached it.
  for (std::size_t h = classCounts.size(); h-- > 0;) {
    reached += classCounts[h];
    if (reached > 0) ++drawsReaching[h];
  }
}

ForecastTests TestForecast(const ChanceShape& shape,
                           std::span<const std::vector<std::int32_t>> compared,
                           std::int64_t observed,
                           std::span<const std::int64_t> drawsReaching) {
  ForecastTests tests;
  tests.classProbabilities = HitClassProbabilities(shape);
  std::vector<std::int64_t> holders(
      static_cast<std::size_t>(shape.numberRange));
  // Number j is counted at j - 1, so a number outside 1..N would write out of bounds. Combinations
  // {1, 2} and {1, 3} with N = 4 give {2, 1, 1, 0}; the draw {1, 3} then weighs 3, its 1 + 2 hits.
  for (const std::vector<std::int32_t>& combination : compared)
    for (const std::int32_t number : combination)
      ++holders[static_cast<std::size_t>(number - 1)];
  const SumOfDraws total(DrawSumLaw(shape.numbersPerDraw, holders),
                         shape.checkedDraws);
  tests.matches =
      TestTotalMatches(observed, TotalMatchMoments(shape, holders), total);
  const ReachCounter reach(shape.numbersPerDraw, shape.numberRange, compared);
  tests.rareWins =
      TestRareWins(shape, AtLeastProbabilities(tests.classProbabilities),
                   drawsReaching, reach);
  // Needs both results above, and the same `total` that judged the matches.
  tests.verdict =
      CombineTests(tests.matches, total, tests.rareWins, shape.checkedDraws);
  return tests;
}

}  // namespace prognoz
