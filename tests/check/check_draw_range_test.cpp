/*
 * Runs the draw check over tables built in memory and compares what it writes with expected text,
 * byte for byte, and the totals it leaves in the tables. A test appends draws and combinations,
 * then checks from a start row, counted from 1, through the last draw. The report receives the
 * range line, a listing per draw, the summary table and the totals; the console receives just the
 * range line and the totals. Expected text is built as records, with Cyrillic converted to CP866,
 * so a column that shifts by one character fails the comparison.
 */
#include "check/check_draw_range.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "check/checked_tables.h"
#include "support/cp866_text.h"
#include "support/transcript.h"
#include "support/worked_example.h"
#include "textio/memory_channel.h"
#include "textio/text_unit.h"

namespace prognoz {
namespace {

using tests::ConsoleOf;
using tests::Cp866;
using tests::Records;
using tests::ReportOf;
using tests::WorkedExampleRecords;

using Numbers = std::vector<std::int32_t>;

// The work tables with a console and a report in memory.
class CheckDrawRangeTest : public ::testing::Test {
 protected:
  // Appends a row without a bounds check, so the caller keeps within MaxDraws. The size of the
  // list becomes numbersPerDraw for the whole table: draws of one test need equal sizes, as the
  // last call decides for all rows.
  void AddDraw(std::int32_t drawNumber, const Numbers& numbers) {
    DrawHistory& history = tables_->drawHistory;
    const std::int32_t row = history.drawCount++;
    history.drawNumber[row] = drawNumber;
    std::copy(numbers.begin(), numbers.end(), history.drawnNumbers[row]);
    history.numbersPerDraw = static_cast<std::int32_t>(numbers.size());
  }
  // Works like AddDraw: the last combination's size holds for the whole forecast. A test without
  // combinations has to set numbersPerCombination itself.
  void AddCombination(const Numbers& numbers) {
    ForecastSet& forecast = tables_->forecastSet;
    std::copy(numbers.begin(), numbers.end(),
              forecast.combinations[forecast.combinationCount++]);
    forecast.numbersPerCombination = static_cast<std::int32_t>(numbers.size());
  }
  // Three 6-of-49 draws and three combinations of six numbers.
  void SmallHistoryAndForecast() {
    AddDraw(101, {3, 17, 22, 30, 41, 48});
    AddDraw(102, {5, 9, 11, 26, 33, 47});
    AddDraw(103, {1, 2, 3, 4, 5, 6});
    AddCombination({3, 17, 22, 30, 41, 48});
    AddCombination({5, 9, 11, 40, 42, 44});
    AddCombination({1, 2, 17, 23, 30, 41});
  }

  // Closes the report after the check, so a test that checks a second time makes a report unit of
  // its own.
  void Check(std::int32_t startRow) {
    tests::CheckTablesFrom(console_, report_, *tables_, startRow);
    report_.Close();
  }
  const std::string& Report() const { return reportFile_.Bytes(); }
  const std::string& Console() const { return consoleOut_.Bytes(); }
  // The report from the summary table's title on.
  std::string SummaryOnward() const {
    const std::size_t at = Report().find(Cp866("     ИТОГО УГАДАНО:"));
    // Steps back over the two bytes of the line end before the title, so the text starts with the
    // empty record above it. A report without a summary gives an empty string.
    return at == std::string::npos ? "" : Report().substr(at - 2);
  }

  // Held by pointer so that a test can swap in fresh tables between cases. make_unique
  // value-initialises them, which lets the Add methods start at row 0.
  std::unique_ptr<tests::CheckedTables> tables_ =
      std::make_unique<tests::CheckedTables>();
  MemoryChannel reportFile_;
  // The channel is declared before the unit that writes to it: members are built in declaration
  // order and destroyed in reverse, so the channel outlives the unit.
  TextUnit report_{UnitKind::File, "Rezult.txt", reportFile_, reportFile_};
  MemoryChannel consoleIn_;
  MemoryChannel consoleOut_;
  TextUnit console_{UnitKind::Console, "CON", consoleIn_, consoleOut_};
};

// The records of the totals and averages, as both units receive them.
Records Totals(const std::string& header, const std::string& totals,
               const std::string& averages) {
  // The totals and averages hold ASCII characters only and need no conversion, unlike the Cyrillic
  // lines.
  return {"",
          Cp866(header),
          Cp866("               \"2\"    \"3\"    \"4\"    \"5\"    \"6\""),
          "",
          totals,
          "",
          Cp866("     В среднем за тираж прогнозом угадывалось:"),
          averages};
}

TEST_F(CheckDrawRangeTest, ChecksTheLastTwoOfThreeDraws) {
  SmallHistoryAndForecast();
  Check(2);

  EXPECT_EQ(Report(), ReportOf(WorkedExampleRecords(4, 68)));
  // The console gets the three records of the range and the eight of the totals; the draw listings
  // and the summary table between them go to the report alone.
  EXPECT_EQ(Console(), ConsoleOf(tests::Join({WorkedExampleRecords(4, 6),
                                              WorkedExampleRecords(61, 68)})));

  const CheckTotals& check = tables_->check.checkTotals;
  // perDraw is indexed from the first checked draw, not from the first table row. Entry 0 is draw
  // 102, where the second combination hits 5, 9 and 11; entry 1 is draw 103, where the third hits
  // 1 and 2.
  EXPECT_EQ(check.checkedCount, 2);
  EXPECT_EQ(check.perDraw[0].exactly3, 1);
  EXPECT_EQ(check.perDraw[1].exactly2, 1);
}

TEST_F(CheckDrawRangeTest, StartsAtTheFirstOrAtTheLastRow) {
  struct Case {
    std::int32_t startRow;
    const char* range;
    Records summary;
    Records totals;
  };
  const std::string heads =
      Cp866("     Тираж     \"2\"    \"3\"    \"4\"    \"5\"    \"6\"");
  // From row 1, draw 101 gives one combination with six hits and one with three (17, 30, 41). Draw
  // 102 adds another three and draw 103 a two, so the totals are 1, 2, 0, 0, 1. Divided by three
  // draws they give .33, .67 and .33.
  const Case cases[] = {
      {1,
       "     Проверено   3 тиражей. С N 101 до N 103",
       {"       101      0      1      0      0      1",
        "       102      0      1      0      0      0",
        "       103      1      0      0      0      0"},
       Totals("     В   3 тиражах    3 прогнозами всего угадано",
              "                1      2      0      0      1",
              "              .33    .67    .00    .00    .33")},
      {3,
       "     Проверено   1 тиражей. С N 103 до N 103",
       {"       103      1      0      0      0      0"},
       Totals("     В   1 тиражах    3 прогнозами всего угадано",
              "                1      0      0      0      0",
              "             1.00    .00    .00    .00    .00")},
  };
  for (const Case& c : cases) {
    // The Add methods append, so without fresh tables the second case would see six draws and six
    // combinations.
    tables_ = std::make_unique<tests::CheckedTables>();
    SmallHistoryAndForecast();
    MemoryChannel file;
    MemoryChannel consoleOut;
    TextUnit report(UnitKind::File, "Rezult.txt", file, file);
    TextUnit console(UnitKind::Console, "CON", consoleIn_, consoleOut);
    tests::CheckTablesFrom(console, report, *tables_, c.startRow);
    report.Close();

    const Records range = {"", Cp866(c.range), ""};
    EXPECT_EQ(consoleOut.Bytes(), ConsoleOf(tests::Join({range, c.totals})))
        << "start row " << c.startRow;
    const Records title = {"", Cp866("     ИТОГО УГАДАНО:"), "", heads, "", ""};
    const std::string tail =
        ReportOf(tests::Join({title, c.summary, c.totals}));
    // Stops the test if the report is shorter than the expected tail; the unsigned subtraction
    // below would wrap and substr would throw.
    ASSERT_GE(file.Bytes().size(), tail.size());
    EXPECT_EQ(file.Bytes().substr(file.Bytes().size() - tail.size()), tail)
        << "start row " << c.startRow;
    EXPECT_EQ(file.Bytes().substr(0, ReportOf(range).size()), ReportOf(range))
        << "start row " << c.startRow;
  }
}

TEST_F(CheckDrawRangeTest, ShowsTheDrawNumbersOfTheRowsInRowOrder) {
  AddDraw(500, {1, 2, 3, 4, 5, 6});
  AddDraw(17, {1, 2, 3, 4, 5, 6});
  AddDraw(9999, {1, 2, 3, 4, 5, 6});
  AddCombination({1, 2, 40, 41, 42, 43});
  Check(1);

  // The range line has three characters for a draw number, so 9999 turns into asterisks, while the
  // draw's own heading and the summary have room for it.
  const std::string range =
      ReportOf({"", Cp866("     Проверено   3 тиражей. С N 500 до N ***"), ""});
  EXPECT_EQ(Report().substr(0, range.size()), range);
  std::size_t at = 0;
  for (const char* header :
       {"     ТИРАЖ N 500", "     ТИРАЖ N  17", "     ТИРАЖ N9999"}) {
    // Each search starts at the previous match, so the headings must follow in row order, 500
    // before 17. The line ends on both sides make the whole line match.
    at = Report().find("\r\n" + Cp866(header) + "\r\n", at);
    EXPECT_NE(at, std::string::npos) << header;
  }
  EXPECT_NE(
      SummaryOnward().find("\r\n\r\n"
                           "       500      1      0      0      0      0\r\n"
                           "        17      1      0      0      0      0\r\n"
                           "      9999      1      0      0      0      0\r\n"),
      std::string::npos)
      << SummaryOnward();
}

TEST_F(CheckDrawRangeTest, ShowsAsterisksForMoreThan999Draws) {
  for (int row = 1; row <= 1000; ++row) AddDraw(row, {7, 8, 9, 10, 11, 12});
  AddCombination({7, 8, 9, 10, 11, 12});
  Check(1);

  // Both the count of draws and the last draw number are 1000, one digit too wide for their
  // three-character fields. The totals column still holds 1000.
  const Records range = {
      "", Cp866("     Проверено *** тиражей. С N   1 до N ***"), ""};
  const Records totals =
      Totals("     В *** тиражах    1 прогнозами всего угадано",
             "                0      0      0      0   1000",
             "              .00    .00    .00    .00   1.00");
  EXPECT_EQ(Console(), ConsoleOf(tests::Join({range, totals})));
  EXPECT_NE(
      Report().find("\r\n      1000      0      0      0      0      1\r\n"),
      std::string::npos);
}

TEST_F(CheckDrawRangeTest, FillsTheColumnsWithTheLargestTotalAndAverage) {
  const Numbers numbers = {7, 8, 9, 10, 11, 12};
  for (int row = 1; row <= MaxDraws; ++row) AddDraw(row, numbers);
  for (int i = 0; i < MaxCombinations; ++i) AddCombination(numbers);
  Check(1);

  const Records range = {
      "", Cp866("     Проверено *** тиражей. С N   1 до N ***"), ""};
  // 3000 draws times 3000 combinations make 9000000 six-hit results, which take all seven
  // characters of the column and touch the zero before them. The average, 3000.00, is just as
  // wide.
  const Records totals =
      Totals("     В *** тиражах 3000 прогнозами всего угадано",
             "                0      0      0      09000000",
             "              .00    .00    .00    .003000.00");
  EXPECT_EQ(Console(), ConsoleOf(tests::Join({range, totals})));
  const std::string tail = ReportOf(
      tests::Join({{"      3000      0      0      0      0   3000"}, totals}));
  ASSERT_GE(Report().size(), tail.size());
  EXPECT_EQ(Report().substr(Report().size() - tail.size()), tail);
}

TEST_F(CheckDrawRangeTest, EmptyForecastGivesZeroCounts) {
  AddDraw(1, {1, 2, 3, 4, 5, 6});
  AddDraw(2, {1, 2, 3, 4, 5, 6});
  // No AddCombination call sets this size here. The averages divide by the two draws, not by the
  // number of combinations, so an empty forecast still gives .00.
  tables_->forecastSet.numbersPerCombination = 6;
  Check(1);

  const Records range = {
      "", Cp866("     Проверено   2 тиражей. С N   1 до N   2"), ""};
  const Records totals =
      Totals("     В   2 тиражах    0 прогнозами всего угадано",
             "                0      0      0      0      0",
             "              .00    .00    .00    .00    .00");
  EXPECT_EQ(Console(), ConsoleOf(tests::Join({range, totals})));
}

TEST_F(CheckDrawRangeTest, DrawWithoutNumbersShowsAnEmptyNumbersLine) {
  AddDraw(1, {});
  AddCombination({1, 2, 3, 4, 5, 6});
  Check(1);

  // The line of numbers keeps its prefix with the trailing space, and an empty record follows it.
  EXPECT_NE(Report().find(ReportOf({"", Cp866("     ТИРАЖ N   1"), "",
                                    Cp866("     Номеров в тираже -     0"),
                                    Cp866("     Номера - "), ""})),
            std::string::npos)
      << Report();
}

TEST_F(CheckDrawRangeTest, ComparesTheFirstTenOfTwelveNumbersPerCombination) {
  AddDraw(1, {1, 2, 3, 4, 5, 6});
  AddDraw(2, {1, 2, 3, 4, 5, 6});
  AddCombination({1, 2, 3, 4, 5, 6, 40, 41, 42, 43, 44, 45});
  // Its hits are its 11th and 12th numbers, which are not compared.
  AddCombination({40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 1, 2});
  Check(1);
  // Index 4 is the six-hit column: the first combination scores once in each of two draws.
  // Comparing all twelve numbers would put the second combination's two hits into index 0. The
  // table's own size stays 12 although ten are compared.
  EXPECT_EQ(tables_->check.checkTotals.totals[4], 2);
  EXPECT_EQ(tables_->check.checkTotals.totals[0], 0);
  EXPECT_EQ(tables_->forecastSet.numbersPerCombination, 12);
}

// Each check counts afresh: nothing of an earlier check's forecast stays.
TEST_F(CheckDrawRangeTest, CountsTheForecastAsItIsAtTheCheck) {
  AddDraw(1, {1, 2, 3, 4, 5, 6});
  AddCombination({1, 2, 40, 41, 42, 43});
  Check(1);
  // Turns 40 into 3, so the combination's two hits against the draw become three, and its count
  // moves from index 0 to index 1.
  tables_->forecastSet.combinations[0][2] = 3;
  MemoryChannel consoleOut;
  TextUnit console(UnitKind::Console, "CON", consoleIn_, consoleOut);
  MemoryChannel file;
  TextUnit report(UnitKind::File, "Rezult.txt", file, file);
  tests::CheckTablesFrom(console, report, *tables_, 1);
  EXPECT_EQ(tables_->check.checkTotals.totals[0], 0);
  EXPECT_EQ(tables_->check.checkTotals.totals[1], 1);
}

TEST_F(CheckDrawRangeTest, WritesNothingForARangeOutsideTheTable) {
  SmallHistoryAndForecast();
  // With three draws the valid start rows are 1 to 3; these lie just outside or below zero.
  for (const std::int32_t startRow : {0, -1, 4}) {
    tests::CheckTablesFrom(console_, report_, *tables_, startRow);
  }
  // The start row equals the draw count here, so a test against the count alone would accept it;
  // the table's capacity has to bound the range too. One report serves all four calls, and its
  // emptiness at the end covers each of them.
  tables_->drawHistory.drawCount = MaxDraws + 1;
  tests::CheckTablesFrom(console_, report_, *tables_, MaxDraws + 1);
  report_.Close();
  EXPECT_EQ(Report(), "");
  EXPECT_EQ(Console(), "");
}

}  // namespace
}  // namespace prognoz
