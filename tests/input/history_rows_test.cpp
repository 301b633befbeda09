// The history's rows: the last one held and where a draw number starts.
#include "input/history_rows.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "input/input_tables.h"

namespace prognoz {
namespace {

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

TEST(HistoryRows, FirstRowFromADrawNumberInAnUnsortedHistory) {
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
  EXPECT_EQ(LastHistoryRow(*history), 6);
}

TEST(HistoryRows, AHistoryWithoutDrawsHasNoRow) {
  const auto history = HistoryOf({});
  history->drawCount = -3;  // a header may announce fewer than none
  EXPECT_EQ(LastHistoryRow(*history), 0);
  EXPECT_EQ(FirstRowFromDrawNumber(*history, 0), std::nullopt);
  EXPECT_EQ(HighestDrawNumber(*history), std::nullopt);
}

}  // namespace
}  // namespace prognoz
