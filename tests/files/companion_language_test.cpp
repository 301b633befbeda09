// The built prognoz-files in the user's language: --lang given to any
// command, else the locale; and file and folder names in Cyrillic, which
// arrive and are written as UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "files/companion_help.h"
#include "support/program_runner.h"
#include "support/sample_files.h"

namespace prognoz {
namespace {

using tests::CheckHelp;
using tests::CheckHelpInRussian;
using tests::CompanionCommand;
using tests::RunCompanionIn;
using tests::RunOptions;
using tests::RunProgramIn;
using tests::RunResult;
using tests::ScratchFolder;

// FreeFormDraws is the input for the draws command, and TwoDraws is the exact text that command
// must produce from it with --range 49, whether on standard output or in a file.
const std::string FreeFormDraws = tests::FreeFormTwoDraws();
const std::string TwoDraws = tests::TwoDrawHistory();

// Runs the companion under a changed locale by putting `environment`, an env command with its
// settings, in front of the program on one command line. The settings hold for that run only, so
// no case alters the test process or the cases after it.
RunResult RunWithEnvironment(const ScratchFolder& folder,
                             const std::string& environment,
                             const std::string& arguments) {
  RunOptions options;
  options.command = environment + " " + CompanionCommand() + " " + arguments;
  return RunProgramIn(folder, options);
}

TEST(CompanionLanguage, LangElseTheLocaleChoosesTheWords) {
  const std::string russianNoCommand =
      "prognoz-files: нужна команда: draws, forecast, check, report или "
      "compare\n"
      "Подробнее: «prognoz-files --help».\n";
  const std::string englishNoCommand =
      "prognoz-files: a command is needed: draws, forecast, check, report or "
      "compare\n"
      "Try 'prognoz-files --help'.\n";
  struct Case {
    const char* environment;
    const char* arguments;
    std::string errors;
  };
  // The locale rows pin the precedence LC_ALL, then LC_MESSAGES, then LANG: LC_ALL=C with a
  // Russian LANG gives English, while LC_MESSAGES=ru_RU.UTF-8 with LANG=C gives Russian. The rows
  // that test the weaker variables unset the stronger ones with -u, since an inherited LC_ALL
  // would otherwise decide the result. The frobnicate rows show that --lang beats the locale in
  // both directions, and that it is honoured even when it follows an unknown command.
  const Case cases[] = {
      {"env LC_ALL=C.UTF-8", "", englishNoCommand},
      {"env -u LC_ALL -u LC_MESSAGES LANG=ru_RU.UTF-8", "", russianNoCommand},
      {"env -u LC_ALL LC_MESSAGES=ru_RU.UTF-8 LANG=C", "", russianNoCommand},
      {"env LC_ALL=C LANG=ru_RU.UTF-8", "", englishNoCommand},
      {"env LC_ALL=C", "frobnicate --lang ru",
       "prognoz-files: неизвестная команда «frobnicate»\n"
       "Подробнее: «prognoz-files --help».\n"},
      {"env LC_ALL=ru_RU.UTF-8", "frobnicate --lang=en",
       "prognoz-files: unknown command 'frobnicate'\n"
       "Try 'prognoz-files --help'.\n"},
      // A value that is neither leaves the choice to the locale.
      {"env LC_ALL=ru_RU.UTF-8", "frobnicate --lang=de",
       "prognoz-files: неизвестная команда «frobnicate»\n"
       "Подробнее: «prognoz-files --help».\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.environment) + " " + c.arguments);
    ScratchFolder folder;
    const RunResult run =
        RunWithEnvironment(folder, c.environment, c.arguments);
    // A mistake in the command line exits with 2, unlike the 1 that bad data or a lacking folder
    // gives in the last test.
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_EQ(run.errorOutput, c.errors);
  }
}

// Runs the companion with `arguments`, which must succeed with `output`
// and `errors`.
void ExpectSoundRun(const std::string& arguments, const std::string& input,
                    const std::string& output, const std::string& errors) {
  // Each table row calls this helper twice, so the trace is what tells the Russian run from the
  // English one when a check fails.
  SCOPED_TRACE(arguments);
  ScratchFolder folder;
  const RunResult run = RunCompanionIn(folder, arguments, input);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.standardOutput, output);
  EXPECT_EQ(run.errorOutput, errors);
}

TEST(CompanionLanguage, EveryCommandTakesLang) {
  struct Case {
    std::string arguments;
    std::string input;
    std::string output;
    std::string russianOutput;  // the standard output with --lang ru
    std::string russian;        // the error output with --lang ru
    std::string english;        // and with --lang=en
  };
  // The language changes the report on the error output, even its name for standard output, but
  // not the data: draws and forecast must write the same bytes in both. Only the help text differs
  // on standard output. In the forecast row the title line is not a combination, hence 2 lines
  // read and 1 passed over.
  const Case cases[] = {
      {"draws --range 49", FreeFormDraws, TwoDraws, TwoDraws,
       "prognoz-files draws: записано в «стандартный вывод»: 2 тиража, номера "
       "тиражей "
       "1–2, 6 из 49; прочитаны 2 строки, пропущено 0\n",
       "prognoz-files draws: wrote <stdout>: 2 draws, draw numbers 1–2, 6 of "
       "49; 2 lines read, 0 passed over\n"},
      {"forecast", "Прогноз на май\n1 7 13 25 38 44\n",
       " 6  0   1\r\n"
       " 1  7 13 25 38 44\r\n",
       " 6  0   1\r\n"
       " 1  7 13 25 38 44\r\n",
       "prognoz-files forecast: записано в «стандартный вывод»: 1 комбинация "
       "по 6 "
       "номеров; прочитаны 2 строки, пропущена 1\n",
       "prognoz-files forecast: wrote <stdout>: 1 combination of 6 numbers; "
       "2 lines read, 1 passed over\n"},
      {"check --help", "", CheckHelp, CheckHelpInRussian, "", ""},
  };
  for (const Case& c : cases) {
    // The two calls also cover both spellings of the option, with a space and with an equals sign.
    ExpectSoundRun(c.arguments + " --lang ru", c.input, c.russianOutput,
                   c.russian);
    ExpectSoundRun(c.arguments + " --lang=en", c.input, c.output, c.english);
  }
}

// With a known command a bad --lang value is itself the error, whereas an unknown command is
// reported first, in the locale's language. The English wording expected here depends on the
// locale RunCompanionIn runs under, as no language was validly chosen.
TEST(CompanionLanguage, LangOfNeitherLanguageIsAUsageError) {
  for (const char* command : {"draws", "forecast", "check", "report"}) {
    ScratchFolder folder;
    const RunResult run =
        RunCompanionIn(folder, std::string(command) + " --lang de");
    EXPECT_EQ(run.exitStatus, 2) << command;
    EXPECT_EQ(run.errorOutput, "prognoz-files " + std::string(command) +
                                   ": --lang takes ru or en, not 'de'\n"
                                   "Try 'prognoz-files " +
                                   command + " --help'.\n");
  }
}

TEST(CompanionLanguage, CyrillicFileAndFolderNames) {
  ScratchFolder folder;
  folder.Write("результаты.csv", FreeFormDraws);
  // The inner quotes keep the output name, which contains a space, as one argument.
  RunResult run = RunCompanionIn(
      folder, "draws --range 49 -o 'Тиражи декабрь.txt' результаты.csv");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errorOutput,
            "prognoz-files draws: wrote Тиражи декабрь.txt: 2 draws, draw "
            "numbers 1–2, 6 of 49; 2 lines read, 0 passed over\n");
  // Reading the file back by the same name proves it was created under that name, not merely
  // reported so.
  EXPECT_EQ(folder.Read("Тиражи декабрь.txt"), TwoDraws);

  // A message names the file as it was given.
  folder.Write("плохие.csv", "1;3;17;22;30;41;50\n");
  run = RunCompanionIn(folder, "draws --range 49 плохие.csv");
  EXPECT_EQ(run.exitStatus, 1);
  // The position is line, then column counted from 1: in 1;3;17;22;30;41;50 the six values before
  // 50 and their semicolons fill 16 columns, so 50 starts at column 17.
  EXPECT_EQ(run.errorOutput,
            "плохие.csv:1:17: number 50 is outside 1..49\n"
            "prognoz-files draws: nothing written\n");

  // Nothing created this folder, so the run must fail and repeat the Cyrillic name unchanged in
  // its message.
  run = RunCompanionIn(folder, "check Проверка");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.errorOutput, "Проверка: no such folder\n");
}

}  // namespace
}  // namespace prognoz
