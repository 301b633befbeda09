/*
 * Writes each table through the record layouts, its header's three numbers first and in the order
 * the layout has them.
 */
#include "files/base/input_writers.h"

#include <cstdint>

#include "input/layouts.h"
#include "input/table_rows.h"
#include "input/tables.h"
#include "textio/record_writer.h"

namespace prognoz {

void WriteDrawHistory(TextUnit& unit, const DrawHistory& history) {
  RecordWriter::Write(unit, HistoryHeaderLine, history.numbersPerDraw,
                      history.numberRange, history.drawCount);
  // RowsOf bounds the rows, not the count just written to the header.
  for (std::int32_t row = 0; row < RowsOf(history); ++row)
    RecordWriter::Write(unit, DrawRecordLine, history.drawNumber[row],
                        DrawnNumbersAt(history, row));
}

void WriteForecastSet(TextUnit& unit, const ForecastSet& forecast) {
  // The middle value is written back as held, which keeps the count in the third field.
  RecordWriter::Write(unit, ForecastHeaderLine, forecast.numbersPerCombination,
                      forecast.ignoredHeaderValue, forecast.combinationCount);
  for (std::int32_t row = 0; row < RowsOf(forecast); ++row)
    RecordWriter::Write(unit, CombinationRecordLine,
                        CombinationAt(forecast, row));
}

}  // namespace prognoz
