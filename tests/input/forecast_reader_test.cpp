#include "input/forecast_reader.h"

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

// A combination record: each number right-aligned in two columns, with one
// blank before every number after the first.
std::string CombinationLine(const std::vector<int>& numbers) {
  std::string line;
  char text[8];
  for (const int number : numbers) {
    std::snprintf(text, sizeof text, line.empty() ? "%2d" : " %2d", number);
    line += text;
  }
  return line + "\r\n";
}

std::vector<int> GeneratedCombination(int row, int perCombination) {
  std::vector<int> numbers;
  for (int j = 0; j < perCombination; ++j) {
    numbers.push_back((row * 11 + j * 5) % 80 + 1);
  }
  return numbers;
}

std::string GeneratedForecast(int perCombination, int combinations) {
  char header[16];
  std::snprintf(header, sizeof header, "%2d%3d%4d\r\n", perCombination, 0,
                combinations);
  std::string file = header;
  for (int row = 0; row < combinations; ++row) {
    file += CombinationLine(GeneratedCombination(row, perCombination));
  }
  return file;
}

struct ForecastCase {
  const char* what;
  std::string file;
  std::int32_t numbersPerCombination, ignoredHeaderValue, combinationCount;
  std::vector<std::vector<std::int32_t>> rows;  // the row after them stays 0
  FailureNumber failure;
  std::string quantity;        // refused over capacity, or empty
  std::int32_t probe;          // what a following I4 read finds, or
  FailureNumber probeFailure;  // its failure
};

TEST(ForecastReader, StoresEveryRecordAsTheColumnsCutIt) {
  const FailureNumber none = FailureNumber::None;
  const FailureNumber eof = FailureNumber::EndOfFile;
  // clang-format off
  const ForecastCase cases[] = {
      {"the example's first combination",
       " 6  0  15\r\n 1  7 13 25 38 44\r\n",
       6, 0, 15, {{1, 7, 13, 25, 38, 44}}, eof, "", 0, eof},
      {"no combinations: only the header is read",
       " 6  0   0\r\n 1  7 13\r\n",
       6, 0, 0, {}, none, "", 1, none},
      {"no numbers: one line is still consumed per combination",
       " 0  0   2\r\n 1  7\r\n 2  8\r\n  33\r\n",
       0, 0, 2, {}, none, "", 33, none},
      {"the middle header value is read and kept",
       " 2 99   1\r\n 1  2\r\n",
       2, 99, 1, {{1, 2}}, none, "", 0, eof},
      {"a letter in the unused middle header field",
       " 6  a  15\r\n",
       6, 0, 0, {}, FailureNumber::InvalidNumber, "", 0, eof},
      {"a short record and an empty one read zeros",
       " 3  0   2\r\n 5 10\r\n\r\n",
       3, 0, 2, {{5, 10, 0}, {0, 0, 0}}, none, "", 0, eof},
      {"the rest of a record and lines after the last are never read",
       " 2  0   1 and more\r\n 1  2  3 x\r\n  44\r\n",
       2, 0, 1, {{1, 2}}, none, "", 44, none},
      {"numbers written in two columns each are cut by the columns",
       " 3  0   1\r\n 5 912\r\n",
       3, 0, 1, {{5, 91, 2}}, none, "", 0, eof},
      {"too few records: the ones read stay",
       " 2  0   3\r\n 1  2\r\n 3  4\r\n",
       2, 0, 3, {{1, 2}, {3, 4}}, eof, "", 0, eof},
      {"an empty file",
       "",
       0, 0, 0, {}, eof, "", 0, eof},
      {"more numbers per combination than a row holds",
       "21  0  10\r\nnot a combination\r\n",
       21, 0, 10, {}, none, "numbers per combination",
       0, FailureNumber::InvalidNumber},
      {"more combinations than the table holds",
       " 6  03001\r\nnot a combination\r\n",
       6, 0, 3001, {}, none, "combinations", 0, FailureNumber::InvalidNumber},
  };
  // clang-format on
  for (const ForecastCase& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryChannel file(c.file);
    TextUnit unit(UnitKind::File, "Prognoz.txt", file, file);
    auto forecast = std::make_unique<ForecastSet>();
    const InputOutcome outcome = TryReadForecastSet(unit, *forecast);
    EXPECT_EQ(outcome.failure, c.failure);
    EXPECT_EQ(outcome.quantity, c.quantity);
    if (!c.quantity.empty()) {
      const bool rows = c.quantity == "combinations";
      EXPECT_EQ(outcome.announced,
                rows ? c.combinationCount : c.numbersPerCombination);
      EXPECT_EQ(outcome.limit, rows ? MaxCombinations : MaxNumbers);
    }
    EXPECT_EQ(forecast->numbersPerCombination, c.numbersPerCombination);
    EXPECT_EQ(forecast->ignoredHeaderValue, c.ignoredHeaderValue);
    EXPECT_EQ(forecast->combinationCount, c.combinationCount);
    for (std::size_t r = 0; r <= c.rows.size(); ++r) {
      const std::vector<std::int32_t> expected =
          r < c.rows.size() ? c.rows[r] : std::vector<std::int32_t>{};
      for (std::size_t j = 0; j < MaxNumbers; ++j) {
        EXPECT_EQ(forecast->combinations[r][j],
                  j < expected.size() ? expected[j] : 0)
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

// The example's 15 combinations of 6 and a full table of 20 numbers each:
// first, second and last rows.
TEST(ForecastReader, HoldsWholeForecastsUpToTheTablesCapacity) {
  struct Size {
    int perCombination, combinations;
  };
  for (const Size size : {Size{6, 15}, Size{MaxNumbers, MaxCombinations}}) {
    SCOPED_TRACE(size.combinations);
    MemoryChannel file(
        GeneratedForecast(size.perCombination, size.combinations));
    TextUnit unit(UnitKind::File, "Prognoz.txt", file, file);
    auto forecast = std::make_unique<ForecastSet>();
    ASSERT_TRUE(TryReadForecastSet(unit, *forecast).Complete());
    EXPECT_EQ(forecast->numbersPerCombination, size.perCombination);
    EXPECT_EQ(forecast->combinationCount, size.combinations);
    for (const int row : {0, 1, size.combinations - 1}) {
      const std::vector<int> numbers =
          GeneratedCombination(row, size.perCombination);
      for (int j = 0; j < MaxNumbers; ++j) {
        EXPECT_EQ(forecast->combinations[row][j],
                  j < size.perCombination ? numbers[j] : 0)
            << "row " << row << ", column " << j;
      }
    }
  }
}

}  // namespace
}  // namespace prognoz
