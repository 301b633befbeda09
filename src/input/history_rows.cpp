/*
 * Answers questions about the rows of a draw history; LastHistoryRow bounds the other two, so they
 * stay within the table whatever the header announced.
 */
#include "input/history_rows.h"

#include <algorithm>

#include "input/input_tables.h"

namespace prognoz {

std::int32_t LastHistoryRow(const DrawHistory& history) {
  return std::clamp(history.drawCount, 0, MaxDraws);
}

std::optional<std::int32_t> FirstRowFromDrawNumber(const DrawHistory& history,
                                                   std::int64_t drawNumber) {
  // Rows count from 1, the array from 0. With draw numbers 5, 9, 7, asking for 6 gives row 2.
  for (std::int32_t row = 1; row <= LastHistoryRow(history); ++row)
    if (history.drawNumber[row - 1] >= drawNumber) return row;
  return std::nullopt;
}

std::optional<std::int32_t> HighestDrawNumber(const DrawHistory& history) {
  const std::int32_t rows = LastHistoryRow(history);
  if (rows == 0) return std::nullopt;
  return *std::max_element(history.drawNumber, history.drawNumber + rows);
}

}  // namespace prognoz
