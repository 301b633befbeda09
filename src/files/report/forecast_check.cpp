/*
 * Copies the checked rows of the history and the rows of the forecast into a ReportInput, then has
 * BuildReportFigures ask for hit counts draw by draw. The callback passed to it maps a checked
 * draw back to its history row, lets one HitCounter classify that draw and copies the counts into
 * a shared buffer. Counts and combinations are matched by position alone, so both must stay in
 * forecast row order.
 */
#include "files/report/forecast_check.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "check/hit_counter.h"
#include "check/tables.h"
#include "input/table_rows.h"
#include "input/tables.h"

namespace prognoz {
namespace {

// The first `count` numbers of `row`, none for a count below 0; the
// readers keep counts within the table.
std::vector<std::int32_t> FirstNumbers(const NumberRow& row,
                                       std::int32_t count) {
  const auto size = static_cast<std::size_t>(NumbersPerRow(count));
  return {row, row + size};
}

}  // namespace

ReportInput ReportInputOf(const DrawHistory& history,
                          const ForecastSet& forecast, std::int32_t fromRow,
                          const ReportFileNames& names) {
  ReportInput input;
  input.historyName = names.history;
  input.forecastName = names.forecast;
  input.numbersPerDraw = history.numbersPerDraw;
  input.numberRange = history.numberRange;
  input.numbersPerCombination = forecast.numbersPerCombination;
  // Rows count from 1 and the tables from 0, so a fromRow of 0 or less is raised to 1, which reads
  // entry 0.
  for (std::int32_t row = std::max(fromRow, 1); row <= RowsOf(history); ++row) {
    input.draws.push_back(
        {row, history.drawNumber[row - 1],
         FirstNumbers(history.drawnNumbers[row - 1], history.numbersPerDraw)});
  }
  for (std::int32_t row = 1; row <= RowsOf(forecast); ++row) {
    input.combinations.push_back(
        {row, FirstNumbers(forecast.combinations[row - 1],
                           forecast.numbersPerCombination)});
  }
  return input;
}

ReportFigures CheckForReport(const DrawHistory& history,
                             const ForecastSet& forecast, std::int32_t fromRow,
                             const ReportFileNames& names,
                             std::optional<ReportPrizes> prizes) {
  ReportInput input = ReportInputOf(history, forecast, fromRow, names);
  input.prizes = std::move(prizes);
  // Large (150 KB at present): kept off the stack.
  const auto storage = std::make_unique<HitCounterStorage>();
  HitCounter counter(forecast, history.numbersPerDraw, *storage);
  std::vector<std::int32_t> hits(input.combinations.size());
  // The callback borrows input, counter and hits, so it must not outlive this call. Each call
  // overwrites the same buffer, which DrawHitsSource allows.
  return BuildReportFigures(input, [&](std::size_t checkedDraw) {
    // An index into the checked draws is not a history row: with fromRow 5, index 0 is row 5, read
    // from entry 4.
    const std::int32_t row = input.draws[checkedDraw].row;
    const HitClasses& classes =
        counter.ClassifyDraw(history.drawnNumbers[row - 1]);
    for (std::size_t c = 0; c < hits.size(); ++c)
      hits[c] = classes.HitsOf(static_cast<std::int32_t>(c) + 1);
    return std::span<const std::int32_t>(hits);
  });
}

}  // namespace prognoz
