/*
 * Fills a ForecastSet from text: the header gives the size and count of the combinations, both
 * checked against the table before any row is stored. The first failure is returned at once, and
 * earlier rows stay.
 */
#include "input/forecast_reader.h"

#include <span>

#include "input/layouts.h"
#include "input/table_rows.h"
#include "input/tables.h"
#include "textio/record_reader.h"

namespace prognoz {

void ReadForecastSet(TextUnit& unit, ForecastSet& forecast) {
  EndRunUnlessComplete(TryReadForecastSet(unit, forecast), unit);
}

InputOutcome TryReadForecastSet(TextUnit& unit, ForecastSet& forecast) {
  InputOutcome outcome;
  // The second header value is read to keep the order: without it combinationCount would take that
  // value instead of the third.
  outcome.failure = RecordReader::TryRead(
      unit, ForecastHeaderLine, forecast.numbersPerCombination,
      forecast.ignoredHeaderValue, forecast.combinationCount);
  if (outcome.failure != FailureNumber::None) return outcome;
  if (RefuseOverCapacity("numbers per combination",
                         forecast.numbersPerCombination, MaxNumbers, outcome) ||
      RefuseOverCapacity("combinations", forecast.combinationCount,
                         MaxCombinations, outcome)) {
    return outcome;
  }
  const auto numbers = static_cast<std::size_t>(NumbersPerRow(forecast));
  const std::int32_t rows = RowsOf(forecast);
  // With no numbers to read, each record is still consumed.
  for (std::int32_t row = 0; row < rows; ++row) {
    // The span ends after `numbers` cells, so the rest of the row keeps what it held.
    outcome.failure = RecordReader::TryRead(
        unit, CombinationRecordLine,
        std::span<std::int32_t>(forecast.combinations[row], numbers));
    if (outcome.failure != FailureNumber::None) return outcome;
  }
  return outcome;
}

}  // namespace prognoz
