// The whole run with its check, from the built program in a scratch folder.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "e2e/run_records.h"
#include "support/cp866_text.h"
#include "support/hit_listing.h"
#include "support/program_runner.h"
#include "support/transcript.h"
#include "support/worked_example.h"

namespace prognoz {
namespace {

using tests::BannerRecords;
using tests::CheckedRangeRecords;
using tests::ClosingBlockRecords;
using tests::ConsoleOf;
using tests::ConsoleOfCompleteRun;
using tests::Cp866;
using tests::DrawRecords;
using tests::HitClasses;
using tests::HitListingBytes;
using tests::InputCountsRecords;
using tests::IsFailureReport;
using tests::Join;
using tests::LotteryTypeRecords;
using tests::Records;
using tests::ReportOf;
using tests::ReportOfCompleteRun;
using tests::ResultFileNoticeRecords;
using tests::RunOptions;
using tests::RunProgramIn;
using tests::RunResult;
using tests::ScratchFolder;
using tests::StartPromptRecords;
using tests::StopLines;
using tests::SummaryRecords;
using tests::TotalsRecords;
using tests::WorkedExampleRecords;
using tests::WorkedExampleReport;

using Numbers = std::vector<int>;

// The three draws and three combinations of the small complete run.
const std::string SmallHistory =
    " 6 49   3\r\n 101   31722304148\r\n 102   5 911263347\r\n"
    " 103   1 2 3 4 5 6\r\n";
// Combination 1 repeats the numbers of draw 101, which gives the small run its one case of 6 hits.
// Combination 3 shares 17, 30 and 41 with that draw, so it has 3 hits there.
const std::string SmallForecast =
    " 6  0   3\r\n 3 17 22 30 41 48\r\n 5  9 11 40 42 44\r\n"
    " 1  2 17 23 30 41\r\n";

// A header line for either input file: Header(6, 49, 3) gives " 6 49   3". The widths are
// minimums, so a count above 9999 would spill out of its four columns.
std::string Header(int first, int second, int count) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d%3d%4d\r\n", first, second, count);
  return text;
}

// A draw record: the draw number in four columns, two blanks, then the
// numbers in two columns each.
std::string DrawLine(int drawNumber, const Numbers& numbers) {
  // The draw number and its two blanks take six characters plus the terminator. The same buffer
  // then holds each number in turn.
  char text[8];
  std::snprintf(text, sizeof text, "%4d  ", drawNumber);
  std::string line = text;
  for (const int number : numbers) {
    std::snprintf(text, sizeof text, "%2d", number);
    line += text;
  }
  return line + "\r\n";
}

// A combination record: the first number in two columns, the others in
// three.
std::string CombinationLine(const Numbers& numbers) {
  std::string line;
  char text[8];
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // {1, 2, 40} becomes " 1  2 40". Unlike in a draw record, a blank always parts two-digit
    // numbers here.
    std::snprintf(text, sizeof text, i == 0 ? "%2d" : "%3d", numbers[i]);
    line += text;
  }
  return line + "\r\n";
}

// Fills the folder with both inputs and runs the program with `answers` on standard input.
// Rezult.txt has to exist beforehand, since the program does not start without it. Its old text
// also shows up in the comparison if a run fails to replace it.
RunResult RunWith(const ScratchFolder& folder, const std::string& history,
                  const std::string& forecast, const std::string& answers) {
  folder.Write("Tyraji.txt", history);
  folder.Write("Prognoz.txt", forecast);
  folder.Write("Rezult.txt", "an older report\r\n");
  RunOptions options;
  options.standardInput = answers;
  return RunProgramIn(folder, options);
}

// The answer is a row of the history, not a draw number: 2 selects rows 2 and 3, which are draws
// 102 and 103.
TEST(CheckRun, ChecksTheLastTwoOfThreeDraws) {
  ScratchFolder folder;
  const RunResult run = RunWith(folder, SmallHistory, SmallForecast, "2\r\n");

  const Records report = WorkedExampleReport();
  // Stops the test here if the worked example does not have its 68 records, because the record
  // ranges 4 to 6 and 61 to 68 used below count on that length.
  ASSERT_EQ(report.size(), 68U);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errorOutput, "");
  EXPECT_EQ(run.standardOutput,
            ConsoleOfCompleteRun(3, 3,
                                 Join({WorkedExampleRecords(4, 6),
                                       WorkedExampleRecords(61, 68)})));
  EXPECT_EQ(folder.Read("Rezult.txt"),
            ReportOf(Join({report, ClosingBlockRecords()})));
}

// The three draws' listings, numbers and counts of the small run.
struct SmallDraw {
  int drawNumber;
  Numbers numbers;
  // Combination numbers, counted from 1, grouped by hits: the index is the number of hits, from 0
  // to 6.
  HitClasses classes;
  // The draw number, then how many combinations have 2, 3, 4, 5 and 6 hits. Those with 0 or 1 hit
  // are listed in `classes` but not counted here: for draw 103 only combination 3 counts.
  std::array<int, 6> summary;
};

// In file order, so row n is element n - 1. These values follow from SmallHistory and
// SmallForecast and must change with them. Draw 102, for example, shares 5, 9 and 11 with
// combination 2 and nothing with the other two, hence {1, 3} under 0 hits and {2} under 3.
const SmallDraw SmallDraws[] = {
    {101,
     {3, 17, 22, 30, 41, 48},
     {{2}, {}, {}, {3}, {}, {}, {1}},
     {101, 0, 1, 0, 0, 1}},
    {102,
     {5, 9, 11, 26, 33, 47},
     {{1, 3}, {}, {}, {2}, {}, {}, {}},
     {102, 0, 1, 0, 0, 0}},
    {103,
     {1, 2, 3, 4, 5, 6},
     {{}, {1, 2}, {3}, {}, {}, {}, {}},
     {103, 1, 0, 0, 0, 0}},
};

// The report bytes of the small run's check from `startRow` on, and what
// the console shows of it.
struct SmallCheck {
  std::string report;
  Records console;
};

// Builds what a check of rows `startRow` to 3 should give. The totals and averages are passed in
// rather than summed from SmallDraws, so each case states them outright, for 2 to 6 hits in that
// order.
SmallCheck SmallCheckFrom(int startRow, const std::array<int, 5>& totals,
                          const std::string& averagesLine) {
  // Both ends count: starting at row 1 checks 3 draws, starting at row 3 checks 1.
  const int rows = 3 - startRow + 1;
  const Records range = CheckedRangeRecords(
      rows, SmallDraws[startRow - 1].drawNumber, SmallDraws[2].drawNumber);
  std::string report = ReportOf(range);
  std::vector<std::array<int, 6>> summary;
  for (int row = startRow; row <= 3; ++row) {
    const SmallDraw& draw = SmallDraws[row - 1];
    // HitListingBytes already yields report bytes, while records must first go through ReportOf.
    // The 3 is the number of combinations.
    report += ReportOf(DrawRecords(draw.drawNumber, draw.numbers)) +
              HitListingBytes(3, draw.classes);
    summary.push_back(draw.summary);
  }
  const Records totalsRecords = TotalsRecords(rows, 3, totals, averagesLine);
  report += ReportOf(Join({SummaryRecords(summary), totalsRecords}));
  // The console gets only the range and the totals. The listings of the draws and the summary go
  // to the report alone.
  return {report, Join({range, totalsRecords})};
}

TEST(CheckRun, StartsAtTheFirstOrAtTheLastRow) {
  struct Case {
    const char* answer;
    SmallCheck check;
  };
  // From row 1, the totals 1, 2 and 1 over three draws average .33, .67 and .33. From row 3, only
  // draw 103 counts, and its single combination with 2 hits averages 1.00.
  const Case cases[] = {
      {"1\r\n",
       SmallCheckFrom(1, {1, 2, 0, 0, 1},
                      "              .33    .67    .00    .00    .33")},
      {"3\r\n",
       SmallCheckFrom(3, {1, 0, 0, 0, 0},
                      "             1.00    .00    .00    .00    .00")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    ScratchFolder folder;
    const RunResult run =
        RunWith(folder, SmallHistory, SmallForecast, c.answer);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.standardOutput, ConsoleOfCompleteRun(3, 3, c.check.console));
    EXPECT_EQ(folder.Read("Rezult.txt"),
              ReportOfCompleteRun(" 6 ИЗ \"49\"", c.check.report));
  }
}

// The last row stands right-aligned in five columns, so 3 gets four blanks before it. `lastRow`
// may have at most five digits, or the count of blanks would wrap around.
Records RefusalRecords(int lastRow) {
  const std::string value = std::to_string(lastRow);
  return {Cp866("     Нет такой строки в файле тиражей: введите число от 1 "
                "до") +
          std::string(5 - value.size(), ' ') + value};
}

// The console up to the read of the last answer, after `refusals` refused
// ones.
std::string ConsoleUpToLastAnswer(int refusals) {
  // Each refusal adds its message and a fresh prompt, so the prompt appears `refusals` + 1 times.
  Records records =
      Join({BannerRecords(), InputCountsRecords(3, 3), StartPromptRecords()});
  for (int i = 0; i < refusals; ++i) {
    records = Join({records, RefusalRecords(3), StartPromptRecords()});
  }
  // This line end is on the console even when the read then finds no input, as the end-of-input
  // test below expects.
  return ConsoleOf(records) + "\r\n";
}

TEST(CheckRun, AsksAgainForAnAnswerOutsideTheHistory) {
  ScratchFolder folder;
  // 0, 4, the lone comma and -7 are each refused, then 3 is accepted. The comma leads to another
  // prompt, not to a failed run.
  const RunResult run = RunWith(folder, SmallHistory, SmallForecast,
                                "0\r\n4\r\n,\r\n-7\r\n3\r\n");

  const SmallCheck check = SmallCheckFrom(
      3, {1, 0, 0, 0, 0}, "             1.00    .00    .00    .00    .00");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.standardOutput,
            ConsoleUpToLastAnswer(4) +
                ConsoleOf(Join({check.console, ResultFileNoticeRecords(),
                                ClosingBlockRecords()})) +
                StopLines());
  // Refusals leave no trace in the report: it equals that of a run answered with 3 at once.
  EXPECT_EQ(folder.Read("Rezult.txt"),
            ReportOfCompleteRun(" 6 ИЗ \"49\"", check.report));
}

// 9 is above the last row, so the program prompts again and finds no more input. The lottery type
// line is written before the answer is read, so it has already replaced the older report.
TEST(CheckRun, EndOfInputAfterARefusedAnswerEndsTheRun) {
  ScratchFolder folder;
  const RunResult run = RunWith(folder, SmallHistory, SmallForecast, "9\r\n");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_TRUE(IsFailureReport(run.errorOutput, "F6501: READ(CON)"));
  EXPECT_EQ(run.standardOutput, ConsoleUpToLastAnswer(1));
  EXPECT_EQ(folder.Read("Rezult.txt"),
            ReportOf(LotteryTypeRecords(" 6 ИЗ \"49\"")));
}

TEST(CheckRun, ShowsTheDrawNumbersOfTheRows) {
  // Deliberately out of order: the range must name the first and last rows checked, not the
  // smallest and largest draw numbers.
  const int drawNumbers[] = {500, 17, 9999};
  const Numbers numbers = {1, 2, 3, 4, 5, 6};
  std::string history = Header(6, 49, 3);
  std::string listings;
  std::vector<std::array<int, 6>> summary;
  for (const int drawNumber : drawNumbers) {
    history += DrawLine(drawNumber, numbers);
    listings += ReportOf(DrawRecords(drawNumber, numbers)) +
                HitListingBytes(1, {{}, {}, {1}, {}, {}, {}, {}});
    summary.push_back({drawNumber, 1, 0, 0, 0, 0});
  }
  ScratchFolder folder;
  const RunResult run = RunWith(
      folder, history,
      Header(6, 0, 1) + CombinationLine({1, 2, 40, 41, 42, 43}), "1\r\n");

  const Records range = CheckedRangeRecords(3, 500, 9999);
  const Records totals = TotalsRecords(
      3, 1, {3, 0, 0, 0, 0}, "             1.00    .00    .00    .00    .00");
  // Pins the helper's own text, since the comparisons below use it as the expected value. 9999
  // does not fit the three columns and turns into asterisks.
  EXPECT_EQ(range[1], Cp866("     Проверено   3 тиражей. С N 500 до N ***"));
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.standardOutput,
            ConsoleOfCompleteRun(3, 1, Join({range, totals})));
  EXPECT_EQ(folder.Read("Rezult.txt"),
            ReportOfCompleteRun(
                " 6 ИЗ \"49\"",
                ReportOf(range) + listings +
                    ReportOf(Join({SummaryRecords(summary), totals}))));
}

// The limit applies to the count and the draw number alike: both are 1000 here and show as
// asterisks, while the first draw still shows as 1.
TEST(CheckRun, ShowsAsterisksForMoreThan999Draws) {
  const Numbers numbers = {7, 8, 9, 10, 11, 12};
  std::string history = Header(6, 49, 1000);
  std::string listings;
  std::vector<std::array<int, 6>> summary;
  for (int drawNumber = 1; drawNumber <= 1000; ++drawNumber) {
    history += DrawLine(drawNumber, numbers);
    listings += ReportOf(DrawRecords(drawNumber, numbers)) +
                HitListingBytes(1, {{}, {}, {}, {}, {}, {}, {1}});
    summary.push_back({drawNumber, 0, 0, 0, 0, 1});
  }
  ScratchFolder folder;
  const RunResult run = RunWith(
      folder, history, Header(6, 0, 1) + CombinationLine(numbers), "1\r\n");

  const Records range = CheckedRangeRecords(1000, 1, 1000);
  const Records totals =
      TotalsRecords(1000, 1, {0, 0, 0, 0, 1000},
                    "              .00    .00    .00    .00   1.00");
  EXPECT_EQ(range[1], Cp866("     Проверено *** тиражей. С N   1 до N ***"));
  EXPECT_EQ(totals[1],
            Cp866("     В *** тиражах    1 прогнозами всего угадано"));
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.standardOutput,
            ConsoleOfCompleteRun(1000, 1, Join({range, totals})));
  EXPECT_EQ(folder.Read("Rezult.txt"),
            ReportOfCompleteRun(
                " 6 ИЗ \"49\"",
                ReportOf(range) + listings +
                    ReportOf(Join({SummaryRecords(summary), totals}))));
}

// That `report` begins with `head` and ends with `tail`, `between` bytes
// after it.
void ExpectHeadAndTail(const std::string& report, const std::string& head,
                       std::size_t between, const std::string& tail) {
  // Comes first because the last substr would start at a wrapped-around position if the report
  // were shorter than `tail`. Of the middle part only the length is checked.
  ASSERT_EQ(report.size(), head.size() + between + tail.size());
  EXPECT_EQ(report.substr(0, head.size()), head);
  EXPECT_EQ(report.substr(report.size() - tail.size()), tail);
}

// 3000 draws, each matched by all 3000 combinations: every draw lists them
// all under 6 hits, and the total of 9,000,000 and the average of 3000.00
// fill their seven columns.
TEST(CheckRun, FillsTheColumnsWithTheLargestTotalAndAverage) {
  const Numbers numbers = {7, 8, 9, 10, 11, 12};
  std::string history = Header(6, 49, 3000);
  std::string forecast = Header(6, 0, 3000);
  std::vector<std::array<int, 6>> summary;
  std::vector<std::int32_t> everyCombination;
  for (int row = 1; row <= 3000; ++row) {
    history += DrawLine(row, numbers);
    forecast += CombinationLine(numbers);
    summary.push_back({row, 0, 0, 0, 0, 3000});
    // `row` serves both as draw number and as combination number, so the list runs from 1 to 3000
    // in ascending order.
    everyCombination.push_back(row);
  }
  ScratchFolder folder;
  const RunResult run = RunWith(folder, history, forecast, "1\r\n");

  const Records range = CheckedRangeRecords(3000, 1, 3000);
  // 3000 draws times 3000 combinations make 9,000,000 hits of six, and divided by 3000 draws they
  // average 3000.00. Both are seven characters wide, so no blank separates them from the column
  // before.
  const Records totals =
      TotalsRecords(3000, 3000, {0, 0, 0, 0, 9000000},
                    "              .00    .00    .00    .003000.00");
  EXPECT_EQ(totals[4], "                0      0      0      09000000");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.standardOutput,
            ConsoleOfCompleteRun(3000, 3000, Join({range, totals})));

  const std::string listing =
      ReportOf(DrawRecords(1, numbers)) +
      HitListingBytes(3000, {{}, {}, {}, {}, {}, {}, everyCombination});
  // The head ends with the section of draw 1, which leaves 2999 sections between it and the
  // summary.
  const std::string head =
      ReportOf(Join({LotteryTypeRecords(" 6 ИЗ \"49\""), range})) + listing;
  const std::string tail =
      ReportOf(Join({SummaryRecords(summary), totals, ClosingBlockRecords()}));
  // Every draw's section is as long as the first one's.
  ExpectHeadAndTail(folder.Read("Rezult.txt"), head, 2999 * listing.size(),
                    tail);
}

}  // namespace
}  // namespace prognoz
