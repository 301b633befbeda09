/*
 * Plays typed answers to AskStartRow through a console held in memory, then checks the failure,
 * the row chosen and the full console output. Ask runs one such dialogue, and Transcript builds
 * the output expected for a given number of refusals. An answer outside 1 to the last row is
 * refused and the question put again; a failed read ends the dialogue.
 */
#include "run/start_row_question.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/cp866_text.h"
#include "support/transcript.h"
#include "textio/memory_channel.h"
#include "textio/text_unit.h"

namespace prognoz {
namespace {

using tests::ConsoleOf;
using tests::Cp866;
using tests::Records;

// What one dialogue left behind: the result of the call, the row it set and the bytes it printed.
struct Asked {
  FailureNumber failure;
  std::int32_t startRow;
  std::string console;
};

// The row starts at 0, which is no row of a history, so a valid row afterwards must have come from
// the answers.
Asked Ask(const std::string& answers, std::int32_t lastRow) {
  MemoryChannel input(answers);
  MemoryChannel output;
  TextUnit console(UnitKind::Console, "CON", input, output);
  std::int32_t startRow = 0;
  const FailureNumber failure = AskStartRow(console, lastRow, startRow);
  return {failure, startRow, output.Bytes()};
}

// The console records of `refusals` refused answers and the last question;
// each read ends the open question line before the answer.
std::string Transcript(int refusals, const std::string& refusal) {
  const Records question = {
      "", Cp866("     Введите N тиража с какого надо выполнить проверку:")};
  // Begins with the first question; a refusal adds its message and the question again, so two
  // refusals make three questions.
  Records records = question;
  for (int i = 0; i < refusals; ++i) {
    records.push_back(refusal);
    records.insert(records.end(), question.begin(), question.end());
  }
  // The last question has its line ended by the read that follows it, with no record after it.
  return ConsoleOf(records) + "\r\n";
}

TEST(StartRowQuestion, AsksAgainUntilTheAnswerIsARowOfTheHistory) {
  struct Case {
    const char* answers;
    std::int32_t lastRow;
    std::int32_t startRow;
    int refusals;
  };
  // Both ends of the range are accepted. With 3 rows, the answers 0, 4 and -1 are refused in turn
  // before 3 is taken.
  const Case cases[] = {
      {"2\r\n", 3, 2, 0},
      {"1\r\n", 1, 1, 0},
      {"3\r\n", 3, 3, 0},
      {"0\r\n4\r\n-1\r\n3\r\n", 3, 3, 3},
      {",\r\n1\r\n", 3, 1, 1},  // a lone comma leaves the answer at 0
      {"3001\r\n3000\r\n", 3000, 3000, 1},
  };
  for (const Case& c : cases) {
    const Asked asked = Ask(c.answers, c.lastRow);
    EXPECT_EQ(asked.failure, FailureNumber::None) << c.answers;
    EXPECT_EQ(asked.startRow, c.startRow) << c.answers;
    // The last row is right-aligned in five columns: 3 gets four spaces before it and 3000 gets
    // one. It may have five digits at most, or the count of spaces would go below zero.
    const std::string refusal =
        Cp866("     Нет такой строки в файле тиражей: введите число от 1 до") +
        std::string(5 - std::to_string(c.lastRow).size(), ' ') +
        std::to_string(c.lastRow);
    EXPECT_EQ(asked.console, Transcript(c.refusals, refusal)) << c.answers;
  }
}

TEST(StartRowQuestion, ReturnsTheReadFailure) {
  // The 7 is refused and the question put again before the input runs out, so the transcript holds
  // one refusal although the call fails.
  const Asked ended = Ask("7\r\n", 3);
  EXPECT_EQ(ended.failure, FailureNumber::EndOfFile);
  EXPECT_EQ(ended.console,
            Transcript(1, Cp866("     Нет такой строки в файле тиражей: "
                                "введите число от 1 до    3")));
  // Text that is no number ends the call with a failure instead of being refused and asked again.
  EXPECT_EQ(Ask("abc\r\n", 3).failure, FailureNumber::InvalidNumber);
}

}  // namespace
}  // namespace prognoz
