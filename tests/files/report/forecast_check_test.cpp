// The report's check over the input tables: what it takes of them, and the
// check's hit counter giving the figures that counting every pair plainly
// gives, also for repeated, negative and uncompared numbers.
#include "files/report/forecast_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "files/report/json.h"
#include "files/report/report_case.h"
#include "input/tables.h"

namespace prognoz {
namespace {

using Numbers = std::vector<std::int32_t>;

const ReportFileNames Names{"dir/Tyraji.txt", "dir/Prognoz.txt"};

void SetRow(NumberRow& row, std::initializer_list<std::int32_t> numbers) {
  std::copy(numbers.begin(), numbers.end(), row);
}

// A 6-of-20 history of five draws, one with a repeated number, one with a
// number outside the range, and a forecast of 12 numbers per combination,
// of which 10 are compared: one combination repeats a number, one holds a
// negative number, one would hit the second draw only with its 11th.
struct SmallTables {
  std::unique_ptr<DrawHistory> history = std::make_unique<DrawHistory>();
  std::unique_ptr<ForecastSet> forecast = std::make_unique<ForecastSet>();

  SmallTables() {
    history->numbersPerDraw = 6;
    history->numberRange = 20;
    history->drawCount = 5;
    const std::int32_t drawNumbers[] = {41, 42, 43, 45, 46};
    std::copy(std::begin(drawNumbers), std::end(drawNumbers),
              history->drawNumber);
    SetRow(history->drawnNumbers[0], {1, 2, 3, 4, 5, 6, 99});
    SetRow(history->drawnNumbers[1], {11, 12, 13, 14, 15, 16});
    SetRow(history->drawnNumbers[2], {7, 7, 8, 9, 10, 20});
    SetRow(history->drawnNumbers[3], {1, 3, 5, 7, 9, 25});
    SetRow(history->drawnNumbers[4], {2, 4, 6, 8, 10, 12});
    forecast->numbersPerCombination = 12;
    forecast->combinationCount = 4;
    SetRow(forecast->combinations[0], {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    SetRow(forecast->combinations[1],
           {7, 7, 8, 17, 18, 19, 20, 1, 2, 3, 13, 14});
    SetRow(forecast->combinations[2],
           {-1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 1});
    SetRow(forecast->combinations[3],
           {1, 3, 5, 7, 9, 17, 18, 19, 20, 10, 11, 12});
  }
};

TEST(ReportCheck, TakesTheRowsFromTheStartRowAndTheNumbersEachHeaderGives) {
  const SmallTables tables;
  const ReportInput input =
      ReportInputOf(*tables.history, *tables.forecast, 4, Names);
  EXPECT_EQ(input.historyName, "dir/Tyraji.txt");
  EXPECT_EQ(input.forecastName, "dir/Prognoz.txt");
  EXPECT_EQ(input.numbersPerDraw, 6);
  EXPECT_EQ(input.numberRange, 20);
  EXPECT_EQ(input.numbersPerCombination, 12);
  ASSERT_EQ(input.draws.size(), 2U);
  EXPECT_EQ(input.draws[0].row, 4);
  EXPECT_EQ(input.draws[0].drawNumber, 45);
  EXPECT_EQ(input.draws[0].numbers, (Numbers{1, 3, 5, 7, 9, 25}));
  EXPECT_EQ(input.draws[1].row, 5);
  ASSERT_EQ(input.combinations.size(), 4U);
  EXPECT_EQ(input.combinations[2].row, 3);
  EXPECT_EQ(input.combinations[2].numbers,
            (Numbers{-1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 1}));

  // Only the first K numbers of a draw: the 99 after the sixth is not one.
  EXPECT_EQ(ReportInputOf(*tables.history, *tables.forecast, 1, Names)
                .draws[0]
                .numbers,
            (Numbers{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(
      ReportInputOf(*tables.history, *tables.forecast, 6, Names).draws.empty());
}

// The figures of the real check beside those of counting every pair.
void ExpectPlainFigures(const DrawHistory& history, const ForecastSet& forecast,
                        std::int32_t fromRow) {
  SCOPED_TRACE(testing::Message() << "from row " << fromRow);
  const std::string counted =
      ReportJson(CheckForReport(history, forecast, fromRow, Names));
  EXPECT_EQ(counted, ReportJson(tests::FiguresOf(
                         ReportInputOf(history, forecast, fromRow, Names))));
}

TEST(ReportCheck, HitCounterGivesThePlainCountsOfEveryPair) {
  const SmallTables tables;
  for (const std::int32_t fromRow : {1, 3, 5})
    ExpectPlainFigures(*tables.history, *tables.forecast, fromRow);
  const ReportFigures figures =
      CheckForReport(*tables.history, *tables.forecast, 1, Names);
  // The two 7s of combination 2 meet the two of the third draw in four
  // pairs; with its 8 and 20 it has six hits there.
  EXPECT_EQ(figures.combinations[1].bestHits, 6);
  EXPECT_EQ(figures.combinations[1].bestDrawNumbers, (Numbers{43}));
}

// A small generator of its own, so the case is the same everywhere.
class Numbers64 {
 public:
  std::int32_t Next(std::int32_t range) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::int32_t>((state_ >> 33) % range) + 1;
  }

 private:
  std::uint64_t state_ = 20260101;
};

TEST(ReportCheck, HitCounterGivesThePlainCountsAtKenoSize) {
  // Over 64 combinations, so that the counter's row sets take many words,
  // and some combinations with repeats, which it counts one by one.
  const auto history = std::make_unique<DrawHistory>();
  const auto forecast = std::make_unique<ForecastSet>();
  Numbers64 random;
  history->numbersPerDraw = 20;
  history->numberRange = 80;
  history->drawCount = 120;
  for (int row = 0; row < history->drawCount; ++row) {
    history->drawNumber[row] = 1000 + row;
    for (int j = 0; j < 20; ++j) {
      std::int32_t number = 0;
      do {
        number = random.Next(80);
      } while (std::count(history->drawnNumbers[row],
                          history->drawnNumbers[row] + j, number) != 0);
      history->drawnNumbers[row][j] = number;
    }
  }
  forecast->numbersPerCombination = 20;
  forecast->combinationCount = 150;
  for (int row = 0; row < forecast->combinationCount; ++row)
    for (int j = 0; j < 20; ++j)
      forecast->combinations[row][j] = random.Next(80);
  ExpectPlainFigures(*history, *forecast, 1);
  ExpectPlainFigures(*history, *forecast, 100);
}

}  // namespace
}  // namespace prognoz
