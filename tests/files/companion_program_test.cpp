// The built prognoz-files, run in a scratch folder: its command line, where
// its files go, and what it leaves behind when it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "files/companion_help.h"
#include "support/program_runner.h"
#include "support/sample_files.h"

namespace prognoz {
namespace {

using tests::CheckHelp;
using tests::CompareHelp;
using tests::CompanionCommand;
using tests::CompanionHelp;
using tests::DrawsHelp;
using tests::ForecastHelp;
using tests::ReportHelp;
using tests::RunCompanionIn;
using tests::RunOptions;
using tests::RunProgramIn;
using tests::RunResult;
using tests::ScratchFolder;

// The names of the files in `folder`, sorted.
const std::string FreeFormDraws = tests::FreeFormTwoDraws();
// Written out by the draws command from FreeFormDraws with --range 49. The two constants are a
// pair: change one sample and the other has to follow, or the tests below that compare whole
// outputs fail.
const std::string TwoDraws = tests::TwoDrawHistory();

TEST(CompanionProgram, UsageErrorsEndWithStatus2) {
  struct Case {
    std::string arguments;
    std::string errors;
  };
  // Numeric rows sit just past a limit: 21 for 1 to 20, 100 for 1 to 99, 0 for 1 to 3000, 10000
  // for 1 to 9999. A quoted '' arrives as an empty argument, which is a different error from a
  // value left out: "-o ''" needs a file name, a bare "-o" needs a value. In "--output=
  // results.csv" the next word must not be taken as the missing value, and "--num" must not pass
  // as short for --numbers.
  const Case cases[] = {
      {"",
       "prognoz-files: a command is needed: draws, forecast, check, report "
       "or compare\n"
       "Try 'prognoz-files --help'.\n"},
      {"import",
       "prognoz-files: unknown command 'import'\n"
       "Try 'prognoz-files --help'.\n"},
      {"draws --numbers",
       "prognoz-files draws: option '--numbers' needs a value\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"draws --numbers=21",
       "prognoz-files draws: --numbers takes a whole number from 1 to 20, "
       "not '21'\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"draws --range 100",
       "prognoz-files draws: --range takes a whole number from 1 to 99, not "
       "'100'\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"draws --last 0",
       "prognoz-files draws: --last takes a whole number from 1 to 3000, not "
       "'0'\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"draws --skip-fields x",
       "prognoz-files draws: --skip-fields takes a whole number from 0 to "
       "999, not 'x'\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"draws a.txt b.txt",
       "prognoz-files draws: one INPUT at most, not 2\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"forecast --skip-fields 1",
       "prognoz-files forecast: unknown option '--skip-fields'\n"
       "Try 'prognoz-files forecast --help'.\n"},
      {"check a b",
       "prognoz-files check: one FOLDER at most, not 2\n"
       "Try 'prognoz-files check --help'.\n"},
      {"draws --output= results.csv",
       "prognoz-files draws: --output needs a file name\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"forecast -o '' results.csv",
       "prognoz-files forecast: --output needs a file name\n"
       "Try 'prognoz-files forecast --help'.\n"},
      {"draws ''",
       "prognoz-files draws: INPUT needs a file name\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"check ''",
       "prognoz-files check: FOLDER needs a folder name\n"
       "Try 'prognoz-files check --help'.\n"},
      {"draws --num 6",
       "prognoz-files draws: unknown option '--num'\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"draws -x",
       "prognoz-files draws: unknown option '-x'\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"draws -o",
       "prognoz-files draws: option '-o' needs a value\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"draws --newest-first=yes --columns 1-6",
       "prognoz-files draws: option '--newest-first' takes no value\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"draws --date Date",
       "prognoz-files draws: --date reads a table and needs --columns, which "
       "chooses its cells\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"draws --columns 2-7 --skip-fields 1",
       "prognoz-files draws: --skip-fields is for free-form text; with "
       "--columns the cells are chosen by column\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"draws --columns 2-7 --any-order",
       "prognoz-files draws: --any-order is for free-form text; with "
       "--columns the cells are chosen by column\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"draws --columns 2-7 --draw-number 1 --first-number 5",
       "prognoz-files draws: --draw-number and --first-number do not go "
       "together: the draw numbers of the column give the order and the "
       "numbering\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"draws --columns 2-4 --columns 5-7 --draw-number 1",
       "prognoz-files draws: --draw-number takes one draw a row, not one per "
       "--columns\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"draws --columns 2-7 --sort-by-date",
       "prognoz-files draws: --sort-by-date needs --date, which names the "
       "column of the dates\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"draws --columns 2-7 --date 1 --sort-by-date --newest-first",
       "prognoz-files draws: --sort-by-date and --newest-first do not go "
       "together: the dates give the order\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"draws --columns 2-7 --date 1 --date-format YMD",
       "prognoz-files draws: --date-format takes MDY or DMY, not 'YMD'\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"draws --columns 2-7 --delimiter ';;'",
       "prognoz-files draws: --delimiter takes one character other than a "
       "quote, or 'tab', not ';;'\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"draws --columns 2-7 --first-number 10000",
       "prognoz-files draws: --first-number takes a whole number from 1 to "
       "9999, not '10000'\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"draws --columns 2-7 --date ''",
       "prognoz-files draws: --date needs a value\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"draws --columns 2-7 --draw-number-shift 100",
       "prognoz-files draws: --draw-number-shift needs --draw-number in a "
       "table, which names the column of the draw numbers\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"forecast --numbers 21",
       "prognoz-files forecast: --numbers takes a whole number from 1 to 20, "
       "not '21'\n"
       "Try 'prognoz-files forecast --help'.\n"},
      // An option with one value given twice: the second would quietly
      // take the place of the first. Lists stay repeatable.
      {"report --from 1 --from 2",
       "prognoz-files report: --from is given twice; it takes one value\n"
       "Try 'prognoz-files report --help'.\n"},
      {"report --json a.json --json=b.json",
       "prognoz-files report: --json is given twice; it takes one value\n"
       "Try 'prognoz-files report --help'.\n"},
      {"draws -o a.txt --output b.txt",
       "prognoz-files draws: --output is given twice; it takes one value\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"draws --columns 1-6 --columns 7-12 --numbers 6 --numbers 5",
       "prognoz-files draws: --numbers is given twice; it takes one value\n"
       "Try 'prognoz-files draws --help'.\n"},
      {"forecast --range 49 --range 49",
       "prognoz-files forecast: --range is given twice; it takes one value\n"
       "Try 'prognoz-files forecast --help'.\n"},
      {"check --lang ru --lang en",
       "prognoz-files check: --lang is given twice; it takes one value\n"
       "Try 'prognoz-files check --help'.\n"},
  };
  for (const Case& c : cases) {
    // A folder of its own for every row, so that a file wrongly written by one command line cannot
    // change what the next one meets.
    ScratchFolder folder;
    const RunResult run = RunCompanionIn(folder, c.arguments);
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the streamed
    // arguments tell which row it was.
    EXPECT_EQ(run.exitStatus, 2) << c.arguments;
    // Standard output is where the history or forecast goes when no -o is given, so an error text
    // there would end up inside a redirected file.
    EXPECT_EQ(run.standardOutput, "") << c.arguments;
    // The whole text is compared, so a second message or a lost "Try" line fails as surely as a
    // changed word. The hint names the command once it is known: "import" is unknown and gets the
    // program's own help line.
    EXPECT_EQ(run.errorOutput, c.errors) << c.arguments;
  }
}

TEST(CompanionProgram, HelpForTheProgramAndEachCommand) {
  struct Case {
    std::string arguments;
    std::string help;
  };
  // The place of the option decides which text comes: before any command it is the program's help,
  // after a command that command's. The rows mix --help and -h so that both spellings are tried in
  // both places.
  const Case cases[] = {
      {"--help", CompanionHelp},       {"-h", CompanionHelp},
      {"draws --help", DrawsHelp},     {"forecast -h", ForecastHelp},
      {"check --help", CheckHelp},     {"report --help", ReportHelp},
      {"compare --help", CompareHelp},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    const RunResult run = RunCompanionIn(folder, c.arguments);
    // Help that was asked for is a success: status 0 and the text on standard output, the reverse
    // of a usage error, which keeps standard output empty.
    EXPECT_EQ(run.exitStatus, 0) << c.arguments;
    EXPECT_EQ(run.standardOutput, c.help) << c.arguments;
    EXPECT_EQ(run.errorOutput, "") << c.arguments;
  }
}

TEST(CompanionProgram, DrawsFromStandardInputToStandardOutput) {
  ScratchFolder folder;
  // With neither INPUT nor -o the command works as a filter; the third argument is what it reads
  // from standard input.
  const RunResult run =
      RunCompanionIn(folder, "draws --range 49", FreeFormDraws);
  EXPECT_EQ(run.exitStatus, 0);
  // Nothing but the history may stand here, byte for byte, or a redirected file would not be a
  // valid Tyraji.txt. That is why the summary below goes to the error output.
  EXPECT_EQ(run.standardOutput, TwoDraws);
  // The 49 comes from --range, while the 6 was not given on the command line and has to be found
  // from the draws themselves. A stream without a file name is called <stdout> here and <stdin> in
  // messages about input.
  EXPECT_EQ(run.errorOutput,
            "prognoz-files draws: wrote <stdout>: 2 draws, draw numbers 1–2, "
            "6 of 49; 2 lines read, 0 passed over\n");
}

TEST(CompanionProgram, QuietLeavesOutOnlyTheLinesThatSayWhatWasWritten) {
  const std::string titled = "Результаты за декабрь 2024\n" + FreeFormDraws;
  const std::string note =
      "<stdin>:1: note: passed over as a title, not read as a draw: "
      "\"Результаты за декабрь 2024\"\n";
  struct Case {
    std::string arguments;
    std::string input;
    std::string errors;
  };
  // The first three rows share one input, so the "wrote" line is the sole difference that --quiet
  // or -q may make. The last two rows guard the other side: a warning about the data and the
  // message that nothing was written must still appear, since silence there would look like
  // success.
  const Case cases[] = {
      {"draws --range 49", titled,
       note + "prognoz-files draws: wrote <stdout>: 2 draws, draw numbers 1–2, "
              "6 of 49; 3 lines read, 1 passed over\n"},
      {"draws --range 49 --quiet", titled, note},
      {"draws --range 49 -q", titled, note},
      {"forecast -q", "1 2 3 4 5 6 7 8 9 10 11\n",
       "<stdin>:1: warning: 11 numbers per combination; prognoz compares "
       "only the first 10\n"},
      {"draws --range 49 --quiet", "Results\n",
       "<stdin>: no draw lines\n"
       "prognoz-files draws: nothing written\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    ScratchFolder folder;
    const RunResult run = RunCompanionIn(folder, c.arguments, c.input);
    // The comparison is of the error output alone; the exit status and the standard output are
    // left to the other tests.
    EXPECT_EQ(run.errorOutput, c.errors);
  }
}

TEST(CompanionProgram, OutputFileIsReplacedWholeAndNothingElseIsLeft) {
  ScratchFolder folder;
  folder.Write("results.csv", FreeFormDraws);
  // The old file is far longer than a history of two draws. Were the new bytes laid over the old
  // ones without cutting the rest, a tail of x would remain and the comparison with TwoDraws would
  // fail.
  folder.Write("Tyraji.txt", std::string(5000, 'x'));
  const RunResult run =
      RunCompanionIn(folder, "draws --range=49 -o Tyraji.txt results.csv");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_EQ(run.errorOutput,
            "prognoz-files draws: wrote Tyraji.txt: 2 draws, draw numbers "
            "1–2, 6 of 49; 2 lines read, 0 passed over\n");
  EXPECT_EQ(folder.Read("Tyraji.txt"), TwoDraws);
  // The full list of names shows that no temporary file stays behind beside the output. Capitals
  // sort before small letters, so Tyraji.txt comes first.
  EXPECT_EQ(folder.Names(),
            (std::vector<std::string>{"Tyraji.txt", "results.csv"}));
}

TEST(CompanionProgram, RefusedInputLeavesTheOutputFileAsItWas) {
  ScratchFolder folder;
  // The first line is a good draw and the fault is on the second, so a program that wrote as it
  // read would already have touched the output. The 50 starts at column 16: "2;5;9;11;26;33;"
  // takes up 15.
  folder.Write("results.csv", "1;3;17;22;30;41;48\n2;5;9;11;26;33;50\n");
  folder.Write("Tyraji.txt", "old history");
  // Here -o has its value attached and --range has it as a separate word; the test above uses the
  // opposite forms, so both ways of writing each are covered.
  const RunResult run =
      RunCompanionIn(folder, "draws --range 49 -oTyraji.txt results.csv");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_EQ(run.errorOutput,
            "results.csv:2:16: number 50 is outside 1..49\n"
            "prognoz-files draws: nothing written\n");
  // A refused import must not cost the user the earlier history, so the output may be replaced
  // only after the whole input has been accepted.
  EXPECT_EQ(folder.Read("Tyraji.txt"), "old history");
  EXPECT_EQ(folder.Names(),
            (std::vector<std::string>{"Tyraji.txt", "results.csv"}));
}

TEST(CompanionProgram, ColumnsTheTableHasNotAreUsageErrors) {
  ScratchFolder folder;
  // The heading has four cells, so Num1 is found but Num6 is not, and a ninth column does not
  // exist.
  folder.Write("results.csv",
               "Date,Num1,Num2,Num3\n\"June 12, 1982\",3,11,12\n");
  folder.Write("Tyraji.txt", "old history");
  const RunResult run = RunCompanionIn(
      folder,
      "draws --columns Num1-Num6 --columns 9 -o Tyraji.txt results.csv");
  // The fault shows only once the table's heading is read, yet it lies in the options, so the
  // status is 2 and not the 1 of refused data.
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_EQ(run.standardOutput, "");
  // Both --columns are reported in one run, in the order given, and the hint follows once at the
  // end.
  EXPECT_EQ(run.errorOutput,
            "prognoz-files draws: results.csv:1: --columns \"Num1-Num6\": no "
            "column named \"Num6\"; the heading's names are \"Date\", "
            "\"Num1\", \"Num2\", \"Num3\"\n"
            "prognoz-files draws: results.csv:1: --columns \"9\": the line has "
            "4 cells\n"
            "Try 'prognoz-files draws --help'.\n");
  EXPECT_EQ(folder.Read("Tyraji.txt"), "old history");
}

TEST(CompanionProgram, AppendingRedirectionKeepsWhatTheFileHeld) {
  ScratchFolder folder;
  folder.Write("results.csv", FreeFormDraws);
  folder.Write("both.txt", "kept\r\n");
  RunOptions options;
  // The >> stands inside a shell group, so both.txt is opened for the program itself whatever
  // follows the closing brace.
  options.command = "{ " + CompanionCommand() +
                    " draws --range 49 results.csv >> both.txt; }";
  const RunResult run = RunProgramIn(folder, options);
  EXPECT_EQ(run.exitStatus, 0);
  // A program that truncated its standard output, or replaced the file behind it, would lose the
  // "kept" line.
  EXPECT_EQ(folder.Read("both.txt"), "kept\r\n" + TwoDraws);
}

TEST(CompanionProgram, FailuresToReadOrWriteAreRefusals) {
  ScratchFolder folder;
  folder.Write("results.csv", FreeFormDraws);
  RunResult run = RunCompanionIn(folder, "draws missing.csv");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.errorOutput,
            "missing.csv: cannot be opened: no such file or folder\n");

  // The input is good this time, so the failure can come only from the output's folder, which does
  // not exist.
  run = RunCompanionIn(folder,
                       "draws --range 49 -o no/such/Tyraji.txt results.csv");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.errorOutput,
            "no/such/Tyraji.txt: cannot create a file in its folder: no such "
            "file or folder\n");

  RunOptions options;
  // The messages follow the locale, so a command line built here by hand sets LC_ALL to get the
  // English text that is compared below.
  options.command = "env LC_ALL=C.UTF-8 " + CompanionCommand() +
                    " draws --range 49 results.csv";
  // On Linux /dev/full opens normally and fails every write for lack of space. The error may
  // surface only when buffered output is flushed, so a program that did not check that step would
  // end with 0 here.
  options.standardOutputPath = "/dev/full";
  run = RunProgramIn(folder, options);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.errorOutput,
            "<stdout>: could not be written: no space left on the device\n");
}

// Eleven is the smallest count that goes past the ten compared. It earns a warning, not a refusal:
// the status stays 0.
TEST(CompanionProgram, ForecastWarnsOfNumbersThatAreNotCompared) {
  ScratchFolder folder;
  const RunResult run =
      RunCompanionIn(folder, "forecast", "1 2 3 4 5 6 7 8 9 10 11\n");
  EXPECT_EQ(run.exitStatus, 0);
  // All eleven numbers are written, the uncompared one included. The heading line starts with the
  // 11 numbers per combination and ends with the 1 combination, and lines end in CR LF.
  EXPECT_EQ(run.standardOutput,
            "11  0   1\r\n"
            " 1  2  3  4  5  6  7  8  9 10 11\r\n");
  EXPECT_EQ(run.errorOutput,
            "<stdin>:1: warning: 11 numbers per combination; prognoz "
            "compares only the first 10\n"
            "prognoz-files forecast: wrote <stdout>: 1 combination of 11 "
            "numbers; 1 line read, 0 passed over\n");
}

}  // namespace
}  // namespace prognoz
