// The readers of the draw history and the forecast, one table over both:
// what each stores, where it stops, and its writer's bytes read back.
#include "input/readers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "files/base/input_writers.h"
#include "input/tables.h"
#include "textio/memory_channel.h"
#include "textio/record_reader.h"
#include "textio/text_unit.h"

namespace prognoz {
namespace {

using Numbers = std::vector<std::int32_t>;

constexpr FailureNumber None = FailureNumber::None;
constexpr FailureNumber Eof = FailureNumber::EndOfFile;
constexpr FailureNumber Invalid = FailureNumber::InvalidNumber;

enum class InputFile { History, Forecast };

const char* NameOf(InputFile file) {
  return file == InputFile::History ? "Tyraji.txt" : "Prognoz.txt";
}

// The tables a reader fills.
struct Tables {
  std::unique_ptr<DrawHistory> history = std::make_unique<DrawHistory>();
  std::unique_ptr<ForecastSet> forecast = std::make_unique<ForecastSet>();
};

// What reading a file left: the header; each row's fields (a history row
// its draw number, then all MaxNumbers numbers; a forecast row all
// MaxNumbers numbers); the outcome; and what a following I4 read of the
// unit finds (shown only when the reading succeeded).
struct ReadView {
  Numbers header;
  std::vector<Numbers> rows;
  std::string quantity;  // refused over capacity, or empty
  FailureNumber failure = None;
  std::int32_t announced = 0;
  std::int32_t limit = 0;
  std::int32_t probe = 0;
  FailureNumber probeFailure = None;

  bool operator==(const ReadView&) const = default;
};

void PrintTo(const ReadView& view, std::ostream* out) {
  *out << "header " << ::testing::PrintToString(view.header) << ", rows "
       << ::testing::PrintToString(view.rows) << ", failure "
       << static_cast<int>(view.failure) << ", refused '" << view.quantity
       << "' " << view.announced << " of " << view.limit << ", probe "
       << view.probe << " failure " << static_cast<int>(view.probeFailure);
}

// A row as ReadView shows it: the fields given, then zeros.
Numbers FullRow(InputFile file, Numbers fields) {
  fields.resize(file == InputFile::History ? MaxNumbers + 1 : MaxNumbers, 0);
  return fields;
}

Numbers RowOf(InputFile file, const Tables& tables, int row) {
  if (file == InputFile::Forecast) {
    return {std::begin(tables.forecast->combinations[row]),
            std::end(tables.forecast->combinations[row])};
  }
  Numbers fields = {tables.history->drawNumber[row]};
  fields.insert(fields.end(), std::begin(tables.history->drawnNumbers[row]),
                std::end(tables.history->drawnNumbers[row]));
  return fields;
}

Numbers HeaderOf(InputFile file, const Tables& tables) {
  if (file == InputFile::Forecast) {
    return {tables.forecast->numbersPerCombination,
            tables.forecast->ignoredHeaderValue,
            tables.forecast->combinationCount};
  }
  return {tables.history->numbersPerDraw, tables.history->numberRange,
          tables.history->drawCount};
}

InputOutcome ReadInto(InputFile file, TextUnit& unit, Tables& tables) {
  return file == InputFile::History
             ? TryReadDrawHistory(unit, *tables.history)
             : TryReadForecastSet(unit, *tables.forecast);
}

// Reads `bytes` as `file` and shows its first `rows` rows.
ReadView Read(InputFile file, const std::string& bytes, std::size_t rows) {
  MemoryChannel channel(bytes);
  TextUnit unit(UnitKind::File, NameOf(file), channel, channel);
  Tables tables;
  const InputOutcome outcome = ReadInto(file, unit, tables);
  ReadView view;
  view.header = HeaderOf(file, tables);
  for (std::size_t r = 0; r < rows; ++r) {
    view.rows.push_back(RowOf(file, tables, static_cast<int>(r)));
  }
  view.failure = outcome.failure;
  view.quantity = outcome.quantity;
  view.announced = outcome.announced;
  view.limit = outcome.limit;
  if (outcome.failure == None) {
    constexpr FieldList probe = "I4";
    view.probeFailure = RecordReader::TryRead(unit, probe, view.probe);
  }
  return view;
}

struct ReadCase {
  InputFile file;
  const char* what;
  std::string bytes;
  Numbers header;
  std::vector<Numbers> rows;  // the first rows; the row after stays empty
  ReadView outcome;           // failure, refusal and probe only
};

ReadView Expected(const ReadCase& c) {
  ReadView view = c.outcome;
  view.header = c.header;
  for (const Numbers& row : c.rows) view.rows.push_back(FullRow(c.file, row));
  view.rows.push_back(FullRow(c.file, {}));
  return view;
}

ReadView Probe(std::int32_t value, FailureNumber failure) {
  ReadView view;
  view.probe = value;
  view.probeFailure = failure;
  return view;
}

ReadView Failed(FailureNumber failure) {
  ReadView view;
  view.failure = failure;
  return view;
}

// The record after a refused header stays unread: the probe meets it.
ReadView Refused(const char* quantity, std::int32_t announced,
                 std::int32_t limit) {
  ReadView view;
  view.quantity = quantity;
  view.announced = announced;
  view.limit = limit;
  view.probeFailure = Invalid;
  return view;
}

constexpr InputFile History = InputFile::History;
constexpr InputFile Forecast = InputFile::Forecast;

TEST(InputReaders, StoreEveryRecordAsTheColumnsCutIt) {
  // clang-format off
  const ReadCase cases[] = {
      {History, "the 6-of-49 example",
       " 6 49   2\r\n   1   31722304148\r\n   2   5 911263347\r\n",
       {6, 49, 2}, {{1, 3, 17, 22, 30, 41, 48}, {2, 5, 9, 11, 26, 33, 47}},
       Probe(0, Eof)},
      {History, "no draws: only the header is read",
       " 6 49   0\r\n   1   31722304148\r\n",
       {6, 49, 0}, {}, Probe(1, None)},
      {History, "a negative count reads no draw",
       " 6 49  -3\r\n  77\r\n",
       {6, 49, -3}, {}, Probe(77, None)},
      {History, "no numbers per draw: each record still gives its number",
       " 0 49   2\r\n   7   31722\r\n   8\r\n",
       {0, 49, 2}, {{7}, {8}}, Probe(0, Eof)},
      {History, "excess columns of header and record are ignored",
       " 2 49   1 and more\r\n   1  0304 and 1.5\r\n",
       {2, 49, 1}, {{1, 3, 4}}, Probe(0, Eof)},
      {History, "a short record and an empty one read zeros",
       " 6 49   2\r\n   1   317\r\n\r\n",
       {6, 49, 2}, {{1, 3, 17}, {0}}, Probe(0, Eof)},
      {History, "lines after the announced draws are never read",
       " 1 49   1\r\n   1  03\r\n  55 old draws, remarks\r\n",
       {1, 49, 1}, {{1, 3}}, Probe(55, None)},
      {History, "blank-separated numbers are cut by the columns",
       " 6 49   1\r\n   1   3 17 22 30 41 48\r\n",
       {6, 49, 1}, {{1, 3, 1, 7, 22, 3, 0}}, Probe(0, Eof)},
      {History, "a draw number of five digits spills into the columns not read",
       " 3 49   1\r\n12345 31722\r\n",
       {3, 49, 1}, {{1234, 31, 72, 2}}, Probe(0, Eof)},
      {History, "too few records: the ones read stay",
       " 6 49   3\r\n   1   31722304148\r\n",
       {6, 49, 3}, {{1, 3, 17, 22, 30, 41, 48}}, Failed(Eof)},
      {History, "a letter in a record",
       " 2 49   1\r\n   1  0x04\r\n",
       {2, 49, 1}, {{1}}, Failed(Invalid)},
      {History, "an empty file",
       "",
       {0, 0, 0}, {}, Failed(Eof)},
      {History, "more numbers per draw than a row holds",
       "21 80  10\r\nnot a draw\r\n",
       {21, 80, 10}, {}, Refused("numbers per draw", 21, MaxNumbers)},
      {History, "more draws than the table holds",
       " 6 493001\r\nnot a draw\r\n",
       {6, 49, 3001}, {}, Refused("draws", 3001, MaxDraws)},

      {Forecast, "the example's first combination",
       " 6  0  15\r\n 1  7 13 25 38 44\r\n",
       {6, 0, 15}, {{1, 7, 13, 25, 38, 44}}, Failed(Eof)},
      {Forecast, "no combinations: only the header is read",
       " 6  0   0\r\n 1  7 13\r\n",
       {6, 0, 0}, {}, Probe(1, None)},
      {Forecast, "no numbers: one line is still consumed per combination",
       " 0  0   2\r\n 1  7\r\n 2  8\r\n  33\r\n",
       {0, 0, 2}, {}, Probe(33, None)},
      {Forecast, "the middle header value is read and kept",
       " 2 99   1\r\n 1  2\r\n",
       {2, 99, 1}, {{1, 2}}, Probe(0, Eof)},
      {Forecast, "a letter in the unused middle header field",
       " 6  a  15\r\n",
       {6, 0, 0}, {}, Failed(Invalid)},
      {Forecast, "a short record and an empty one read zeros",
       " 3  0   2\r\n 5 10\r\n\r\n",
       {3, 0, 2}, {{5, 10}, {}}, Probe(0, Eof)},
      {Forecast, "the rest of a record and lines after the last are never read",
       " 2  0   1 and more\r\n 1  2  3 x\r\n  44\r\n",
       {2, 0, 1}, {{1, 2}}, Probe(44, None)},
      {Forecast, "numbers written in two columns each are cut by the columns",
       " 3  0   1\r\n 5 912\r\n",
       {3, 0, 1}, {{5, 91, 2}}, Probe(0, Eof)},
      {Forecast, "too few records: the ones read stay",
       " 2  0   3\r\n 1  2\r\n 3  4\r\n",
       {2, 0, 3}, {{1, 2}, {3, 4}}, Failed(Eof)},
      {Forecast, "an empty file",
       "",
       {0, 0, 0}, {}, Failed(Eof)},
      {Forecast, "more numbers per combination than a row holds",
       "21  0  10\r\nnot a combination\r\n",
       {21, 0, 10}, {}, Refused("numbers per combination", 21, MaxNumbers)},
      {Forecast, "more combinations than the table holds",
       " 6  03001\r\nnot a combination\r\n",
       {6, 0, 3001}, {}, Refused("combinations", 3001, MaxCombinations)},
  };
  // clang-format on
  for (const ReadCase& c : cases) {
    EXPECT_EQ(Read(c.file, c.bytes, c.rows.size() + 1), Expected(c))
        << NameOf(c.file) << ": " << c.what;
  }
}

// The numbers of row `row` of a generated file, distinct within the row.
Numbers GeneratedNumbers(int row, int perRow, int range) {
  Numbers numbers;
  numbers.reserve(static_cast<std::size_t>(perRow));
  for (int j = 0; j < perRow; ++j) {
    numbers.push_back((row * 7 + j * 3) % range + 1);
  }
  return numbers;
}

// A file in the columns its reader takes, written here without the
// program's writers: the header, then per row a history's draw number in
// columns 1-4, two blanks and each number in two columns, or a forecast's
// numbers right-aligned in two columns with one blank before each after
// the first.
std::string GeneratedFile(InputFile file, int perRow, int range, int rows) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d%3d%4d\r\n", perRow,
                file == History ? range : 0, rows);
  std::string bytes = text;
  for (int row = 0; row < rows; ++row) {
    const char* format = "%2d";
    if (file == History) {
      std::snprintf(text, sizeof text, "%4d  ", row + 1);
      bytes += text;
    }
    for (const std::int32_t number : GeneratedNumbers(row, perRow, range)) {
      std::snprintf(text, sizeof text, format, number);
      bytes += text;
      if (file == Forecast) format = " %2d";
    }
    bytes += "\r\n";
  }
  return bytes;
}

std::string Written(InputFile file, const Tables& tables) {
  MemoryChannel channel;
  TextUnit unit(UnitKind::File, NameOf(file), channel, channel);
  if (file == History) {
    WriteDrawHistory(unit, *tables.history);
  } else {
    WriteForecastSet(unit, *tables.forecast);
  }
  (void)unit.Close();
  return channel.Bytes();
}

struct Size {
  InputFile file;
  int perRow, range, rows;
};

// Reads a generated file of `size` and checks the header, the first,
// second and last rows, and the writer's bytes of what was read.
void ExpectWholeFileReadAndWrittenBack(const Size& size) {
  SCOPED_TRACE(std::string(NameOf(size.file)) + " of " +
               std::to_string(size.rows));
  const std::string bytes =
      GeneratedFile(size.file, size.perRow, size.range, size.rows);
  MemoryChannel channel(bytes);
  TextUnit unit(UnitKind::File, NameOf(size.file), channel, channel);
  Tables tables;
  const InputOutcome outcome = ReadInto(size.file, unit, tables);
  ASSERT_EQ(outcome.failure, None);
  ASSERT_EQ(outcome.quantity, "");
  EXPECT_EQ(
      HeaderOf(size.file, tables),
      (Numbers{size.perRow, size.file == History ? size.range : 0, size.rows}));
  std::vector<Numbers> rows;
  std::vector<Numbers> expected;
  for (const int row : {0, 1, size.rows - 1}) {
    rows.push_back(RowOf(size.file, tables, row));
    Numbers fields = GeneratedNumbers(row, size.perRow, size.range);
    if (size.file == History) fields.insert(fields.begin(), row + 1);
    expected.push_back(FullRow(size.file, fields));
  }
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(Written(size.file, tables), bytes);
}

// Histories of 120 draws of 6 of 49, 365 of 20 of 80 (numbers in columns 7
// to 46) and a full table; forecasts of 15 combinations of 6 and a full
// table.
TEST(InputReaders, HoldWholeFilesUpToTheTablesCapacityAndWriteThemBack) {
  for (const Size size :
       {Size{History, 6, 49, 120}, Size{History, 20, 80, 365},
        Size{History, MaxNumbers, 80, MaxDraws}, Size{Forecast, 6, 80, 15},
        Size{Forecast, MaxNumbers, 80, MaxCombinations}}) {
    ExpectWholeFileReadAndWrittenBack(size);
  }
}

}  // namespace
}  // namespace prognoz
