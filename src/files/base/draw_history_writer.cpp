/*
 * Writes a draw history as text records: a header with the numbers per draw, the number range and
 * the draw count, then one record for each row, in row order.
 */
#include "files/base/draw_history_writer.h"

#include <span>

#include "input/layouts.h"
#include "input/table_rows.h"
#include "input/tables.h"
#include "textio/record_writer.h"

namespace prognoz {

void WriteDrawHistory(TextUnit& unit, const DrawHistory& history) {
  RecordWriter::Write(unit, HistoryHeaderLine, history.numbersPerDraw,
                      history.numberRange, history.drawCount);
  const auto numbersPerDraw = static_cast<std::size_t>(NumbersPerRow(history));
  const std::int32_t rows = RowsOf(history);
  for (std::int32_t row = 0; row < rows; ++row) {
    // The span limits the record to the row's first numbersPerDraw entries.
    RecordWriter::Write(unit, DrawRecordLine, history.drawNumber[row],
                        std::span<const std::int32_t>(history.drawnNumbers[row],
                                                      numbersPerDraw));
  }
}

}  // namespace prognoz
