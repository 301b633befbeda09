// The rows of the input tables and the numbers of each row, as far as the
// tables hold them: the counts of the headers, bounded by the capacities, and
// none for a count of 0 or less. Rows here are counted from 1, as the console
// question and the reports show them. The readers refuse counts over a
// table's capacity; a table filled otherwise is bounded all the same.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>

#include "input/tables.h"

namespace prognoz {

// The rows of the draw history: row 1 to its draw count, at most MaxDraws;
// none for a count of 0 or less.
constexpr std::int32_t RowsOf(const DrawHistory& history) {
  return std::clamp(history.drawCount, 0, MaxDraws);
}

// The rows of the forecast: its combination count, at most MaxCombinations.
constexpr std::int32_t RowsOf(const ForecastSet& forecast) {
  return std::clamp(forecast.combinationCount, 0, MaxCombinations);
}

// The numbers a table row holds of the `numbersPerRow` a header announces.
constexpr std::int32_t NumbersPerRow(std::int32_t numbersPerRow) {
  return std::clamp(numbersPerRow, 0, MaxNumbers);
}

// The numbers of each draw the history holds.
constexpr std::int32_t NumbersPerRow(const DrawHistory& history) {
  return NumbersPerRow(history.numbersPerDraw);
}

// The numbers of each combination the forecast holds.
constexpr std::int32_t NumbersPerRow(const ForecastSet& forecast) {
  return NumbersPerRow(forecast.numbersPerCombination);
}

// The numbers of the draw at `index` of the history's table, counted from
// 0 as its arrays are: NumbersPerRow of them, to read from a const history
// and to fill in one that is not.
template <typename History>
requires std::same_as<std::remove_const_t<History>, DrawHistory>
constexpr auto DrawnNumbersAt(History& history, std::int32_t index) {
  return std::span(history.drawnNumbers[index],
                   static_cast<std::size_t>(NumbersPerRow(history)));
}

// The numbers of the combination at `index` of the forecast's table, in
// the same way.
template <typename Forecast>
requires std::same_as<std::remove_const_t<Forecast>, ForecastSet>
constexpr auto CombinationAt(Forecast& forecast, std::int32_t index) {
  return std::span(forecast.combinations[index],
                   static_cast<std::size_t>(NumbersPerRow(forecast)));
}

// Whether `row` is one of rows 1 to `rows`.
constexpr bool IsRowAmong(std::int32_t row, std::int32_t rows) {
  return row >= 1 && row <= rows;
}

// Whether `row` is a row of the draw history, one a check may start from.
constexpr bool IsHistoryRow(const DrawHistory& history, std::int32_t row) {
  return IsRowAmong(row, RowsOf(history));
}

// The first row, in row order, whose draw number is `drawNumber` or more,
// where a check may start from a draw number; a history need not be
// sorted. None when no row reaches it.
constexpr std::optional<std::int32_t> FirstRowFromDrawNumber(
    const DrawHistory& history, std::int64_t drawNumber) {
  for (std::int32_t row = 1; row <= RowsOf(history); ++row)
    if (history.drawNumber[row - 1] >= drawNumber) return row;
  return std::nullopt;
}

// The highest draw number of the history; none without rows.
constexpr std::optional<std::int32_t> HighestDrawNumber(
    const DrawHistory& history) {
  const std::int32_t rows = RowsOf(history);
  if (rows == 0) return std::nullopt;
  return *std::max_element(history.drawNumber, history.drawNumber + rows);
}

}  // namespace prognoz
