#include "input/table_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "input/input_tables.h"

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

}  // namespace
}  // namespace prognoz
