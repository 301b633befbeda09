// --help and --version: the usage or the version on standard output, exit
// status 0, no file touched; every other argument is ignored. The usage is
// written in the locale's characters wherever it goes: UTF-8 in a UTF-8
// locale, a pipe too, code page 866 in any other; the dialogue of a run
// keeps its bytes (terminal_run_test.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/cp866_text.h"
#include "support/program_runner.h"
#include "version.h"

namespace prognoz {
namespace {

using tests::Cp866;
using tests::ProgramCommand;
using tests::RunOptions;
using tests::RunProgramIn;
using tests::RunResult;
using tests::ScratchFolder;

// Runs the program with `arguments` in `locale`, the tester's own locale
// variables set aside.
RunResult RunWithArguments(const ScratchFolder& folder,
                           const std::string& arguments,
                           const std::string& locale = "C") {
  RunOptions options;
  options.command = "env -u LANG -u LC_CTYPE LC_ALL=" + locale + " " +
                    ProgramCommand() + " " + arguments;
  options.standardInput = "1\r\n";
  return RunProgramIn(folder, options);
}

// Two runs alike to the user: status, standard output and error output.
void ExpectSameRun(const RunResult& run, const RunResult& reference) {
  EXPECT_EQ(run.exitStatus, reference.exitStatus);
  EXPECT_EQ(run.standardOutput, reference.standardOutput);
  EXPECT_EQ(run.errorOutput, reference.errorOutput);
}

bool IsEmpty(const ScratchFolder& folder) {
  return std::filesystem::is_empty(folder.Path());
}

// The usage as UTF-8 text.
const std::string UsageText =
    "prognoz " PROGNOZ_VERSION
    ": проверка прогноза в тиражах лотерей типа \"K из N\"\r\n"
    "\r\n"
    "Запуск: prognoz в папке с тремя файлами в кодировке CP866:\r\n"
    "  Tyraji.txt   тиражи;\r\n"
    "  Prognoz.txt  комбинации прогноза;\r\n"
    "  Rezult.txt   отчёт: файл должен существовать, его содержимое "
    "заменяется.\r\n"
    "Программа задаёт один вопрос: с какой строки файла Tyraji.txt (считая "
    "с 1)\r\n"
    "начать проверку. Отчёт записывается в Rezult.txt.\r\n"
    "\r\n"
    "Usage: prognoz, run in a folder with three files in code page 866:\r\n"
    "  Tyraji.txt   the draw history;\r\n"
    "  Prognoz.txt  the forecast, its combinations;\r\n"
    "  Rezult.txt   the report: the file must exist, its content is "
    "replaced.\r\n"
    "The program asks one question: the row of Tyraji.txt to start the "
    "check\r\n"
    "from (1 is the first draw record). The report goes to Rezult.txt.\r\n"
    "\r\n"
    "  --help     эта справка / this text\r\n"
    "  --version  версия программы / the program's version\r\n";
const std::string Usage = Cp866(UsageText);

const std::string Version = "prognoz " PROGNOZ_VERSION "\r\n";

// Run in an empty folder: a run that looked for its files would fail there
// and leave nothing but its failure report.
TEST(ProgramUsage, HelpAndVersionTouchNoFile) {
  struct Case {
    std::string arguments;
    std::string shown;
  };
  const Case cases[] = {
      {"--help", Usage},
      {"--version", Version},
      {"--version --help", Version},
      {"--help --version", Usage},
      {"Rezult.txt -x --help", Usage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    ScratchFolder folder;
    ExpectSameRun(RunWithArguments(folder, c.arguments), {0, c.shown, ""});
    EXPECT_TRUE(IsEmpty(folder));
  }
}

// In a UTF-8 locale the usage and the version are UTF-8, into a pipe too,
// and so is a failure to write them; in any other locale code page 866.
// Windows keeps the code page 866 bytes of the dialogue in a pipe, where its
// console tools read them: the locale changes nothing there.
TEST(ProgramUsage, HelpIsWrittenInTheLocalesCharacters) {
  const std::string& utf8Usage = tests::RunsUnderLauncher() ? Usage : UsageText;
  struct Case {
    const char* locale;
    const char* arguments;
    std::string shown;
  };
  const Case cases[] = {
      {"C.UTF-8", "--help", utf8Usage},
      {"C.UTF-8", "--version", Version},
      {"C", "--help", Usage},
      {"POSIX", "--help", Usage},
      {"no_SUCH.UTF-8", "--help", Usage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + c.arguments);
    ScratchFolder folder;
    ExpectSameRun(RunWithArguments(folder, c.arguments, c.locale),
                  {0, c.shown, ""});
  }
  if (tests::RunsUnderLauncher()) return;  // /dev/full is the native one's
  ScratchFolder folder;
  RunOptions full;
  full.command = "env LC_ALL=C.UTF-8 " + ProgramCommand() + " --help";
  full.standardOutputPath = "/dev/full";
  const RunResult run = RunProgramIn(folder, full);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_NE(run.errorOutput.find("run-time error F6422"), std::string::npos)
      << run.errorOutput;
}

// Any other argument, even one close to an option, runs the program as none
// does: in an empty folder, the failure to find Tyraji.txt.
TEST(ProgramUsage, IgnoresEveryOtherArgument) {
  ScratchFolder reference;
  const RunResult withoutArguments = RunWithArguments(reference, "");
  ASSERT_EQ(withoutArguments.exitStatus, 1);
  for (const char* arguments :
       {"-h", "-v", "--HELP", "--help=yes", "help", "--", "-- x"}) {
    SCOPED_TRACE(arguments);
    ScratchFolder folder;
    ExpectSameRun(RunWithArguments(folder, arguments), withoutArguments);
    EXPECT_TRUE(IsEmpty(folder));
  }
}

}  // namespace
}  // namespace prognoz
