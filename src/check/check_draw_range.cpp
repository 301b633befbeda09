/*
 * Counts each draw's hits against the whole forecast and reports them in one pass from the
 * starting row to the last. The loop writes a draw's header and numbers and keeps its counts in
 * the check tables while adding them to the totals. The summary table, totals and averages are
 * then written from those tables, so they must come after the loop.
 */
#include "check/check_draw_range.h"

#include <algorithm>
#include <span>

#include "check/hit_counter.h"
#include "check/layouts.h"
#include "input/table_rows.h"
#include "textio/record_writer.h"

namespace prognoz {
void CheckDrawRange(TextUnit& console, TextUnit& report,
                    const DrawHistory& history, const ForecastSet& forecast,
                    CheckTables& tables, std::int32_t startRow) {
  CheckTotals& check = tables.checkTotals;
  // Returning before any write leaves the tables as they were; past this point at least one row is
  // checked, so the averages never divide by zero.
  if (!IsHistoryRow(history, startRow)) return;
  const std::int32_t lastRow = RowsOf(history);

  // Both ends count: rows 98 to 100 give 3.
  const std::int32_t rowsToCheck = lastRow - startRow + 1;
  RecordWriter::WriteToConsoleAndReport(
      console, report, CheckedRangeLine, rowsToCheck,
      history.drawNumber[startRow - 1], history.drawNumber[lastRow - 1]);

  // The tables outlive the call, so counts from an earlier check would otherwise add to these.
  check.checkedCount = 0;
  std::fill(std::begin(check.totals), std::end(check.totals), 0);
  const auto drawSize = static_cast<std::size_t>(NumbersPerRow(history));
  HitCounter counter(forecast, history.numbersPerDraw, tables.hitCounter);
  for (std::int32_t row = startRow; row <= lastRow; ++row) {
    const std::int32_t p = ++check.checkedCount;
    std::copy_n(history.drawnNumbers[row - 1], drawSize, tables.currentDraw);
    RecordWriter::Write(report, DrawHeaderLine, history.drawNumber[row - 1]);
    RecordWriter::Write(
        report, DrawNumbersLines, history.numbersPerDraw,
        std::span<const std::int32_t>(tables.currentDraw, drawSize));
    // Called after the numbers are written because it is handed the report too, and its output has
    // to follow them.
    const HitCounts counts = counter.CountDrawHits(tables.currentDraw, report);
    check.perDraw[p - 1] = counts;
    check.totals[0] += counts.exactly2;
    check.totals[1] += counts.exactly3;
    check.totals[2] += counts.exactly4;
    check.totals[3] += counts.exactly5;
    check.totals[4] += counts.exactly6;
  }

  RecordWriter::Write(report, SummaryTableHeader);
  for (std::int32_t p = 1; p <= check.checkedCount; ++p) {
    const HitCounts& drawCounts = check.perDraw[p - 1];
    // Entry p belongs to row startRow + p - 1, counted from 1, hence the 2: with startRow 5, p = 1
    // reads index 4, the fifth row.
    RecordWriter::Write(
        report, SummaryTableRow, history.drawNumber[startRow + p - 2],
        drawCounts.exactly2, drawCounts.exactly3, drawCounts.exactly4,
        drawCounts.exactly5, drawCounts.exactly6);
  }

  // The quotient in double precision, stored rounded to float; the divisor
  // is the float count of checked draws.
  const double divisor = static_cast<float>(check.checkedCount);
  for (int c = 0; c < SummaryClasses; ++c) {
    check.averages[c] = static_cast<float>(check.totals[c] / divisor);
  }

  RecordWriter::WriteToConsoleAndReport(console, report, TotalsHeader,
                                        check.checkedCount,
                                        forecast.combinationCount);
  RecordWriter::WriteToConsoleAndReport(
      console, report, TotalsRow, std::span<const std::int32_t>(check.totals));
  RecordWriter::WriteToConsoleAndReport(
      console, report, AveragesLines, check.averages[0], check.averages[1],
      check.averages[2], check.averages[3], check.averages[4]);
}

}  // namespace prognoz
