/*
 * Fills the two input tables from their text units, header first and then one record per row. The
 * Try functions stop at the first failure or refusal and return it; the other two hand that
 * outcome to EndRunUnlessComplete. The header has to come first, because its stored counts set
 * both the number of rows and the length of each row's span.
 */
#include "input/readers.h"

#include "input/layouts.h"
#include "input/table_rows.h"
#include "input/tables.h"
#include "textio/record_reader.h"

namespace prognoz {

void ReadDrawHistory(TextUnit& unit, DrawHistory& history) {
  EndRunUnlessComplete(TryReadDrawHistory(unit, history), unit);
}

InputOutcome TryReadDrawHistory(TextUnit& unit, DrawHistory& history) {
  InputOutcome outcome;
  outcome.failure =
      RecordReader::TryRead(unit, HistoryHeaderLine, history.numbersPerDraw,
                            history.numberRange, history.drawCount);
  if (outcome.failure != FailureNumber::None) return outcome;
  // I2 and I4 let a header announce 99 numbers and 9999 draws. Unrefused, RowsOf and
  // DrawnNumbersAt would cut these to 20 and 3000 and the rest would go unread without a word.
  if (RefuseOverCapacity("numbers per draw", history.numbersPerDraw, MaxNumbers,
                         outcome) ||
      RefuseOverCapacity("draws", history.drawCount, MaxDraws, outcome)) {
    return outcome;
  }
  for (std::int32_t row = 0; row < RowsOf(history); ++row) {
    outcome.failure =
        RecordReader::TryRead(unit, DrawRecordLine, history.drawNumber[row],
                              DrawnNumbersAt(history, row));
    // Rows already read stay in the table, and drawCount keeps the announced count.
    if (outcome.failure != FailureNumber::None) return outcome;
  }
  return outcome;
}

void ReadForecastSet(TextUnit& unit, ForecastSet& forecast) {
  EndRunUnlessComplete(TryReadForecastSet(unit, forecast), unit);
}

InputOutcome TryReadForecastSet(TextUnit& unit, ForecastSet& forecast) {
  InputOutcome outcome;
  outcome.failure = RecordReader::TryRead(
      unit, ForecastHeaderLine, forecast.numbersPerCombination,
      forecast.ignoredHeaderValue, forecast.combinationCount);
  if (outcome.failure != FailureNumber::None) return outcome;
  // The checks stop at the first refusal, so with both counts over only the numbers per
  // combination are reported.
  if (RefuseOverCapacity("numbers per combination",
                         forecast.numbersPerCombination, MaxNumbers, outcome) ||
      RefuseOverCapacity("combinations", forecast.combinationCount,
                         MaxCombinations, outcome)) {
    return outcome;
  }
  // With no numbers to read, each record is still consumed.
  for (std::int32_t row = 0; row < RowsOf(forecast); ++row) {
    outcome.failure = RecordReader::TryRead(unit, CombinationRecordLine,
                                            CombinationAt(forecast, row));
    if (outcome.failure != FailureNumber::None) return outcome;
  }
  return outcome;
}

}  // namespace prognoz
