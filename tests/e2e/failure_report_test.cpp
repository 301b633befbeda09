// Every input/output failure that can be provoked on this system, end to
// end: the failure report on the error output, exit status 1, what reached
// standard output, and what became of the old report.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "e2e/run_records.h"
#include "support/program_runner.h"
#include "support/sample_files.h"
#include "support/sanitized_build.h"

namespace prognoz {
namespace {

namespace fs = std::filesystem;
using tests::CheckedRangeRecords;
using tests::ConsoleAfterBanner;
using tests::ConsoleOf;
using tests::ConsoleUpToAnswer;
using tests::IsFailureReport;
using tests::LotteryTypeRecords;
using tests::OldReport;
using tests::ReportOf;
using tests::RunOptions;
using tests::RunProgramIn;
using tests::RunResult;
using tests::ScratchFolder;
using tests::ThreeCombinationForecast;
using tests::TwoDrawHistory;

// What standard output holds when the run has failed.
enum class Shown {
  Nothing,     // a binding failure: not even the banner
  Banner,      // a failure while the inputs are read
  UpToAnswer,  // a failure of the answer
  // a failure when the report's first block is written out, while the
  // draws are checked
  UpToCheckedRange,
  NotRead,  // standard output is a device the test cannot read
};

// What Rezult.txt holds afterwards.
enum class ReportAfter {
  Old,          // the failure came before the first report line
  LotteryLine,  // only this run's first line
  Missing,      // it did not exist and still does not
  NotRead,      // a device
};

struct FailureCase {
  const char* what;
  std::string head;  // the report's head: failure number, statement, name
  std::function<void(const ScratchFolder&)> prepare;
  std::string answer;
  Shown shown;
  ReportAfter report;
  std::string commandPrefix{};
  std::string standardOutputPath{};
};

void Remove(const ScratchFolder& folder, const char* name) {
  fs::remove(folder.PathOf(name));
}

// Standard files, changed by the case, then the run.
RunResult RunCase(const ScratchFolder& folder, const FailureCase& c,
                  const std::string& commandPrefix = "",
                  const std::string& program = "") {
  folder.Write("Tyraji.txt", TwoDrawHistory());
  folder.Write("Prognoz.txt", ThreeCombinationForecast());
  folder.Write("Rezult.txt", OldReport());
  if (c.prepare) c.prepare(folder);
  RunOptions options;
  options.standardInput = c.answer;
  options.standardOutputPath = c.standardOutputPath;
  options.commandPrefix = commandPrefix + " " + c.commandPrefix;
  options.program = program;
  return RunProgramIn(folder, options);
}

// Standard output as the case expects it, or empty where it is not read.
std::string ExpectedOutput(Shown shown) {
  switch (shown) {
    case Shown::Banner:
      return ConsoleAfterBanner();
    case Shown::UpToAnswer:
      return ConsoleUpToAnswer(2, 3);
    case Shown::UpToCheckedRange:
      return ConsoleUpToAnswer(2, 3) + ConsoleOf(CheckedRangeRecords(2, 1, 2)) +
             "\r\n";
    case Shown::Nothing:
    case Shown::NotRead:
      break;
  }
  return "";
}

// What Rezult.txt holds as the case expects it; "(missing)" for no file,
// empty where it is not read.
std::string ExpectedReport(ReportAfter report) {
  switch (report) {
    case ReportAfter::Old:
      return OldReport();
    case ReportAfter::LotteryLine:
      return ReportOf(LotteryTypeRecords(" 6 ИЗ \"49\""));
    case ReportAfter::Missing:
      return "(missing)";
    case ReportAfter::NotRead:
      break;
  }
  return "";
}

std::string ReportIn(const ScratchFolder& folder, ReportAfter report) {
  if (report == ReportAfter::NotRead) return "";
  if (!folder.Exists("Rezult.txt")) return "(missing)";
  return folder.Read("Rezult.txt");
}

void ExpectFailedRun(const ScratchFolder& folder, const FailureCase& c,
                     const RunResult& run) {
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_TRUE(IsFailureReport(run.errorOutput, c.head));
  EXPECT_EQ(c.shown == Shown::NotRead ? "" : run.standardOutput,
            ExpectedOutput(c.shown));
  EXPECT_EQ(ReportIn(folder, c.report), ExpectedReport(c.report));
}

// Starts the program with room for `limit` file descriptors, the standard
// streams included; a shell in between closes what it may have inherited.
// (The outer shell's own redirections would fail under the limit.)
std::string FileDescriptorLimit(int limit) {
  return "sh -c 'exec 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-; ulimit -n " +
         std::to_string(limit) + " && exec \"$0\"'";
}

std::function<void(const ScratchFolder&)> Replace(const char* name,
                                                  const std::string& bytes) {
  return
      [name, bytes](const ScratchFolder& folder) { folder.Write(name, bytes); };
}

// Missing files and bad input: the same on every system.
TEST(FailureReport, EndsTheRunOnMissingFilesAndBadInput) {
  const auto missing = [](std::initializer_list<const char*> names) {
    return [names = std::vector<const char*>(names)](const ScratchFolder& f) {
      for (const char* name : names) Remove(f, name);
    };
  };
  const std::string answer = "1\r\n";
  const FailureCase cases[] = {
      // Binding, in the binding order.
      {"no Tyraji.txt", "F6416: OPEN(Tyraji.txt)", missing({"Tyraji.txt"}),
       answer, Shown::Nothing, ReportAfter::Old},
      {"no Prognoz.txt", "F6416: OPEN(Prognoz.txt)", missing({"Prognoz.txt"}),
       answer, Shown::Nothing, ReportAfter::Old},
      {"no Rezult.txt", "F6416: OPEN(Rezult.txt)", missing({"Rezult.txt"}),
       answer, Shown::Nothing, ReportAfter::Missing},
      {"no file at all", "F6416: OPEN(Tyraji.txt)",
       missing({"Tyraji.txt", "Prognoz.txt", "Rezult.txt"}), answer,
       Shown::Nothing, ReportAfter::Missing},
      {"neither Prognoz.txt nor Rezult.txt", "F6416: OPEN(Prognoz.txt)",
       missing({"Prognoz.txt", "Rezult.txt"}), answer, Shown::Nothing,
       ReportAfter::Missing},
      // Reading the files.
      {"an empty Tyraji.txt", "F6501: READ(Tyraji.txt)",
       Replace("Tyraji.txt", ""), answer, Shown::Banner, ReportAfter::Old},
      {"Tyraji.txt one record short", "F6501: READ(Tyraji.txt)",
       Replace("Tyraji.txt", " 6 49   3\r\n   1   31722304148\r\n"), answer,
       Shown::Banner, ReportAfter::Old},
      {"Prognoz.txt one record short", "F6501: READ(Prognoz.txt)",
       Replace("Prognoz.txt", " 6  0   2\r\n 1  7 13 25 38 44\r\n"), answer,
       Shown::Banner, ReportAfter::Old},
      {"a letter in a header field", "F6101: READ(Tyraji.txt)",
       Replace("Tyraji.txt", " 6 4x   2\r\n"), answer, Shown::Banner,
       ReportAfter::Old},
      {"a second # in a header field", "F6302: READ(Prognoz.txt)",
       Replace("Prognoz.txt", " 6  0#1#2\r\n"), answer, Shown::Banner,
       ReportAfter::Old},
      {"a base above 36 in a draw number", "F6303: READ(Tyraji.txt)",
       Replace("Tyraji.txt", " 6 49   1\r\n37#1  31722304148\r\n"), answer,
       Shown::Banner, ReportAfter::Old},
      // Reading the answer.
      {"no answer at all", "F6501: READ(CON)", nullptr, "", Shown::UpToAnswer,
       ReportAfter::LotteryLine},
      {"an answer ending in Ctrl-Z", "F6501: READ(CON)", nullptr, "5\x1A\r\n",
       Shown::UpToAnswer, ReportAfter::LotteryLine},
      {"letters", "F6101: READ(CON)", nullptr, "abc\r\n", Shown::UpToAnswer,
       ReportAfter::LotteryLine},
      {"a second #", "F6302: READ(CON)", nullptr, "16#F#1\r\n",
       Shown::UpToAnswer, ReportAfter::LotteryLine},
      {"base 0", "F6303: READ(CON)", nullptr, "0#F\r\n", Shown::UpToAnswer,
       ReportAfter::LotteryLine},
      {"too large", "F6100: READ(CON)", nullptr, "2147483648\r\n",
       Shown::UpToAnswer, ReportAfter::LotteryLine},
      {"a repeat count of 0", "F6502: READ(CON)", nullptr, "0*5\r\n",
       Shown::UpToAnswer, ReportAfter::LotteryLine},
      {"two repeat counts", "F6503: READ(CON)", nullptr, "2*3*4\r\n",
       Shown::UpToAnswer, ReportAfter::LotteryLine},
      {"a quoted answer", "F6504: READ(CON)", nullptr, "'5'\r\n",
       Shown::UpToAnswer, ReportAfter::LotteryLine},
      {"a parenthesised answer", "F6504: READ(CON)", nullptr, "(5, 1)\r\n",
       Shown::UpToAnswer, ReportAfter::LotteryLine},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    ExpectFailedRun(folder, c, RunCase(folder, c));
  }
}

// Devices and directories where files are expected: what the system itself
// refuses.
TEST(FailureReport, EndsTheRunOnDevicesAndDirectories) {
  const std::string answer = "1\r\n";
  const FailureCase cases[] = {
      // Writing.
      {"the report on a full device", "F6422: WRITE(Rezult.txt)",
       [](const ScratchFolder& f) {
         Remove(f, "Rezult.txt");
         fs::create_symlink("/dev/full", f.PathOf("Rezult.txt"));
       },
       answer, Shown::UpToCheckedRange, ReportAfter::NotRead},
      {"standard output on a full device", "F6422: WRITE(CON)", nullptr, answer,
       Shown::NotRead, ReportAfter::Old, "", "/dev/full"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    ExpectFailedRun(folder, c, RunCase(folder, c));
  }
}

// A folder is no file to bind: refused at binding, before the banner, with
// access denied, on every system. (Bound for reading, a folder would fail
// only at its first read or, as the report, at the first report line.)
TEST(FailureReport, RefusesAFolderAsAFileToBind) {
  for (const std::string name : {"Tyraji.txt", "Prognoz.txt", "Rezult.txt"}) {
    SCOPED_TRACE(name + " a folder");
    const FailureCase c = {
        "a folder",
        "F6414: OPEN(" + name + ")",
        [name](const ScratchFolder& f) {
          Remove(f, name.c_str());
          fs::create_directory(f.PathOf(name));
        },
        "1\r\n",
        Shown::Nothing,
        name == "Rezult.txt" ? ReportAfter::NotRead : ReportAfter::Old};
    ScratchFolder folder;
    ExpectFailedRun(folder, c, RunCase(folder, c));
    EXPECT_TRUE(fs::is_directory(folder.PathOf(name)));
  }
}

// A report that is an input, by a symbolic or a hard link, is bound as one
// that may only be read: both inputs are read, the first report line ends
// the run, and nothing is cut or written.
TEST(FailureReport, NeverWritesTheReportIntoAnInput) {
  const auto linked = [](const char* input, bool hard) {
    return [input, hard](const ScratchFolder& f) {
      Remove(f, "Rezult.txt");
      if (hard) {
        fs::create_hard_link(f.PathOf(input), f.PathOf("Rezult.txt"));
      } else {
        fs::create_symlink(input, f.PathOf("Rezult.txt"));
      }
    };
  };
  const FailureCase cases[] = {
      {"a symbolic link to Tyraji.txt", "F6421: WRITE(Rezult.txt)",
       linked("Tyraji.txt", false), "1\r\n", Shown::Banner,
       ReportAfter::NotRead},
      {"a symbolic link to Prognoz.txt", "F6421: WRITE(Rezult.txt)",
       linked("Prognoz.txt", false), "1\r\n", Shown::Banner,
       ReportAfter::NotRead},
      {"a hard link to Tyraji.txt", "F6421: WRITE(Rezult.txt)",
       linked("Tyraji.txt", true), "1\r\n", Shown::Banner,
       ReportAfter::NotRead},
      {"a hard link to Prognoz.txt", "F6421: WRITE(Rezult.txt)",
       linked("Prognoz.txt", true), "1\r\n", Shown::Banner,
       ReportAfter::NotRead},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    ExpectFailedRun(folder, c, RunCase(folder, c));
    EXPECT_EQ(folder.Read("Tyraji.txt"), TwoDrawHistory());
    EXPECT_EQ(folder.Read("Prognoz.txt"), ThreeCombinationForecast());
  }
}

// With room for five descriptors the two input files take the last two, so
// the report cannot be bound.
TEST(FailureReport, RefusesABindingWithoutAFreeFileDescriptor) {
  if (tests::SanitizedBuild) {
    // Every check of an object's type under the sanitizers needs free file
    // descriptors of its own, so a run without any trips the sanitizer.
    GTEST_SKIP() << "the sanitizers need free file descriptors themselves";
  }
  if (tests::RunsUnderLauncher()) {
    GTEST_SKIP() << "a launcher needs file descriptors of its own";
  }
  const FailureCase c = {"too few file descriptors for the third file",
                         "F6417: OPEN(Rezult.txt)",
                         nullptr,
                         "1\r\n",
                         Shown::Nothing,
                         ReportAfter::Old,
                         FileDescriptorLimit(5)};
  ScratchFolder folder;
  ExpectFailedRun(folder, c, RunCase(folder, c));
}

TEST(FailureReport, RefusesWhatPermissionBitsDeny) {
  if (tests::RunsUnderLauncher()) {
    GTEST_SKIP() << "runs as another user only for the native build";
  }
  const tests::Unprivileged user = tests::UnprivilegedUser();
  if (!user.whyNot.empty()) GTEST_SKIP() << user.whyNot;

  const FailureCase cases[] = {
      {"Tyraji.txt open to nobody", "F6414: OPEN(Tyraji.txt)",
       [](const ScratchFolder& f) {
         fs::permissions(f.PathOf("Tyraji.txt"), fs::perms::none);
       },
       "1\r\n", Shown::Nothing, ReportAfter::Old},
      // A report that all may read and none may write binds for reading.
      {"a report that may only be read", "F6421: WRITE(Rezult.txt)",
       [](const ScratchFolder& f) {
         fs::permissions(f.PathOf("Rezult.txt"), fs::perms::owner_read |
                                                     fs::perms::group_read |
                                                     fs::perms::others_read);
       },
       "1\r\n", Shown::Banner, ReportAfter::Old},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    // A copy of the program in the scratch folder, which everyone reaches.
    const std::string program = folder.PathOf("prognoz-under-test");
    fs::copy_file(tests::ProgramPath(), program);
    fs::permissions(program, fs::perms::owner_all | fs::perms::group_read |
                                 fs::perms::group_exec |
                                 fs::perms::others_read |
                                 fs::perms::others_exec);
    ExpectFailedRun(folder, c, RunCase(folder, c, user.commandPrefix, program));
  }
}

}  // namespace
}  // namespace prognoz
