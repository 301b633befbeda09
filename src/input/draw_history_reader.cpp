/*
 * Fills a DrawHistory from text, letting the header's figures bound the loop over the records only
 * once they fit the table. The first failure ends the reading, with the rows before it left in
 * place.
 */
#include "input/draw_history_reader.h"

#include <span>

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
  // With both figures too large only the numbers per draw are refused, as || stops there.
  if (RefuseOverCapacity("numbers per draw", history.numbersPerDraw, MaxNumbers,
                         outcome) ||
      RefuseOverCapacity("draws", history.drawCount, MaxDraws, outcome)) {
    return outcome;
  }
  const auto numbers = static_cast<std::size_t>(NumbersPerRow(history));
  const std::int32_t rows = RowsOf(history);
  for (std::int32_t row = 0; row < rows; ++row) {
    // With 6 numbers per draw, a record fills drawNumber[row] and the first 6 cells of
    // drawnNumbers[row].
    outcome.failure = RecordReader::TryRead(
        unit, DrawRecordLine, history.drawNumber[row],
        std::span<std::int32_t>(history.drawnNumbers[row], numbers));
    if (outcome.failure != FailureNumber::None) return outcome;
  }
  return outcome;
}

}  // namespace prognoz
