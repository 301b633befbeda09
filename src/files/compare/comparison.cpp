/*
 * Turns a draw history and several forecasts into the figures that the comparison's outputs show.
 * A forecast is first checked against its draws on its own, which leaves its matches per draw, its
 * count of holders per number and, where the chance model applies, its tests. The pairs are then
 * tested from those stored figures, without going back to the draws. Holm's adjustment needs the
 * whole set of p at once, so it runs over the forecasts after the last is checked and over the
 * pairs after the last is tested. Rows count from 1 throughout, while the arrays behind them start
 * at 0.
 */
#include "files/compare/comparison.h"

#include <algorithm>
#include <cassert>
#include <memory>

#include "check/hit_counter.h"
#include "check/tables.h"
#include "files/compare/holm.h"
#include "files/compare/pair_test.h"
#include "input/table_rows.h"
#include "input/tables.h"

namespace prognoz {
namespace {

// Whether the chance model applies to the forecast's compared numbers and
// its checked draws, and the first row that breaks it.
ChanceModelVerdict ModelOf(const DrawHistory& history,
                           std::span<const std::vector<std::int32_t>> compared,
                           const ComparedForecast& figures) {
  const int k = history.numbersPerDraw;
  const int n = history.numberRange;
  // The lottery's shape is settled before the combinations, and these before the draws, so of
  // several faults the one reported is the first in that order.
  const ChanceModelVerdict shape = ShapeFault(k, n, figures.comparedNumbers);
  if (!shape.Applies()) return shape;
  for (std::size_t c = 0; c < compared.size(); ++c) {
    // Looks at the compared numbers alone: a bad number past them does not rule out the chance
    // model.
    const ChanceModelVerdict fault =
        CombinationFault(static_cast<int>(c) + 1, compared[c], n);
    if (!fault.Applies()) return fault;
  }
  for (int row = figures.fromRow; row <= figures.toRow; ++row) {
    const ChanceModelVerdict fault =
        DrawFault(row, history.drawNumber[row - 1],
                  DrawnNumbersAt(history, row - 1), k, n);
    if (!fault.Applies()) return fault;
  }
  return {};
}

// The draw-by-draw check of one forecast, counted as prognoz counts it:
// the matches of each draw, the draws reaching each class and the pairs
// in which a combination holds its draw whole.
void CountDraws(const DrawHistory& history, const ForecastSet& forecast,
                std::span<const std::vector<std::int32_t>> compared,
                ComparedForecast& figures,
                std::vector<std::int64_t>& drawsReaching) {
  // Large (150 KB at present): kept off the stack.
  const auto storage = std::make_unique<HitCounterStorage>();
  // The counter is handed the storage by reference, so the storage is declared first and outlives
  // it.
  HitCounter counter(forecast, history.numbersPerDraw, *storage);
  const auto top = static_cast<std::size_t>(figures.topClass);
  std::vector<std::int64_t> classCounts(top + 1);
  // Entry j stands for class j, from 0 to the top class, hence one entry more than the top class.
  drawsReaching.assign(top + 1, 0);
  for (int row = figures.fromRow; row <= figures.toRow; ++row) {
    const HitClasses& classes =
        counter.ClassifyDraw(history.drawnNumbers[row - 1]);
    const std::span<const std::int32_t> drawn =
        DrawnNumbersAt(history, row - 1);
    // The class counts belong to a single draw; without the reset, hits of earlier draws would
    // count towards this draw's reach.
    std::fill(classCounts.begin(), classCounts.end(), 0);
    std::int64_t matches = 0;
    for (std::size_t c = 0; c < compared.size(); ++c) {
      const std::int32_t hits =
          classes.HitsOf(static_cast<std::int32_t>(c) + 1);
      // The check keeps the index inside classCounts; hits above the top class still enter the
      // matches below.
      if (static_cast<std::size_t>(hits) <= top)
        ++classCounts[static_cast<std::size_t>(hits)];
      matches += hits;
      // The cheap conditions come first, so the full comparison runs for few pairs: with 6 numbers
      // drawn, a combination of 5 hits is passed over here.
      if (hits == 0 || hits < static_cast<std::int32_t>(drawn.size()) ||
          drawn.empty() || compared[c].size() < drawn.size() ||
          !HoldsDraw(compared[c], drawn))
        continue;
      HeldDrawFigures& held = figures.heldDraws;
      // The first pair finds a count of 0 and sets the whole record: count 1, the combination's
      // number from 1, and the draw's number. Later pairs raise the count and leave that first
      // example in place.
      if (held.pairs++ == 0)
        held = {1, static_cast<int>(c) + 1, history.drawNumber[row - 1]};
    }
    figures.drawMatches.push_back(matches);
    figures.observed += matches;
    AddDrawReach(classCounts, drawsReaching);
  }
}

// Counts the draws even where the chance model turns out not to apply, so the observed matches are
// filled in either way, while the tests stay empty. The sizes and row range must be set before
// CountDraws and ModelOf, which read them from the figures.
ComparedForecast CheckForecast(const DrawHistory& history,
                               const ComparisonEntry& entry) {
  const ForecastSet& forecast = *entry.forecast;
  ComparedForecast figures;
  figures.name = entry.name;
  figures.fileName = entry.fileName;
  figures.combinations = RowsOf(forecast);
  figures.numbersPerCombination = forecast.numbersPerCombination;
  figures.comparedNumbers = NumbersCompared(forecast.numbersPerCombination);
  // With 6 numbers drawn and 10 compared, the top class is 6. The floor of 0 matters because
  // CountDraws turns this value into an unsigned size.
  figures.topClass = std::max(
      0, std::min<int>(history.numbersPerDraw, figures.comparedNumbers));
  figures.fromRow = entry.fromRow;
  figures.toRow = RowsOf(history);
  // Both ends are included: rows 5 to 104 make 100 draws.
  figures.checkedDraws = figures.toRow - figures.fromRow + 1;
  figures.firstDrawNumber = history.drawNumber[figures.fromRow - 1];
  figures.lastDrawNumber = history.drawNumber[figures.toRow - 1];

  std::vector<std::vector<std::int32_t>> compared;
  for (std::int32_t c = 0; c < RowsOf(forecast); ++c) {
    const std::span<const std::int32_t> numbers = CombinationAt(forecast, c);
    // Copies the leading numbers of the combination, stopping at its end should it hold fewer than
    // the compared count.
    compared.emplace_back(
        numbers.begin(),
        numbers.begin() + std::min<std::ptrdiff_t>(
                              figures.comparedNumbers,
                              static_cast<std::ptrdiff_t>(numbers.size())));
  }
  figures.holders.assign(
      static_cast<std::size_t>(std::max(history.numberRange, 0)), 0);
  // This runs before the chance model is judged, so numbers outside the range can still turn up
  // and are skipped; they would index past the array.
  for (const std::vector<std::int32_t>& combination : compared)
    for (const std::int32_t number : combination)
      if (number >= 1 && number <= history.numberRange)
        ++figures.holders[static_cast<std::size_t>(number - 1)];

  std::vector<std::int64_t> drawsReaching;
  CountDraws(history, forecast, compared, figures, drawsReaching);
  figures.chanceModel = ModelOf(history, compared, figures);
  if (figures.chanceModel.Applies()) {
    const ChanceShape shape{history.numbersPerDraw, history.numberRange,
                            figures.comparedNumbers, figures.combinations,
                            figures.checkedDraws};
    figures.tests =
        TestForecast(shape, compared, figures.observed, drawsReaching);
  }
  return figures;
}

// The matches of `forecast` over the checked draws from row `fromRow` on.
std::int64_t MatchesFrom(const ComparedForecast& forecast, int fromRow) {
  // Entry 0 of drawMatches belongs to the forecast's own first row: for a forecast checked from
  // row 3 and a start at row 7, 4 entries are skipped. The start must not lie before the
  // forecast's first row.
  const auto skipped = static_cast<std::ptrdiff_t>(fromRow - forecast.fromRow);
  std::int64_t matches = 0;
  for (auto at = forecast.drawMatches.begin() + skipped;
       at != forecast.drawMatches.end(); ++at)
    matches += *at;
  return matches;
}

// Reads the finished forecasts and the last row from the figures, so it must run after all
// forecasts are checked.
ComparedPair TestPairOf(const ComparisonFigures& figures, std::size_t a,
                        std::size_t b) {
  const ComparedForecast& first = figures.forecasts[a];
  const ComparedForecast& second = figures.forecasts[b];
  ComparedPair pair;
  pair.a = a;
  pair.b = b;
  // Both forecasts are compared over their common draws: with first rows 10 and 25 and last row
  // 100, the pair starts at row 25 and has 76 draws.
  pair.fromRow = std::max(first.fromRow, second.fromRow);
  pair.draws = figures.lastRow - pair.fromRow + 1;
  pair.judged = first.tests && second.tests && first.NumbersCompared() > 0 &&
                second.NumbersCompared() > 0;
  // A pair not judged keeps its defaults: statistic 0, adjusted p 1 and no better forecast.
  if (!pair.judged) return pair;
  const PairTest test = TestPair(figures.lottery.numbersPerDraw,
                                 {first.holders, first.NumbersCompared(),
                                  MatchesFrom(first, pair.fromRow)},
                                 {second.holders, second.NumbersCompared(),
                                  MatchesFrom(second, pair.fromRow)},
                                 pair.draws);
  pair.statistic = test.statistic;
  pair.tail = test.tail;
  return pair;
}

// Holm's adjustment of `p` of the judged ones among `items`, each given
// back to its item.
template <typename Item, typename P, typename Set>
int AdjustJudged(std::vector<Item>& items, P pOf, Set setAdjusted) {
  // The two lists run in parallel, entry i of one belonging to entry i of the other. Items without
  // a p are left out of both, so they do not raise the number of tests Holm multiplies by, and
  // they keep the adjusted p they had. The pointers hold because the items are not added to or
  // moved meanwhile.
  std::vector<double> p;
  std::vector<Item*> judged;
  for (Item& item : items) {
    const std::optional<double> value = pOf(item);
    if (!value) continue;
    p.push_back(*value);
    judged.push_back(&item);
  }
  const std::vector<double> adjusted = HolmAdjusted(p);
  for (std::size_t i = 0; i < judged.size(); ++i)
    setAdjusted(*judged[i], adjusted[i]);
  return static_cast<int>(judged.size());
}

}  // namespace

ComparisonFigures CompareForecasts(const DrawHistory& history,
                                   const std::string& historyName,
                                   std::span<const ComparisonEntry> entries) {
  ComparisonFigures figures;
  figures.historyName = historyName;
  figures.lottery = {history.numbersPerDraw, history.numberRange};
  figures.lastRow = RowsOf(history);
  // Starts from the last row so that the minimum below can only move it back.
  figures.firstRow = figures.lastRow;
  for (const ComparisonEntry& entry : entries) {
    assert(IsHistoryRow(history, entry.fromRow));
    figures.firstRow = std::min<int>(figures.firstRow, entry.fromRow);
    figures.forecasts.push_back(CheckForecast(history, entry));
  }
  for (int row = figures.firstRow; row <= figures.lastRow; ++row)
    figures.drawNumbers.push_back(history.drawNumber[row - 1]);

  figures.forecastsJudged = AdjustJudged(
      figures.forecasts,
      [](const ComparedForecast& forecast) -> std::optional<double> {
        if (!forecast.tests) return std::nullopt;
        return forecast.tests->verdict.p;
      },
      [](ComparedForecast& forecast, double p) { forecast.adjustedP = p; });

  // Taking b above a gives each pair once and in the order the header promises: 4 forecasts make 6
  // pairs.
  for (std::size_t a = 0; a < figures.forecasts.size(); ++a)
    for (std::size_t b = a + 1; b < figures.forecasts.size(); ++b)
      figures.pairs.push_back(TestPairOf(figures, a, b));
  figures.pairsJudged = AdjustJudged(
      figures.pairs,
      [](const ComparedPair& pair) -> std::optional<double> {
        if (!pair.judged) return std::nullopt;
        return pair.tail.p;
      },
      [](ComparedPair& pair, double p) {
        pair.adjustedP = p;
        // A better forecast is named by the adjusted p, not the raw one. The statistic is a's rate
        // less b's, so a positive one favours a; at exactly 0 neither is ahead.
        if (p < VerdictLevel && pair.statistic != 0)
          pair.better = pair.statistic > 0 ? pair.a : pair.b;
      });
  return figures;
}

}  // namespace prognoz
