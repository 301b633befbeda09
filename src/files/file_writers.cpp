/*
 * Writes each table as a header and then one record per row through RecordWriter; the header's
 * counts also set how many rows and numbers follow.
 */
#include "files/file_writers.h"

#include <span>

#include "input/input_layouts.h"
#include "textio/record_writer.h"

namespace prognoz {

void WriteDrawHistory(TextUnit& unit, const DrawHistory& history) {
  RecordWriter::Write(unit, HistoryHeaderLine, history.numbersPerDraw,
                      history.numberRange, history.drawCount);
  // Only this many entries of each row are written, so the count must lie between 0 and the row's
  // width.
  const auto numbersPerDraw = static_cast<std::size_t>(history.numbersPerDraw);
  for (int row = 0; row < history.drawCount; ++row) {
    RecordWriter::Write(unit, DrawRecordLine, history.drawNumber[row],
                        std::span<const std::int32_t>(history.drawnNumbers[row],
                                                      numbersPerDraw));
  }
}

void WriteForecastSet(TextUnit& unit, const ForecastSet& forecast) {
  // The ignored value is written as stored, since the layout has a field for it between the two
  // counts.
  RecordWriter::Write(unit, ForecastHeaderLine, forecast.numbersPerCombination,
                      forecast.ignoredHeaderValue, forecast.combinationCount);
  const auto length = static_cast<std::size_t>(forecast.numbersPerCombination);
  for (int row = 0; row < forecast.combinationCount; ++row) {
    RecordWriter::Write(
        unit, CombinationRecordLine,
        std::span<const std::int32_t>(forecast.combinations[row], length));
  }
}

}  // namespace prognoz
