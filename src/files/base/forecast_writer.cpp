/*
 * Writes a forecast's header and then its rows, each with the record layout named for it.
 */
#include "files/base/forecast_writer.h"

#include <span>

#include "input/layouts.h"
#include "input/table_rows.h"
#include "input/tables.h"
#include "textio/record_writer.h"

namespace prognoz {

void WriteForecastSet(TextUnit& unit, const ForecastSet& forecast) {
  RecordWriter::Write(unit, ForecastHeaderLine, forecast.numbersPerCombination,
                      forecast.ignoredHeaderValue, forecast.combinationCount);
  const auto length = static_cast<std::size_t>(NumbersPerRow(forecast));
  const std::int32_t rows = RowsOf(forecast);
  for (std::int32_t row = 0; row < rows; ++row) {
    // The header carries the forecast's own counts unchanged, while NumbersPerRow and RowsOf set
    // how much of the table is written.
    RecordWriter::Write(
        unit, CombinationRecordLine,
        std::span<const std::int32_t>(forecast.combinations[row], length));
  }
}

}  // namespace prognoz
