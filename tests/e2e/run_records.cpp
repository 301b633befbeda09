#include "e2e/run_records.h"

#include <cstdio>

#include "run/program_lines.h"
#include "support/cp866_text.h"

namespace prognoz::testing {
namespace {

std::string Column(int value, const char* format) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

Records BannerRecords() {
  return {"", Cp866("     ПРОГРАММА ПРОВЕРКИ ПРОГНОЗА В ТИРАЖАХ ЛОТЕРЕЙ"), ""};
}

Records LotteryTypeRecords(const std::string& line) {
  return {"", Cp866("     ЛОТЕРЕЯ ТИПА \"" + line), ""};
}

Records InputCountsRecords(int draws, int combinations) {
  return {"", Cp866("     Тиражей всего: ") + Column(draws, "%4d"),
          Cp866("     Комбинаций прогноза: ") + Column(combinations, "%4d")};
}

Records StartPromptRecords() {
  return {"", Cp866("     Введите N тиража с какого надо выполнить проверку:")};
}

Records ResultFileNoticeRecords() {
  return {"", Cp866("     РЕЗУЛЬТАТЫ РАСЧЕТА ПОМЕЩЕНЫ В ФАЙЛ \"Rezult.txt\".")};
}

Records ClosingBlockRecords() {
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

std::string ConsoleAfterBanner() { return ConsoleOf(BannerRecords()) + "\r\n"; }

std::string ConsoleUpToAnswer(int draws, int combinations) {
  return ConsoleOf(
             Join({BannerRecords(), InputCountsRecords(draws, combinations),
                   StartPromptRecords()})) +
         "\r\n";
}

std::string ConsoleOfCompleteRun(int draws, int combinations) {
  return ConsoleUpToAnswer(draws, combinations) +
         ConsoleOf(Join({ResultFileNoticeRecords(), ClosingBlockRecords()})) +
         StopLines();
}

std::string ReportOfCompleteRun(const std::string& lotteryLine) {
  return ReportOf(
      Join({LotteryTypeRecords(lotteryLine), ClosingBlockRecords()}));
}

::testing::AssertionResult IsFailureReport(const std::string& errorOutput,
                                           const std::string& head) {
  const std::string start = "\r\nrun-time error " + head + "\r\n- ";
  if (errorOutput.compare(0, start.size(), start) != 0) {
    return ::testing::AssertionFailure()
           << ::testing::PrintToString(errorOutput) << " does not begin with "
           << ::testing::PrintToString(start);
  }
  const std::string message = errorOutput.substr(start.size());
  const std::size_t end = message.find_first_of("\r\n");
  if (end == 0 || end == std::string::npos || message.substr(end) != "\r\n") {
    return ::testing::AssertionFailure()
           << ::testing::PrintToString(errorOutput)
           << " has no one-line message after "
           << ::testing::PrintToString(start);
  }
  return ::testing::AssertionSuccess();
}

}  // namespace prognoz::testing
