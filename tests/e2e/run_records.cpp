/*
 * Builds the expected text of a run from small blocks of records, so that a test compares whole
 * outputs. The blocks hold code page 866 text without line ends; Join puts them in order, and
 * ConsoleOf or ReportOf turns them into the bytes of the console or the report. The functions for
 * complete runs fix the order of the blocks and take the check's part from the caller.
 * IsFailureReport stands apart: it tests the shape of an error output whose message is not known
 * beforehand.
 */
#include "e2e/run_records.h"

#include <cstdio>
#include <string>

#include "run/program_lines.h"
#include "support/cp866_text.h"

namespace prognoz::tests {
namespace {

// Unlike Field, a value too wide for its format widens the text instead of turning to asterisks.
// `format` must take exactly one int; with "%4d" the longest result is 11 characters, which fits
// the buffer.
std::string Column(int value, const char* format) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// `value` right-aligned in `width` columns, or asterisks.
std::string Field(int value, int width) {
  const std::string text = std::to_string(value);
  const auto columns = static_cast<std::size_t>(width);
  // This must come before the subtraction below, which is unsigned and would wrap round to a huge
  // count. A minus sign takes a column too: in width 3, 7 gives "  7", while 1000 and -999 give
  // "***".
  if (text.size() > columns) return std::string(columns, '*');
  return std::string(columns - text.size(), ' ') + text;
}

}  // namespace

Records CheckedRangeRecords(int rows, int firstDraw, int lastDraw) {
  return {"",
          Cp866("     Проверено ") + Field(rows, 3) + Cp866(" тиражей. С N ") +
              Field(firstDraw, 3) + Cp866(" до N ") + Field(lastDraw, 3),
          ""};
}

Records DrawRecords(int drawNumber, const std::vector<int>& numbers) {
  std::string numbersLine = Cp866("     Номера - ");
  for (const int number : numbers) numbersLine += Field(number, 3);
  // The count is taken from `numbers` itself, so it cannot disagree with the line of numbers.
  return {"", Cp866("     ТИРАЖ N") + Field(drawNumber, 4), "",
          Cp866("     Номеров в тираже - ") +
              Field(static_cast<int>(numbers.size()), 5),
          numbersLine};
}

Records SummaryRecords(const std::vector<std::array<int, 6>>& rows) {
  Records records = {
      "", Cp866("     ИТОГО УГАДАНО:"),
      "", Cp866("     Тираж     \"2\"    \"3\"    \"4\"    \"5\"    \"6\""),
      "", ""};
  for (const std::array<int, 6>& row : rows) {
    std::string line = "     " + Field(row[0], 5);
    // Starts at 1 because row[0], the draw number, already stands in the first ten columns. The
    // counts then end at columns 17, 24 and so on, under the digits of the heading.
    for (std::size_t c = 1; c < row.size(); ++c) line += Field(row[c], 7);
    records.push_back(line);
  }
  return records;
}

Records TotalsRecords(int draws, int combinations,
                      const std::array<int, 5>& totals,
                      const std::string& averagesLine) {
  // Ten blanks stand where the summary has its draw number, so the totals fall in the same columns
  // as the counts they add up.
  std::string totalsLine = "          ";
  for (const int total : totals) totalsLine += Field(total, 7);
  return {"",
          Cp866("     В ") + Field(draws, 3) + Cp866(" тиражах ") +
              Field(combinations, 4) + Cp866(" прогнозами всего угадано"),
          "               \"2\"    \"3\"    \"4\"    \"5\"    \"6\"",
          "",
          totalsLine,
          "",
          Cp866("     В среднем за тираж прогнозом угадывалось:"),
          averagesLine};
}

Records BannerRecords() {
  return {"", Cp866("     ПРОГРАММА ПРОВЕРКИ ПРОГНОЗА В ТИРАЖАХ ЛОТЕРЕЙ"), ""};
}

Records LotteryTypeRecords(const std::string& line) {
  // `line` is converted here together with its prefix, so it must not be in code page 866 already.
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

// ConsoleOf leaves its last line open, so the line end is added here.
std::string ConsoleAfterBanner() { return ConsoleOf(BannerRecords()) + "\r\n"; }

std::string ConsoleUpToAnswer(int draws, int combinations) {
  return ConsoleOf(
             Join({BannerRecords(), InputCountsRecords(draws, combinations),
                   StartPromptRecords()})) +
         "\r\n";
}

Records NoDrawsToCheckRecords() {
  return {"",
          Cp866("     В файле тиражей нет ни одного тиража - проверять "
                "нечего."),
          ""};
}

std::string ConsoleOfCompleteRun(int draws, int combinations,
                                 const Records& check) {
  return ConsoleUpToAnswer(draws, combinations) +
         ConsoleOf(
             Join({check, ResultFileNoticeRecords(), ClosingBlockRecords()})) +
         StopLines();
}

std::string ConsoleOfEmptyHistoryRun(int draws, int combinations) {
  // One ConsoleOf call covers the whole run, as no answer is read that would end a line midway;
  // ConsoleOfCompleteRun needs two.
  return ConsoleOf(
             Join({BannerRecords(), InputCountsRecords(draws, combinations),
                   NoDrawsToCheckRecords(), ResultFileNoticeRecords(),
                   ClosingBlockRecords()})) +
         StopLines();
}

std::string ReportOfCompleteRun(const std::string& lotteryLine,
                                const std::string& check) {
  // `check` is already report bytes and goes in as it is. The banner, the counts and the
  // result-file notice are not part of the report.
  return ReportOf(LotteryTypeRecords(lotteryLine)) + check +
         ReportOf(ClosingBlockRecords());
}

::testing::AssertionResult IsFailureReport(const std::string& errorOutput,
                                           const std::string& head) {
  const std::string start = "\r\nrun-time error " + head + "\r\n- ";
  // An output shorter than `start` also compares unequal, so the substr below stays within range.
  if (errorOutput.compare(0, start.size(), start) != 0) {
    return ::testing::AssertionFailure()
           << ::testing::PrintToString(errorOutput) << " does not begin with "
           << ::testing::PrintToString(start);
  }
  const std::string message = errorOutput.substr(start.size());
  const std::size_t end = message.find_first_of("\r\n");
  // Refuses an empty message, one without a line end, and anything but a single "\r\n" after it:
  // "text\r\n" passes, "text\n" and "text\r\nmore\r\n" do not. The npos test must precede substr,
  // which would throw on it.
  if (end == 0 || end == std::string::npos || message.substr(end) != "\r\n") {
    return ::testing::AssertionFailure()
           << ::testing::PrintToString(errorOutput)
           << " has no one-line message after "
           << ::testing::PrintToString(start);
  }
  return ::testing::AssertionSuccess();
}

}  // namespace prognoz::tests
