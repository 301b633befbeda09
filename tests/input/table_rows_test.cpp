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
  };
  const Case cases[] = {
      {3, 3}, {1, 1}, {0, 0}, {-7, 0}, {MaxDraws, MaxDraws}, {3001, MaxDraws},
  };
  const auto history = std::make_unique<DrawHistory>();
  for (const Case& c : cases) {
    history->drawCount = c.drawCount;
    EXPECT_EQ(RowsOf(*history), c.rows) << c.drawCount;
    EXPECT_FALSE(IsHistoryRow(*history, 0)) << c.drawCount;
    EXPECT_FALSE(IsHistoryRow(*history, -1)) << c.drawCount;
    EXPECT_EQ(IsHistoryRow(*history, 1), c.rows >= 1) << c.drawCount;
    EXPECT_EQ(IsHistoryRow(*history, c.rows), c.rows >= 1) << c.drawCount;
    EXPECT_FALSE(IsHistoryRow(*history, c.rows + 1)) << c.drawCount;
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
