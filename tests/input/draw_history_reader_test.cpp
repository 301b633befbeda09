#include "input/draw_history_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "input/input_tables.h"
#include "textio/memory_channel.h"
#include "textio/record_reader.h"

namespace prognoz {
namespace {

// Whether a file was read to its last announced record.
bool ReadWhole(const InputOutcome& outcome) {
  return outcome.failure == FailureNumber::None && outcome.quantity.empty();
}

using Numbers = std::vector<std::int32_t>;

constexpr FailureNumber None = FailureNumber::None;
constexpr FailureNumber Eof = FailureNumber::EndOfFile;
constexpr FailureNumber Invalid = FailureNumber::InvalidNumber;

// What reading a history left: the header, rows as their draw number
// followed by all MaxNumbers numbers, the outcome, and what a following I4
// read of the unit finds (shown only when the reading succeeded).
struct HistoryView {
  Numbers header;  // numbersPerDraw, numberRange, drawCount
  std::vector<Numbers> rows;
  std::string quantity;  // refused over capacity, or empty
  FailureNumber failure = None;
  std::int32_t announced = 0;
  std::int32_t limit = 0;
  std::int32_t probe = 0;
  FailureNumber probeFailure = None;

  bool operator==(const HistoryView&) const = default;
};

void PrintTo(const HistoryView& view, std::ostream* out) {
  *out << "header " << ::testing::PrintToString(view.header) << ", rows "
       << ::testing::PrintToString(view.rows) << ", failure "
       << static_cast<int>(view.failure) << ", refused '" << view.quantity
       << "' " << view.announced << " of " << view.limit << ", probe "
       << view.probe << " failure " << static_cast<int>(view.probeFailure);
}

// A row as HistoryView shows it: the draw number, then the numbers given,
// then zeros.
Numbers FullRow(std::int32_t drawNumber, const Numbers& numbers) {
  Numbers row = {drawNumber};
  row.insert(row.end(), numbers.begin(), numbers.end());
  row.resize(MaxNumbers + 1, 0);
  return row;
}

Numbers RowOf(const DrawHistory& history, int row) {
  return FullRow(history.drawNumber[row],
                 Numbers(std::begin(history.drawnNumbers[row]),
                         std::end(history.drawnNumbers[row])));
}

// Reads a history from `bytes` and shows its first `rows` rows.
HistoryView ReadHistory(const std::string& bytes, std::size_t rows) {
  MemoryChannel file(bytes);
  TextUnit unit(UnitKind::File, "Tyraji.txt", file, file);
  auto history = std::make_unique<DrawHistory>();
  const InputOutcome outcome = TryReadDrawHistory(unit, *history);
  HistoryView view;
  view.header = {history->numbersPerDraw, history->numberRange,
                 history->drawCount};
  for (std::size_t r = 0; r < rows; ++r) {
    view.rows.push_back(RowOf(*history, static_cast<int>(r)));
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

struct Row {
  std::int32_t drawNumber;
  Numbers numbers;
};

struct HistoryCase {
  const char* what;
  std::string file;
  Numbers header;
  std::vector<Row> rows;  // the first rows; the row after them stays empty
  HistoryView outcome;    // failure, refusal and probe only
};

HistoryView Expected(const HistoryCase& c) {
  HistoryView view = c.outcome;
  view.header = c.header;
  for (const Row& row : c.rows) {
    view.rows.push_back(FullRow(row.drawNumber, row.numbers));
  }
  view.rows.push_back(FullRow(0, {}));
  return view;
}

HistoryView Probe(std::int32_t value, FailureNumber failure) {
  HistoryView view;
  view.probe = value;
  view.probeFailure = failure;
  return view;
}

HistoryView Failed(FailureNumber failure) {
  HistoryView view;
  view.failure = failure;
  return view;
}

// The record after a refused header stays unread: the probe meets it.
HistoryView Refused(const char* quantity, std::int32_t announced,
                    std::int32_t limit) {
  HistoryView view;
  view.quantity = quantity;
  view.announced = announced;
  view.limit = limit;
  view.probeFailure = Invalid;
  return view;
}

TEST(DrawHistoryReader, StoresEveryRecordAsTheColumnsCutIt) {
  // clang-format off
  const HistoryCase cases[] = {
      {"the 6-of-49 example",
       " 6 49   2\r\n   1   31722304148\r\n   2   5 911263347\r\n",
       {6, 49, 2}, {{1, {3, 17, 22, 30, 41, 48}}, {2, {5, 9, 11, 26, 33, 47}}},
       Probe(0, Eof)},
      {"no draws: only the header is read",
       " 6 49   0\r\n   1   31722304148\r\n",
       {6, 49, 0}, {}, Probe(1, None)},
      {"a negative count reads no draw",
       " 6 49  -3\r\n  77\r\n",
       {6, 49, -3}, {}, Probe(77, None)},
      {"no numbers per draw: each record still gives its number",
       " 0 49   2\r\n   7   31722\r\n   8\r\n",
       {0, 49, 2}, {{7, {}}, {8, {}}}, Probe(0, Eof)},
      {"excess columns of header and record are ignored",
       " 2 49   1 and more\r\n   1  0304 and 1.5\r\n",
       {2, 49, 1}, {{1, {3, 4}}}, Probe(0, Eof)},
      {"a short record and an empty one read zeros",
       " 6 49   2\r\n   1   317\r\n\r\n",
       {6, 49, 2}, {{1, {3, 17}}, {0, {}}}, Probe(0, Eof)},
      {"lines after the announced draws are never read",
       " 1 49   1\r\n   1  03\r\n  55 old draws, remarks\r\n",
       {1, 49, 1}, {{1, {3}}}, Probe(55, None)},
      {"blank-separated numbers are cut by the columns",
       " 6 49   1\r\n   1   3 17 22 30 41 48\r\n",
       {6, 49, 1}, {{1, {3, 1, 7, 22, 3, 0}}}, Probe(0, Eof)},
      {"a draw number of five digits spills into the columns not read",
       " 3 49   1\r\n12345 31722\r\n",
       {3, 49, 1}, {{1234, {31, 72, 2}}}, Probe(0, Eof)},
      {"too few records: the ones read stay",
       " 6 49   3\r\n   1   31722304148\r\n",
       {6, 49, 3}, {{1, {3, 17, 22, 30, 41, 48}}}, Failed(Eof)},
      {"a letter in a record",
       " 2 49   1\r\n   1  0x04\r\n",
       {2, 49, 1}, {{1, {}}}, Failed(Invalid)},
      {"an empty file",
       "",
       {0, 0, 0}, {}, Failed(Eof)},
      {"more numbers per draw than a row holds",
       "21 80  10\r\nnot a draw\r\n",
       {21, 80, 10}, {}, Refused("numbers per draw", 21, MaxNumbers)},
      {"more draws than the table holds",
       " 6 493001\r\nnot a draw\r\n",
       {6, 49, 3001}, {}, Refused("draws", 3001, MaxDraws)},
  };
  // clang-format on
  for (const HistoryCase& c : cases) {
    EXPECT_EQ(ReadHistory(c.file, c.rows.size() + 1), Expected(c)) << c.what;
  }
}

// The numbers of row `row` of a generated history.
Numbers GeneratedNumbers(int row, int perDraw, int range) {
  Numbers numbers;
  numbers.reserve(static_cast<std::size_t>(perDraw));
  for (int j = 0; j < perDraw; ++j) {
    numbers.push_back((row * 7 + j * 3) % range + 1);
  }
  return numbers;
}

// A history file: each draw's number in columns 1-4, two blanks, then each
// drawn number in two columns.
std::string GeneratedHistory(int perDraw, int range, int draws) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d%3d%4d\r\n", perDraw, range, draws);
  std::string file = text;
  for (int row = 0; row < draws; ++row) {
    std::snprintf(text, sizeof text, "%4d  ", row + 1);
    file += text;
    for (const std::int32_t number : GeneratedNumbers(row, perDraw, range)) {
      std::snprintf(text, sizeof text, "%2d", number);
      file += text;
    }
    file += "\r\n";
  }
  return file;
}

// The 6-of-49 history of 120 draws, the 20-of-80 one of 365 (numbers in
// columns 7 to 46) and a full table: first, second and last rows.
TEST(DrawHistoryReader, HoldsWholeHistoriesUpToTheTablesCapacity) {
  struct Size {
    int perDraw, range, draws;
  };
  for (const Size size :
       {Size{6, 49, 120}, Size{20, 80, 365}, Size{MaxNumbers, 80, MaxDraws}}) {
    MemoryChannel file(GeneratedHistory(size.perDraw, size.range, size.draws));
    TextUnit unit(UnitKind::File, "Tyraji.txt", file, file);
    auto history = std::make_unique<DrawHistory>();
    ASSERT_TRUE(ReadWhole(TryReadDrawHistory(unit, *history))) << size.draws;
    const Numbers header = {history->numbersPerDraw, history->numberRange,
                            history->drawCount};
    EXPECT_EQ(header, (Numbers{size.perDraw, size.range, size.draws}));
    std::vector<Numbers> rows;
    std::vector<Numbers> expected;
    for (const int row : {0, 1, size.draws - 1}) {
      rows.push_back(RowOf(*history, row));
      expected.push_back(
          FullRow(row + 1, GeneratedNumbers(row, size.perDraw, size.range)));
    }
    EXPECT_EQ(rows, expected) << size.draws;
  }
}

}  // namespace
}  // namespace prognoz
