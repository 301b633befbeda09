// The built program in a real terminal (a tmux pane): readable Cyrillic
// where the locale is UTF-8, code page 866 bytes unchanged where it is not,
// and the same report as the run through a pipe either way.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "e2e/terminal_pane.h"
#include "platform/cp866_utf8.h"
#include "support/cp866_text.h"
#include "support/program_runner.h"

namespace prognoz {
namespace {

using tests::Cp866;
using tests::ProgramCommand;
using tests::RunOptions;
using tests::RunProgramIn;
using tests::RunResult;
using tests::RunsUnderLauncher;
using tests::ScratchFolder;
using tests::TerminalPane;

// How the terminal is to get the program's bytes.
using Conversion = std::string (*)(const std::string& cp866);

std::string Utf8(const std::string& cp866) {
  std::string utf8(cp866.size() * MaxUtf8PerCp866Byte, '\0');
  utf8.resize(Cp866ToUtf8(cp866.data(), cp866.size(), utf8.data()));
  return utf8;
}

std::string Unchanged(const std::string& cp866) { return cp866; }

// The console bytes up to the question, with the line end that the read of
// the answer writes first: all that the program has written while it waits.
std::string UpToAnswer(const std::string& console) {
  const std::string question = Cp866("выполнить проверку:\r\n");
  return console.substr(0, console.find(question) + question.size());
}

// Each case runs the example twice: through pipes, which is what the
// terminal run must match, and in a terminal pane.
class TerminalRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (RunsUnderLauncher()) GTEST_SKIP() << "runs for the native build";
    if (const std::string whyNot = TerminalPane::WhyNot(); !whyNot.empty()) {
      GTEST_SKIP() << whyNot;
    }
  }

  // Runs the example with `answer` on standard input through pipes, then
  // starts it in a pane whose locale is `lang`.
  void Start(const std::string& lang, const std::string& answer) {
    pane_.reset();
    ScratchFolder pipedFolder;
    std::filesystem::copy(Example, pipedFolder.Path());
    RunOptions options;
    options.standardInput = answer;
    piped_ = RunProgramIn(pipedFolder, options);
    pipedReport_ = pipedFolder.Read("Rezult.txt");
    folder_.emplace();
    std::filesystem::copy(Example, folder_->Path());
    pane_.emplace(*folder_, ProgramCommand(), lang);
  }

  // Whether the pane shows each of `texts`, in time.
  void ExpectShown(std::initializer_list<const char*> texts) const {
    for (const char* text : texts) {
      EXPECT_TRUE(pane_->WaitToShow(text)) << text << "\n" << pane_->Screen();
    }
  }

  // Whether the terminal has got every console byte up to the question,
  // turned by `shown`: nothing is held back while the program waits.
  void ExpectOutputUpToAnswer(Conversion shown) const {
    const std::string expected = shown(UpToAnswer(piped_.standardOutput));
    EXPECT_EQ(pane_->OutputOnceItIs(expected), expected);
  }

  // Types `typed` at the question and waits for the end of both runs'
  // `exitStatus`. The terminal must have got the piped run's standard
  // output and then its error output, turned by `shown`, and the report
  // must be the piped run's.
  void TypeAndExpectPipedRun(const std::string& typed, Conversion shown,
                             int exitStatus) const {
    pane_->Type(typed);
    EXPECT_EQ(pane_->WaitForExit(), exitStatus);
    EXPECT_EQ(piped_.exitStatus, exitStatus);
    const std::string expected =
        shown(piped_.standardOutput + piped_.errorOutput);
    EXPECT_EQ(pane_->OutputOnceItIs(expected), expected);
    EXPECT_EQ(folder_->Read("Rezult.txt"), pipedReport_);
  }

 private:
  static constexpr const char* Example = PROGNOZ_EXAMPLES_DIR "/6-of-49";

  RunResult piped_;
  std::string pipedReport_;
  std::optional<ScratchFolder> folder_;
  std::optional<TerminalPane> pane_;  // killed before its folder is removed
};

TEST_F(TerminalRun, ShowsReadableCyrillicOnAUtf8Terminal) {
  Start("C.UTF-8", "1\r\n");
  // Readable before the answer is typed: the user must know what to type.
  ExpectShown({"ПРОГРАММА ПРОВЕРКИ ПРОГНОЗА В ТИРАЖАХ ЛОТЕРЕЙ",
               "Введите N тиража с какого надо выполнить проверку:"});
  ExpectOutputUpToAnswer(Utf8);
  TypeAndExpectPipedRun("1", Utf8, 0);
  ExpectShown({"РЕЗУЛЬТАТЫ РАСЧЕТА ПОМЕЩЕНЫ В ФАЙЛ \"Rezult.txt\".",
               ":-) \"Д Ж Е К - П О Т  и л и  С М Е Р Т Ь  !\" :-(",
               "Stop - Program terminated."});
}

TEST_F(TerminalRun, WritesCodePage866BytesUnchangedOutsideAUtf8Locale) {
  Start("C", "1\r\n");
  ExpectOutputUpToAnswer(Unchanged);
  TypeAndExpectPipedRun("1", Unchanged, 0);
}

// What is typed is turned into code page 866 before the program reads it:
// a Cyrillic letter is refused as on a code page 866 console, and so is a
// character that code page 866 has not. The failure report goes to the
// terminal too.
TEST_F(TerminalRun, RefusesTypedLettersAsACodePage866ConsoleDoes) {
  struct Case {
    std::string typed;
    std::string piped;
  };
  const Case cases[] = {
      {"Ж", Cp866("Ж\r\n")},
      {"5ё", Cp866("5ё\r\n")},
      {"€", "x\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Start("C.UTF-8", c.piped);
    ExpectOutputUpToAnswer(Utf8);
    TypeAndExpectPipedRun(c.typed, Utf8, 1);
  }
}

// Through pipes and files a UTF-8 locale changes nothing: standard output,
// the error output and the report are the bytes of the C locale's run.
TEST(PipedRun, KeepsCodePage866BytesInAUtf8Locale) {
  const auto runIn = [](const std::string& lang, const std::string& answer) {
    ScratchFolder folder;
    std::filesystem::copy(PROGNOZ_EXAMPLES_DIR "/6-of-49", folder.Path());
    RunOptions options;
    options.shellPrefix = "unset LC_ALL LC_CTYPE; export LANG=" + lang + ";";
    options.standardInput = answer;
    const RunResult run = RunProgramIn(folder, options);
    return std::vector<std::string>{std::to_string(run.exitStatus),
                                    run.standardOutput, run.errorOutput,
                                    folder.Read("Rezult.txt")};
  };
  for (const char* answer : {"1\r\n", "x\r\n"}) {
    SCOPED_TRACE(answer);
    EXPECT_EQ(runIn("C.UTF-8", answer), runIn("C", answer));
  }
}

}  // namespace
}  // namespace prognoz
