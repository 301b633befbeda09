// The built program, run in a scratch folder, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "e2e/run_records.h"
#include "support/hit_listing.h"
#include "support/program_runner.h"
#include "support/sample_files.h"
#include "support/transcript.h"

namespace prognoz {
namespace {

using tests::CheckedRangeRecords;
using tests::ConsoleAfterBanner;
using tests::ConsoleOfCompleteRun;
using tests::ConsoleOfEmptyHistoryRun;
using tests::DrawRecords;
using tests::HitListingBytes;
using tests::Join;
using tests::NoDrawsToCheckRecords;
using tests::OldReport;
using tests::Records;
using tests::ReportOf;
using tests::ReportOfCompleteRun;
using tests::RunOptions;
using tests::RunProgramIn;
using tests::RunResult;
using tests::ScratchFolder;
using tests::SummaryRecords;
using tests::ThreeCombinationForecast;
using tests::TotalsRecords;
using tests::TwoDrawHistory;

// The answer is the whole of standard input. The program has ended when this returns, so a test
// writes its files first.
RunResult RunWithAnswer(const ScratchFolder& folder,
                        const std::string& answer) {
  RunOptions options;
  options.standardInput = answer;
  return RunProgramIn(folder, options);
}

TEST(ProgramRun, ChecksEveryDrawAndReplacesTheOldReport) {
  ScratchFolder folder;
  folder.Write("Tyraji.txt", TwoDrawHistory());
  folder.Write("Prognoz.txt", ThreeCombinationForecast());
  // The whole file is compared at the end, so any of this filler left behind would fail the test.
  folder.Write("Rezult.txt", std::string(5000, 'x'));

  const RunResult run = RunWithAnswer(folder, "1\r\n");

  // Combinations 2 and 3 are the two draws.
  const Records range = CheckedRangeRecords(2, 1, 2);
  // Both hits are of six numbers, so the averages are 0 / 2 = .00 four times and 2 / 2 = 1.00, in
  // fields of seven columns without a zero before the point.
  const Records totals = TotalsRecords(
      2, 3, {0, 0, 0, 0, 2}, "              .00    .00    .00    .00   1.00");
  // The seven lists stand for 0 to 6 numbers hit. The draws share no number, so on draw 1
  // combination 2 hits six and combination 3 none; on draw 2 they change places. Summary row {1,
  // 0, 0, 0, 0, 1} is draw 1, nothing for 2 to 5, one combination with six.
  const std::string check =
      ReportOf(Join({range, DrawRecords(1, {3, 17, 22, 30, 41, 48})})) +
      HitListingBytes(3, {{1, 3}, {}, {}, {}, {}, {}, {2}}) +
      ReportOf(DrawRecords(2, {5, 9, 11, 26, 33, 47})) +
      HitListingBytes(3, {{1, 2}, {}, {}, {}, {}, {}, {3}}) +
      ReportOf(Join(
          {SummaryRecords({{1, 0, 0, 0, 0, 1}, {2, 0, 0, 0, 0, 1}}), totals}));
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errorOutput, "");
  // Of the check, the console shows the range and the totals; the hit listings and the summary go
  // to the report alone.
  EXPECT_EQ(run.standardOutput,
            ConsoleOfCompleteRun(2, 3, Join({range, totals})));
  EXPECT_EQ(folder.Read("Rezult.txt"),
            ReportOfCompleteRun(" 6 ИЗ \"49\"", check));
}

TEST(ProgramRun, LotteryTypeLineFollowsNumbersPerDraw) {
  struct Case {
    std::string header;
    std::string line;
  };
  // Header fields are 2, 3 and 4 columns wide with nothing between, so " 6100   0" is 6, 100 and
  // 0, and 100 turns to asterisks in the line's two columns. 19 of 80 shows that 80 alone does not
  // bring the longer text.
  const Case cases[] = {
      {"20 80   0", "20 ИЗ \"80\" - \"КЕНО\" /УНЛ/"},
      {" 6 49   0", " 6 ИЗ \"49\""},
      {"19 80   0", "19 ИЗ \"80\""},
      {" 6100   0", " 6 ИЗ \"**\""},
      {" 0 49   0", " 0 ИЗ \"49\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    ScratchFolder folder;
    folder.Write("Tyraji.txt", c.header + "\r\n");
    folder.Write("Prognoz.txt", " 6  0   0\r\n");
    folder.Write("Rezult.txt", "");
    const RunResult run = RunWithAnswer(folder, "");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.standardOutput, ConsoleOfEmptyHistoryRun(0, 0));
    EXPECT_EQ(folder.Read("Rezult.txt"),
              ReportOfCompleteRun(c.line, ReportOf(NoDrawsToCheckRecords())));
  }
}

// A header announcing more than the tables hold ends the run before any
// record of that file is read: the record after it, which is no integer,
// would otherwise give the invalid-number failure.
TEST(ProgramRun, RefusesHeadersOverTheTablesCapacity) {
  struct Case {
    std::string history;
    std::string forecast;
    std::string message;
  };
  const std::string notARecord = "not a record\r\n";
  // Each case breaks one limit in one file while the other file stays valid. " 6 493001" splits
  // into 6, 49 and 3001, one more than the 3000 allowed.
  const Case cases[] = {
      {"21 80   5\r\n" + notARecord, ThreeCombinationForecast(),
       "input too large: Tyraji.txt announces 21 numbers per draw, but at "
       "most 20 can be held"},
      {" 6 493001\r\n" + notARecord, ThreeCombinationForecast(),
       "input too large: Tyraji.txt announces 3001 draws, but at most 3000 "
       "can be held"},
      {TwoDrawHistory(), "99  0   3\r\n" + notARecord,
       "input too large: Prognoz.txt announces 99 numbers per combination, "
       "but at most 20 can be held"},
      {TwoDrawHistory(), " 6  09999\r\n" + notARecord,
       "input too large: Prognoz.txt announces 9999 combinations, but at "
       "most 3000 can be held"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ScratchFolder folder;
    folder.Write("Tyraji.txt", c.history);
    folder.Write("Prognoz.txt", c.forecast);
    folder.Write("Rezult.txt", OldReport());
    const RunResult run = RunWithAnswer(folder, "1\r\n");
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.errorOutput, "\r\n" + c.message + "\r\n");
    EXPECT_EQ(run.standardOutput, ConsoleAfterBanner());
    // The refusal has to come before the report is replaced, so the old bytes must still stand.
    EXPECT_EQ(folder.Read("Rezult.txt"), OldReport());
  }
}

// Counts of zero and below announce no records and are no refusal.
TEST(ProgramRun, TakesCountsOfZeroAndBelowAsNoRecords) {
  ScratchFolder folder;
  folder.Write("Tyraji.txt", " 6 49  -1\r\nnot a record\r\n");
  folder.Write("Prognoz.txt", "-6  0-999\r\nnot a record\r\n");
  folder.Write("Rezult.txt", OldReport());
  const RunResult run = RunWithAnswer(folder, "");
  EXPECT_EQ(run.exitStatus, 0);
  // The counts are shown as read, not raised to zero.
  EXPECT_EQ(run.standardOutput, ConsoleOfEmptyHistoryRun(-1, -999));
  EXPECT_EQ(
      folder.Read("Rezult.txt"),
      ReportOfCompleteRun(" 6 ИЗ \"49\"", ReportOf(NoDrawsToCheckRecords())));
}

}  // namespace
}  // namespace prognoz
