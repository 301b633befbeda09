#include "tools/input_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace prognoz::tools {
namespace {

using Numbers = std::vector<int>;

// `value` right-aligned in `width` columns, as an integer field shows it.
std::string Field(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%*d", width, value);
  return text;
}

// Where a record's fields lie: a draw record has its draw number in
// columns 1-4 and two blanks before its numbers.
struct RecordLayout {
  bool numbered = false;
  int firstWidth = 0;  // columns of the first number
  int width = 0;       // columns of every further number
};

// A generated file read back by its columns: the numbers of each record,
// or the first line that is not as generated.
struct Records {
  std::vector<Numbers> lines;
  std::string fault;  // "line 3: ...", empty when every line is as generated
};

// Reads `file`: the header `header`, then `count` records of `perLine`
// numbers laid out by `layout`, draw records numbered from `firstDraw` on;
// every line ends in CR LF.
Records ReadRecords(const std::string& file, const std::string& header,
                    int count, int perLine, RecordLayout layout,
                    int firstDraw) {
  Records records;
  std::size_t at = 0;
  const auto take = [&file, &at](std::size_t columns) {
    std::string text =
        at < file.size() ? file.substr(at, columns) : std::string();
    at += columns;
    return text;
  };
  if (take(header.size() + 2) != header + "\r\n") {
    records.fault = "line 1: not the header '" + header + "'";
  }
  for (int row = 0; row < count && records.fault.empty(); ++row) {
    const std::string line = "line " + std::to_string(row + 2) + ": ";
    if (layout.numbered && take(6) != Field(firstDraw + row, 4) + "  ") {
      records.fault = line + "not draw number " + Field(firstDraw + row, 4);
    }
    Numbers& numbers = records.lines.emplace_back();
    for (int i = 0; i < perLine && records.fault.empty(); ++i) {
      const int width = i == 0 ? layout.firstWidth : layout.width;
      const std::string text = take(static_cast<std::size_t>(width));
      const int number = std::atoi(text.c_str());
      if (text != Field(number, width)) {
        records.fault = line;
        records.fault += "'" + text + "' is not a number in its columns";
      }
      numbers.push_back(number);
    }
    if (records.fault.empty() && take(2) != "\r\n") {
      records.fault = line + "no CR LF after the numbers";
    }
  }
  if (records.fault.empty() && at < file.size()) {
    records.fault = "more than " + std::to_string(count) + " records";
  }
  return records;
}

Records HistoryOf(const GeneratedInput& input, const InputShape& shape) {
  return ReadRecords(input.history,
                     Field(shape.numbersPerDraw, 2) +
                         Field(shape.numberRange, 3) +
                         Field(shape.drawCount, 4),
                     shape.drawCount, shape.numbersPerDraw, {true, 2, 2},
                     shape.firstDrawNumber);
}

Records ForecastOf(const GeneratedInput& input, const InputShape& shape) {
  return ReadRecords(input.forecast,
                     Field(shape.numbersPerCombination, 2) + Field(0, 3) +
                         Field(shape.combinationCount, 4),
                     shape.combinationCount, shape.numbersPerCombination,
                     {false, 2, 3}, 0);
}

bool InRange(const Numbers& line, int range) {
  return std::all_of(line.begin(), line.end(), [range](int number) {
    return number >= 1 && number <= range;
  });
}

bool DistinctAscending(const Numbers& line) {
  return std::adjacent_find(line.begin(), line.end(),
                            [](int a, int b) { return a >= b; }) == line.end();
}

bool RepeatsANumber(const Numbers& line) {
  return std::set<int>(line.begin(), line.end()).size() < line.size();
}

// The read fault, or the first record whose numbers are not distinct,
// ascending and in 1..range.
std::string DistinctFault(const Records& records, int range) {
  if (!records.fault.empty()) return records.fault;
  for (std::size_t row = 0; row < records.lines.size(); ++row) {
    const Numbers& line = records.lines[row];
    if (!InRange(line, range) || !DistinctAscending(line)) {
      return "line " + std::to_string(row + 2) + ": " +
             ::testing::PrintToString(line);
    }
  }
  return {};
}

InputShape Shape(int perDraw, int range, int draws, int firstDraw,
                 int perCombination, int combinations, std::uint64_t seed,
                 bool repeats = false) {
  return {perDraw,        range,        draws, firstDraw,
          perCombination, combinations, seed,  repeats};
}

// A seed fixes every byte: the recorded SHA-256 of bench/full-capacity's
// reports and the committed examples depend on it.
TEST(InputGenerator, SeedFixesEveryByte) {
  struct Case {
    const char* name;
    InputShape shape;
    std::string history;
    std::string forecast;
  };
  const Case cases[] = {
      {"6 of 49, the seed of the 6-of-49 full-capacity case",
       Shape(6, 49, 3, 1, 6, 2, 649),
       " 6 49   3\r\n"
       "   1   21012182241\r\n"
       "   2   41011122443\r\n"
       "   3  212530394149\r\n",
       " 6  0   2\r\n"
       " 1 18 24 35 37 42\r\n"
       "13 14 23 33 37 42\r\n"},
      {"20 of 80, whole lines, the seed of the 20-of-80 case",
       Shape(20, 80, 2, 1, 20, 1, 2080),
       "20 80   2\r\n"
       "   1   5 6151620242931353940414752586065697275\r\n"
       "   2   1 2 4 912131517243642505357586072757678\r\n",
       "20  0   1\r\n"
       " 4  5  9 11 12 21 27 28 30 39 46 47 50 51 52 53 63 70 72 77\r\n"},
      {"with repeats, in the order drawn, up to draw number 9999",
       Shape(3, 5, 2, 9998, 2, 2, 7, true),
       " 3  5   2\r\n"
       "9998   3 5 2\r\n"
       "9999   4 5 1\r\n",
       " 2  0   2\r\n"
       " 4  3\r\n"
       " 1  1\r\n"},
      {"no draws and no combinations: the headers alone",
       Shape(6, 49, 0, 1, 6, 0, 1), " 6 49   0\r\n", " 6  0   0\r\n"},
  };
  for (const Case& test : cases) {
    const GeneratedInput input = GenerateInput(test.shape);
    EXPECT_EQ(input.history, test.history) << test.name;
    EXPECT_EQ(input.forecast, test.forecast) << test.name;
  }
}

TEST(InputGenerator, LinesHoldDistinctAscendingNumbersOfTheRange) {
  struct Case {
    const char* name;
    InputShape shape;
  };
  const Case cases[] = {
      {"the 6-of-49 example", Shape(6, 49, 300, 201, 6, 40, 20260101)},
      {"the 20-of-80 example", Shape(20, 80, 365, 1, 10, 30, 20260202)},
      {"full capacity, 20 of 80", Shape(20, 80, 3000, 1, 20, 3000, 2080)},
      {"every number of the range", Shape(7, 7, 50, 1, 7, 50, 3)},
      {"one number of one", Shape(1, 1, 3, 1, 1, 3, 3)},
      {"two-digit numbers up to the last draw number",
       Shape(20, 99, 1000, 9000, 20, 100, 99)},
  };
  for (const Case& test : cases) {
    const GeneratedInput input = GenerateInput(test.shape);
    const int range = test.shape.numberRange;
    EXPECT_EQ(DistinctFault(HistoryOf(input, test.shape), range), "")
        << test.name << ", Tyraji.txt";
    EXPECT_EQ(DistinctFault(ForecastOf(input, test.shape), range), "")
        << test.name << ", Prognoz.txt";
  }
}

// The Windows comparison's input: numbers repeat within lines, so the hit
// counter's path for repeated numbers runs, and stand in the order drawn.
TEST(InputGenerator, RepeatsDrawEachNumberOnItsOwn) {
  const InputShape shape = Shape(20, 80, 3000, 1, 20, 3000, 20261222, true);
  const GeneratedInput input = GenerateInput(shape);
  for (const Records& records :
       {HistoryOf(input, shape), ForecastOf(input, shape)}) {
    ASSERT_EQ(records.fault, "");
    const auto& lines = records.lines;
    EXPECT_TRUE(
        std::all_of(lines.begin(), lines.end(),
                    [](const Numbers& line) { return InRange(line, 80); }));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), RepeatsANumber));
    EXPECT_FALSE(
        std::all_of(lines.begin(), lines.end(), [](const Numbers& line) {
          return std::is_sorted(line.begin(), line.end());
        }));
  }
}

}  // namespace
}  // namespace prognoz::tools
