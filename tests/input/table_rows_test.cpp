#include "input/table_rows.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "input/tables.h"

namespace prognoz {
namespace {

// A history's rows are 1 to its draw count, never past the table and none
// for a count of 0 or less; a start row is one of them or is refused.
TEST(TableRows, HistoryHoldsRowsOneToItsDrawsWithinTheTable) {
  struct Case {
    std::int32_t drawCount;
    std::int32_t rows;
    std::int32_t row;
    bool isRow;
  };
  const Case cases[] = {
      {3, 3, 1, true},
      {3, 3, 3, true},
      {3, 3, 4, false},
      {3, 3, 0, false},
      {3, 3, -1, false},
      {1, 1, 1, true},
      {0, 0, 1, false},
      {0, 0, 0, false},
      {-7, 0, 1, false},
      {MaxDraws, MaxDraws, MaxDraws, true},
      {MaxDraws + 1, MaxDraws, MaxDraws, true},
      {MaxDraws + 1, MaxDraws, MaxDraws + 1, false},
  };
  const auto history = std::make_unique<DrawHistory>();
  for (const Case& c : cases) {
    history->drawCount = c.drawCount;
    EXPECT_EQ(RowsOf(*history), c.rows) << c.drawCount;
    EXPECT_EQ(IsHistoryRow(*history, c.row), c.isRow)
        << "row " << c.row << " of " << c.drawCount;
  }
}

// The forecast's rows and both tables' numbers per row: the header's count
// within the table, none for a count of 0 or less.
TEST(TableRows, TablesHoldTheirCountsWithinTheirCapacity) {
  struct Case {
    std::int32_t count;
    std::int32_t rows;     // of a forecast of `count` combinations
    std::int32_t numbers;  // of a row of `count` numbers
  };
  const Case cases[] = {
      {-1, 0, 0},
      {0, 0, 0},
      {1, 1, 1},
      {MaxNumbers, MaxNumbers, MaxNumbers},
      {MaxNumbers + 1, MaxNumbers + 1, MaxNumbers},
      {MaxCombinations, MaxCombinations, MaxNumbers},
      {MaxCombinations + 1, MaxCombinations, MaxNumbers},
  };
  const auto history = std::make_unique<DrawHistory>();
  const auto forecast = std::make_unique<ForecastSet>();
  for (const Case& c : cases) {
    forecast->combinationCount = c.count;
    forecast->numbersPerCombination = c.count;
    history->numbersPerDraw = c.count;
    EXPECT_EQ(RowsOf(*forecast), c.rows) << c.count;
    EXPECT_EQ(NumbersPerRow(*forecast), c.numbers) << c.count;
    EXPECT_EQ(NumbersPerRow(*history), c.numbers) << c.count;
    EXPECT_EQ(NumbersPerRow(c.count), c.numbers) << c.count;
  }
}

// A history whose rows hold these draw numbers, in this order.
std::unique_ptr<DrawHistory> HistoryOf(
    const std::vector<std::int32_t>& numbers) {
  auto history = std::make_unique<DrawHistory>();
  history->numbersPerDraw = 6;
  history->numberRange = 49;
  history->drawCount = static_cast<std::int32_t>(numbers.size());
  for (std::size_t i = 0; i < numbers.size(); ++i)
    history->drawNumber[i] = numbers[i];
  return history;
}

TEST(TableRows, FirstRowFromADrawNumberInAnUnsortedHistory) {
  // Unsorted, with 103 missing: the first row reaching a number wins.
  const auto history = HistoryOf({101, 102, 105, 104, 107, 106});
  struct Case {
    std::int64_t drawNumber;
    std::optional<std::int32_t> row;
  };
  const Case cases[] = {
      {0, 1},   {101, 1}, {102, 2}, {103, 3},
      {104, 3}, {106, 5}, {107, 5}, {108, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FirstRowFromDrawNumber(*history, c.drawNumber), c.row)
        << c.drawNumber;
  EXPECT_EQ(HighestDrawNumber(*history), 107);
}

TEST(TableRows, AHistoryWithoutDrawsHasNoRow) {
  const auto history = HistoryOf({});
  history->drawCount = -3;  // a header may announce fewer than none
  EXPECT_EQ(FirstRowFromDrawNumber(*history, 0), std::nullopt);
  EXPECT_EQ(HighestDrawNumber(*history), std::nullopt);
}

// That `numbers` are the first `size` of `row`.
template <typename Number>
void ExpectFirstOf(std::span<Number> numbers, const std::int32_t* row,
                   std::size_t size) {
  EXPECT_EQ(numbers.data(), row);
  EXPECT_EQ(numbers.size(), size);
}

// A row's numbers are the first of its table row, as many as each row holds
// within the table: to fill through the reader, to read through the writer.
TEST(TableRows, ARowsNumbersAreTheFirstOfItsTableRow) {
  struct Case {
    std::int32_t numbersPerRow;
    std::size_t size;
  };
  const Case cases[] = {{6, 6},
                        {MaxNumbers, MaxNumbers},
                        {MaxNumbers + 1, MaxNumbers},
                        {0, 0},
                        {-2, 0}};
  const auto history = std::make_unique<DrawHistory>();
  const auto forecast = std::make_unique<ForecastSet>();
  const DrawHistory& readOnly = *history;
  static_assert(std::is_same_v<decltype(DrawnNumbersAt(readOnly, 0)),
                               std::span<const std::int32_t>>);
  static_assert(std::is_same_v<decltype(CombinationAt(*forecast, 0)),
                               std::span<std::int32_t>>);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.numbersPerRow);
    history->numbersPerDraw = c.numbersPerRow;
    forecast->numbersPerCombination = c.numbersPerRow;
    ExpectFirstOf(DrawnNumbersAt(*history, 2), history->drawnNumbers[2],
                  c.size);
    ExpectFirstOf(CombinationAt(*forecast, 2), forecast->combinations[2],
                  c.size);
    ExpectFirstOf(DrawnNumbersAt(readOnly, 2), readOnly.drawnNumbers[2],
                  c.size);
  }
}

}  // namespace
}  // namespace prognoz
