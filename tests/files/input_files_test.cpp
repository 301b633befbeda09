// The report's reading of Tyraji.txt and Prognoz.txt: the tables as
// prognoz fills them, and every refusal in the very words check gives it.
#include "files/base/input_files.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "files/filecheck/file_traps.h"
#include "input/tables.h"
#include "support/sample_files.h"

namespace prognoz {
namespace {

using tests::TwoDrawHistory;

// The header opens with 6, the numbers per combination, and closes with 1, the count of
// combination records below it. A count larger than the rows that follow is refused, so both must
// change together.
const std::string OneCombinationForecast =
    " 6  0   1\r\n"
    " 1  7 13 25 38 44\r\n";

// What the report's reading says of both files, and whether it read both.
struct Reading {
  bool read = false;
  // The lines of both files in one text, the history's before the forecast's.
  std::string messages;
};

// Reads the forecast even when the history was refused, so two bad files give two refusals. The
// tables are dropped on return: the callers look only at the outcome.
Reading ReadBoth(const InputFile& historyFile, const InputFile& forecastFile) {
  const auto history = std::make_unique<DrawHistory>();
  const auto forecast = std::make_unique<ForecastSet>();
  Status outcome = ReadHistoryFile(historyFile, *history);
  // Added to the history's outcome, not put in its place: a sound forecast must not hide a refused
  // history.
  outcome.Add(ReadForecastFile(forecastFile, *forecast));
  return {outcome.Ok(), MessagesText(outcome)};
}

TEST(InputFiles, SoundFilesFillTheTablesAsPrognozReadsThem) {
  const auto history = std::make_unique<DrawHistory>();
  const auto forecast = std::make_unique<ForecastSet>();
  Status outcome =
      ReadHistoryFile({"Tyraji.txt", {}, {}, TwoDrawHistory()}, *history);
  // Stops here on a refusal, since the values checked below would then mean nothing.
  ASSERT_TRUE(outcome.Ok());
  outcome.Add(ReadForecastFile({"Prognoz.txt", {}, {}, OneCombinationForecast},
                               *forecast));
  ASSERT_TRUE(outcome.Ok());
  EXPECT_EQ(MessagesText(outcome), "");
  EXPECT_EQ(history->drawCount, 2);
  // Draws, combinations and the numbers in them are indexed from 0, so [1] is the second draw.
  EXPECT_EQ(history->drawNumber[1], 2);
  // Cut by columns: "5 9112633" is 5, 9, 11, 26, 33, 47.
  EXPECT_EQ(history->drawnNumbers[1][2], 11);
  EXPECT_EQ(forecast->combinationCount, 1);
  EXPECT_EQ(forecast->combinations[0][5], 44);
}

TEST(InputFiles, RefusalsAreWordedAsCheckWordsThem) {
  struct Case {
    const char* what;
    InputFile history;
    InputFile forecast;
    std::string refusals;
  };
  const Case cases[] = {
      {"a letter in a drawn number",
       {"Tyraji.txt",
        {},
        {},
        " 6 49   2\r\n   1   31722304148\r\n   2   5 x11263347\r\n"},
       {"Prognoz.txt", {}, {}, OneCombinationForecast},
       "Tyraji.txt:3:9: prognoz refuses the file: run-time error F6101, "
       "invalid integer\n"},
      {"fewer combinations than announced",
       {"Tyraji.txt", {}, {}, TwoDrawHistory()},
       {"Prognoz.txt", {}, {}, " 6  0   3\r\n 1  7 13 25 38 44\r\n"},
       "Prognoz.txt:3: prognoz refuses the file: run-time error F6501, end "
       "of file reached; the header announces 3 combination records, the "
       "file holds 1\n"},
      {"an empty history",
       {"Tyraji.txt", {}, {}, ""},
       {"Prognoz.txt", {}, {}, OneCombinationForecast},
       "Tyraji.txt:1: prognoz refuses the file: run-time error F6501, end "
       "of file reached\n"},
      {"more draws than the tables hold",
       {"Tyraji.txt", {}, {}, " 6 493001\r\n"},
       {"Prognoz.txt", {}, {}, OneCombinationForecast},
       "Tyraji.txt:1:6: prognoz refuses the file: it announces 3001 draws, "
       "but at most 3000 can be held\n"},
      {"more numbers per combination than the tables hold",
       {"Tyraji.txt", {}, {}, TwoDrawHistory()},
       {"Prognoz.txt", {}, {}, "21  0   1\r\n"},
       "Prognoz.txt:1:1: prognoz refuses the file: it announces 21 numbers "
       "per combination, but at most 20 can be held\n"},
      {"both files missing",
       {"Tyraji.txt", FailureNumber::FileNotFound, {}, {}},
       {"Prognoz.txt", FailureNumber::FileNotFound, {}, {}},
       "Tyraji.txt: prognoz refuses the file: run-time error F6416, file not "
       "found\n"
       "Prognoz.txt: prognoz refuses the file: run-time error F6416, file "
       "not found\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Reading reading = ReadBoth(c.history, c.forecast);
    EXPECT_FALSE(reading.read);
    // The whole text is compared, so an extra line fails as surely as a missing one.
    EXPECT_EQ(reading.messages, c.refusals);
    // check gives the same lines; the refused files hold no other trap.
    const Status findings = CheckInputFiles(c.history, c.forecast);
    EXPECT_EQ(MessagesText(findings), c.refusals);
  }
}

}  // namespace
}  // namespace prognoz
