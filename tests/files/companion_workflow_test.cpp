// The companion's whole job, run as the user runs it: free-form results and
// a forecast imported into a folder, checked, and prognoz run on them.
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
using tests::CleanForecast;
using tests::CleanHistory;
using tests::CompanionCommand;
using tests::ConsoleOfCompleteRun;
using tests::DrawRecords;
using tests::HitListingBytes;
using tests::Join;
using tests::Records;
using tests::ReportOf;
using tests::ReportOfCompleteRun;
using tests::RunCompanionIn;
using tests::RunOptions;
using tests::RunProgramIn;
using tests::RunResult;
using tests::ScratchFolder;
using tests::SummaryRecords;
using tests::TotalsRecords;

TEST(CompanionWorkflow, CheckSumsUpACleanFolder) {
  ScratchFolder folder;
  folder.Write("Tyraji.txt", CleanHistory());
  folder.Write("Prognoz.txt", CleanForecast());
  // An empty report file is enough, but it has to exist: without it the check counts a finding and
  // ends with 1.
  folder.Write("Rezult.txt", "");
  const RunResult run = RunCompanionIn(folder, "check");
  EXPECT_EQ(run.exitStatus, 0);
  // What the check finds is its result, so it goes to standard output, and the error output stays
  // empty even when there are findings.
  EXPECT_EQ(run.standardOutput,
            "prognoz-files check: 3 draw records read from Tyraji.txt and 2 "
            "combination records from Prognoz.txt; no findings\n");
  EXPECT_EQ(run.errorOutput, "");
}

TEST(CompanionWorkflow, CheckNamesTheFilesOfTheFolderItIsGiven) {
  ScratchFolder folder;
  folder.Write("Tyraji.txt", CleanHistory());
  // The heading agrees with its one combination, so 50 is the only fault in this file. The column
  // reported, 15, is the blank before the number, whose digits stand in columns 16 and 17. The
  // limit of 49 is taken from Tyraji.txt, so the history must be there for this finding to appear.
  folder.Write("Prognoz.txt",
               " 6  0   1\r\n"
               " 1  7 13 25 38 50\r\n");
  RunOptions options;
  // The folder is given as ".", and the messages then name the files as "./Prognoz.txt"; with no
  // folder given they are named bare. Rezult.txt was not written above, which makes the second of
  // the two findings.
  options.command = "env LC_ALL=C.UTF-8 " + CompanionCommand() + " check .";
  const RunResult run = RunProgramIn(folder, options);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.standardOutput,
            "./Prognoz.txt:2:15: number 50 is outside 1..49, the history's "
            "number range\n"
            "./Rezult.txt: prognoz cannot start: run-time error F6416, file "
            "not found; the report file must exist, an empty one will do\n"
            "prognoz-files check: 3 draw records read from ./Tyraji.txt and 1 "
            "combination record from ./Prognoz.txt; 2 findings\n");
  EXPECT_EQ(run.errorOutput, "");

  // With no folder there is nothing to check, so the message goes to the error output and no
  // summary is printed.
  const RunResult missing = RunCompanionIn(folder, "check no-such-folder");
  EXPECT_EQ(missing.exitStatus, 1);
  EXPECT_EQ(missing.standardOutput, "");
  EXPECT_EQ(missing.errorOutput, "no-such-folder: no such folder\n");
}

TEST(CompanionWorkflow, CheckReportsAMissingInputFileAsPrognozWould) {
  ScratchFolder folder;
  folder.Write("Prognoz.txt", CleanForecast());
  folder.Write("Rezult.txt", "");
  const RunResult run = RunCompanionIn(folder, "check");
  EXPECT_EQ(run.exitStatus, 1);
  // Two lines speak of Tyraji.txt but the summary counts 1 finding: the line that tells which
  // command writes the file is advice. The check does not stop at the missing file either, as the
  // 2 combinations of Prognoz.txt are still counted.
  EXPECT_EQ(run.standardOutput,
            "Tyraji.txt: prognoz refuses the file: run-time error F6416, file "
            "not found\n"
            "Tyraji.txt is missing: 'prognoz-files draws' writes it from the "
            "results of the draws ('prognoz-files draws --help' tells how)\n"
            "prognoz-files check: 0 draw records read from Tyraji.txt and 2 "
            "combination records from Prognoz.txt; 1 finding\n");
}

TEST(CompanionWorkflow, CheckAndReportNameTheCommandThatWritesAMissingFile) {
  // Check and report must give the same advice word for word, so it is written once and used in
  // both expectations.
  const std::string forecastMissing =
      "Prognoz.txt is missing: 'prognoz-files forecast' writes it from the "
      "forecast's combinations ('prognoz-files forecast --help' tells how)\n";
  ScratchFolder folder;
  folder.Write("Tyraji.txt", " 6 49   1\r\n   1   1 2 3 4 5 6\r\n");
  folder.Write("Rezult.txt", "");
  const RunResult check = RunCompanionIn(folder, "check");
  EXPECT_EQ(check.exitStatus, 1);
  EXPECT_EQ(check.standardOutput,
            "Prognoz.txt: prognoz refuses the file: run-time error F6416, file "
            "not found\n" +
                forecastMissing +
                "prognoz-files check: 1 draw record read from Tyraji.txt and "
                "0 combination records from Prognoz.txt; 1 finding\n");
  // The report cannot be made without a forecast, so the same finding is here an error: it moves
  // to the error output and ends with "nothing written".
  const RunResult report = RunCompanionIn(folder, "report");
  EXPECT_EQ(report.exitStatus, 1);
  EXPECT_EQ(report.standardOutput, "");
  EXPECT_EQ(report.errorOutput,
            "Prognoz.txt: prognoz refuses the file: run-time error F6416, file "
            "not found\n" +
                forecastMissing + "prognoz-files report: nothing written\n");
  // The name of the run-time error, the file names and the commands to type stay as they are in
  // Russian; the words around them are translated.
  const RunResult russian = RunCompanionIn(folder, "report --lang ru");
  EXPECT_EQ(russian.errorOutput,
            "Prognoz.txt: prognoz отклонит файл: run-time error F6416, файл "
            "не найден\n"
            "Prognoz.txt не найден: его записывает команда «prognoz-files "
            "forecast» из комбинаций прогноза (см. «prognoz-files forecast "
            "--help»)\n"
            "prognoz-files report: ничего не записано\n");
}

TEST(CompanionWorkflow, ImportedFilesAreCheckedCleanAndRunByPrognoz) {
  ScratchFolder folder;
  // The rows run from newest to oldest and carry a date and a draw number before the six numbers.
  // The import has to drop both and turn the order round, since the history expected below begins
  // with draw 1.
  folder.Write("results.csv",
               "Date;Draw;Numbers\n"
               "2024-02-15;3;1;2;3;4;5;6\n"
               "2024-02-08;2;5;9;11;26;33;47\n"
               "2024-02-01;1;3;17;22;30;41;48\n");
  folder.Write("forecast.txt",
               "My forecast\n"
               "1 7 13 25 38 44\n"
               "4 11 20 27 35 44\n");
  folder.Write("Rezult.txt", "");
  const RunResult draws =
      RunCompanionIn(folder, "draws --range 49 -o Tyraji.txt results.csv");
  // ASSERT, because every later step reads the files written here; the program's own message is
  // shown when an import fails.
  ASSERT_EQ(draws.exitStatus, 0) << draws.errorOutput;
  const RunResult forecast =
      RunCompanionIn(folder, "forecast --range 49 -o Prognoz.txt forecast.txt");
  ASSERT_EQ(forecast.exitStatus, 0) << forecast.errorOutput;
  EXPECT_EQ(folder.Read("Tyraji.txt"), CleanHistory());
  EXPECT_EQ(folder.Read("Prognoz.txt"), CleanForecast());

  const RunResult check = RunCompanionIn(folder, "check");
  EXPECT_EQ(check.exitStatus, 0) << check.standardOutput;

  // prognoz reads the three draws and two combinations of a 6-of-49 lottery
  // and checks them all.
  RunOptions options;
  // No command is set, so the runner starts prognoz itself, and this line is its standard input.
  options.standardInput = "1\r\n";
  const RunResult run = RunProgramIn(folder, options);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errorOutput, "");
  // These records are expected both on the console and in the report file, so they are built once
  // for the two.
  const Records range = CheckedRangeRecords(3, 1, 3);
  const Records totals = TotalsRecords(
      3, 2, {0, 0, 0, 0, 0}, "              .00    .00    .00    .00    .00");
  // The groups of a hit listing hold the combinations with 0, 1, 2 and so on up to 6 hits. Draw 1
  // shares no number with either combination, so both stand in the first group. Draw 2 has the 11
  // of combination 2, which moves to the second group. Draw 3 has the 1 of combination 1 and the 4
  // of combination 2, so both have one hit. The summary and totals stay at zero all the same: a
  // single hit is not counted there.
  const std::string listings =
      ReportOf(Join({range, DrawRecords(1, {3, 17, 22, 30, 41, 48})})) +
      HitListingBytes(2, {{1, 2}, {}, {}, {}, {}, {}, {}}) +
      ReportOf(DrawRecords(2, {5, 9, 11, 26, 33, 47})) +
      HitListingBytes(2, {{1}, {2}, {}, {}, {}, {}, {}}) +
      ReportOf(DrawRecords(3, {1, 2, 3, 4, 5, 6})) +
      HitListingBytes(2, {{}, {1, 2}, {}, {}, {}, {}, {}}) +
      ReportOf(Join(
          {SummaryRecords(
               {{1, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0}}),
           totals}));
  EXPECT_EQ(run.standardOutput,
            ConsoleOfCompleteRun(3, 2, Join({range, totals})));
  EXPECT_EQ(folder.Read("Rezult.txt"),
            ReportOfCompleteRun(" 6 ИЗ \"49\"", listings));
}

}  // namespace
}  // namespace prognoz
