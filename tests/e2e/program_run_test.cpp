// The built program, run in a scratch folder, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "run/program_lines.h"
#include "support/cp866_text.h"
#include "support/program_runner.h"
#include "support/transcript.h"

namespace prognoz {
namespace {

using testing::ConsoleOf;
using testing::Cp866;
using testing::Join;
using testing::Records;
using testing::ReportOf;
using testing::RunOptions;
using testing::RunProgramIn;
using testing::ScratchFolder;
using testing::StopLines;

Records Banner() {
  return {"", Cp866("     ПРОГРАММА ПРОВЕРКИ ПРОГНОЗА В ТИРАЖАХ ЛОТЕРЕЙ"), ""};
}

Records ResultFileNoticeRecords() {
  return {"", Cp866("     РЕЗУЛЬТАТЫ РАСЧЕТА ПОМЕЩЕНЫ В ФАЙЛ \"Rezult.txt\".")};
}

// The closing block as the report holds it, after the result-file notice.
Records ClosingBlock() {
  const std::string stars =
      "                       * * * * * * * * * * * * * * *";
  return {
      "",
      Cp866("     Последние версии программы и результаты тиражей "
            "украинских лотерей"),
      Cp866("               смотрите на сайте \"" PROGNOZ_SITE_ADDRESS "\"."),
      Cp866("              :-) \"Д Ж Е К - П О Т  и л и  С М Е Р Т Ь  !\" "
            ":-("),
      "",
      stars,
      "",
      std::string("    ") + PROGNOZ_IDENTIFICATION,
      std::string("                         ") + PROGNOZ_CONTACT,
      "",
      "",
      stars};
}

TEST(ProgramRun, ShowsBannerAndClosingBlockAndReplacesTheOldReport) {
  ScratchFolder folder;
  folder.Write("Tyraji.txt", " 6 49   0\r\n");
  folder.Write("Prognoz.txt", " 6  0   0\r\n");
  folder.Write("Rezult.txt", std::string(5000, 'x'));

  RunOptions options;
  options.standardInput = "1\r\n";
  const testing::RunResult run = RunProgramIn(folder, options);

  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errorOutput, "");
  EXPECT_EQ(
      run.standardOutput,
      ConsoleOf(Join({Banner(), ResultFileNoticeRecords(), ClosingBlock()})) +
          StopLines());
  EXPECT_EQ(folder.Read("Rezult.txt"), ReportOf(ClosingBlock()));
}

}  // namespace
}  // namespace prognoz
