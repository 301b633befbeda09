#include "input/draw_history_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "run/work_tables.h"
#include "support/memory_channel.h"
#include "textio/record_reader.h"

namespace prognoz {
namespace {

using testing::MemoryChannel;

constexpr FieldList Probe = "I4";

// A draw record: the number in columns 1-4, two blanks, then each drawn
// number in two columns.
std::string DrawLine(int drawNumber, const std::vector<int>& numbers) {
  char text[64];
  std::snprintf(text, sizeof text, "%4d  ", drawNumber);
  std::string line = text;
  for (const int number : numbers) {
    std::snprintf(text, sizeof text, "%2d", number);
    line += text;
  }
  return line + "\r\n";
}

// The numbers of row `row` of a generated history of `perDraw` numbers.
std::vector<int> GeneratedNumbers(int row, int perDraw, int range) {
  std::vector<int> numbers;
  for (int j = 0; j < perDraw; ++j)
    numbers.push_back((row * 7 + j * 3) % range + 1);
  return numbers;
}

std::string GeneratedHistory(int perDraw, int range, int draws) {
  char header[16];
  std::snprintf(header, sizeof header, "%2d%3d%4d\r\n", perDraw, range, draws);
  std::string file = header;
  for (int row = 0; row < draws; ++row) {
    file += DrawLine(row + 1, GeneratedNumbers(row, perDraw, range));
  }
  return file;
}

struct Row {
  std::int32_t drawNumber;
  std::vector<std::int32_t> numbers;  // the rest of the row stays 0
};

struct HistoryCase {
  const char* what;
  std::string file;
  std::int32_t numbersPerDraw, numberRange, drawCount;
  std::vector<Row> rows;  // the first rows; the row after them stays empty
  FailureNumber failure;
  std::string quantity;        // refused over capacity, or empty
  std::int32_t probe;          // what a following I4 read finds, or
  FailureNumber probeFailure;  // its failure
};

TEST(DrawHistoryReader, StoresEveryRecordAsTheColumnsCutIt) {
  const FailureNumber none = FailureNumber::None;
  const FailureNumber eof = FailureNumber::EndOfFile;
  // clang-format off
  const HistoryCase cases[] = {
      {"the 6-of-49 example",
       " 6 49   2\r\n   1   31722304148\r\n   2   5 911263347\r\n",
       6, 49, 2, {{1, {3, 17, 22, 30, 41, 48}}, {2, {5, 9, 11, 26, 33, 47}}},
       none, "", 0, eof},
      {"no draws: only the header is read",
       " 6 49   0\r\n   1   31722304148\r\n",
       6, 49, 0, {}, none, "", 1, none},
      {"a negative count reads no draw",
       " 6 49  -3\r\n  77\r\n",
       6, 49, -3, {}, none, "", 77, none},
      {"no numbers per draw: each record still gives its number",
       " 0 49   2\r\n   7   31722\r\n   8\r\n",
       0, 49, 2, {{7, {}}, {8, {}}}, none, "", 0, eof},
      {"excess columns of header and record are ignored",
       " 2 49   1 and more\r\n   1  0304 and 1.5\r\n",
       2, 49, 1, {{1, {3, 4}}}, none, "", 0, eof},
      {"a short record and an empty one read zeros",
       " 6 49   2\r\n   1   317\r\n\r\n",
       6, 49, 2, {{1, {3, 17, 0, 0, 0, 0}}, {0, {}}}, none, "", 0, eof},
      {"lines after the announced draws are never read",
       " 1 49   1\r\n   1  03\r\n\r\n  55 old draws, remarks\r\n",
       1, 49, 1, {{1, {3}}}, none, "", 0, none},
      {"blank-separated numbers are cut by the columns",
       " 6 49   1\r\n   1   3 17 22 30 41 48\r\n",
       6, 49, 1, {{1, {3, 1, 7, 22, 3, 0}}}, none, "", 0, eof},
      {"a draw number of five digits spills into the columns not read",
       " 3 49   1\r\n12345 31722\r\n",
       3, 49, 1, {{1234, {31, 72, 2}}}, none, "", 0, eof},
      {"too few records: the ones read stay",
       " 6 49   3\r\n   1   31722304148\r\n",
       6, 49, 3, {{1, {3, 17, 22, 30, 41, 48}}}, eof, "", 0, eof},
      {"a letter in a record",
       " 2 49   1\r\n   1  0x04\r\n",
       2, 49, 1, {{1, {}}}, FailureNumber::InvalidNumber, "", 0, eof},
      {"an empty file",
       "",
       0, 0, 0, {}, eof, "", 0, eof},
      {"more numbers per draw than a row holds",
       "21 80  10\r\nnot a draw\r\n",
       21, 80, 10, {}, none, "numbers per draw",
       0, FailureNumber::InvalidNumber},
      {"more draws than the table holds",
       " 6 493001\r\nnot a draw\r\n",
       6, 49, 3001, {}, none, "draws", 0, FailureNumber::InvalidNumber},
  };
  // clang-format on
  for (const HistoryCase& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryChannel file(c.file);
    TextUnit unit(UnitKind::File, "Tyraji.txt", file, file);
    auto history = std::make_unique<DrawHistory>();
    const InputOutcome outcome = TryReadDrawHistory(unit, *history);
    EXPECT_EQ(outcome.failure, c.failure);
    EXPECT_EQ(outcome.quantity, c.quantity);
    if (!c.quantity.empty()) {
      EXPECT_EQ(outcome.announced,
                c.quantity == "draws" ? c.drawCount : c.numbersPerDraw);
      EXPECT_EQ(outcome.limit, c.quantity == "draws" ? MaxDraws : MaxNumbers);
    }
    EXPECT_EQ(history->numbersPerDraw, c.numbersPerDraw);
    EXPECT_EQ(history->numberRange, c.numberRange);
    EXPECT_EQ(history->drawCount, c.drawCount);
    for (std::size_t r = 0; r <= c.rows.size(); ++r) {
      const Row expected = r < c.rows.size() ? c.rows[r] : Row{0, {}};
      EXPECT_EQ(history->drawNumber[r], expected.drawNumber) << "row " << r;
      for (std::size_t j = 0; j < MaxNumbers; ++j) {
        const std::int32_t number =
            j < expected.numbers.size() ? expected.numbers[j] : 0;
        EXPECT_EQ(history->drawnNumbers[r][j], number)
            << "row " << r << ", column " << j;
      }
    }
    if (c.failure != FailureNumber::None) continue;
    std::int32_t probe = 0;
    EXPECT_EQ(RecordReader::TryRead(unit, Probe, probe), c.probeFailure);
    if (c.probeFailure == FailureNumber::None) {
      EXPECT_EQ(probe, c.probe);
    }
  }
}

// The 6-of-49 history of 120 draws, the 20-of-80 one of 365 (numbers in
// columns 7 to 46) and a full table: first, second and last rows.
TEST(DrawHistoryReader, HoldsWholeHistoriesUpToTheTablesCapacity) {
  struct Size {
    int perDraw, range, draws;
  };
  for (const Size size :
       {Size{6, 49, 120}, Size{20, 80, 365}, Size{MaxNumbers, 80, MaxDraws}}) {
    SCOPED_TRACE(size.draws);
    MemoryChannel file(GeneratedHistory(size.perDraw, size.range, size.draws));
    TextUnit unit(UnitKind::File, "Tyraji.txt", file, file);
    auto history = std::make_unique<DrawHistory>();
    ASSERT_TRUE(TryReadDrawHistory(unit, *history).Complete());
    EXPECT_EQ(history->numbersPerDraw, size.perDraw);
    EXPECT_EQ(history->numberRange, size.range);
    EXPECT_EQ(history->drawCount, size.draws);
    for (const int row : {0, 1, size.draws - 1}) {
      EXPECT_EQ(history->drawNumber[row], row + 1);
      const std::vector<int> numbers =
          GeneratedNumbers(row, size.perDraw, size.range);
      for (int j = 0; j < MaxNumbers; ++j) {
        EXPECT_EQ(history->drawnNumbers[row][j],
                  j < size.perDraw ? numbers[j] : 0)
            << "row " << row << ", column " << j;
      }
    }
  }
}

}  // namespace
}  // namespace prognoz
