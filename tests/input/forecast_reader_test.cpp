/*
 * Checks how a forecast is read from fixed-column text, using files held in memory instead of on
 * disk. The first test runs a table of small files: each is read into a fresh ForecastSet,
 * flattened into a ForecastView and compared in one step with the view built from the case. A view
 * also records what a further read of the same unit finds, which shows how far the reader
 * advanced. The second test generates larger files by formula, up to the table's capacity, and
 * recomputes the expected rows with the same formula.
 */
#include "input/forecast_reader.h"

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
  // Both parts are needed: a refusal over capacity leaves failure at None and is told only by a
  // quantity that is not empty.
  return outcome.failure == FailureNumber::None && outcome.quantity.empty();
}

using Numbers = std::vector<std::int32_t>;

constexpr FailureNumber None = FailureNumber::None;
constexpr FailureNumber Eof = FailureNumber::EndOfFile;
constexpr FailureNumber Invalid = FailureNumber::InvalidNumber;

// What reading a forecast left: the header, rows of all MaxNumbers numbers,
// the outcome, and what a following I4 read of the unit finds (shown only
// when the reading succeeded).
struct ForecastView {
  Numbers header;  // numbersPerCombination, ignoredHeaderValue, count
  std::vector<Numbers> rows;
  std::string quantity;  // refused over capacity, or empty
  FailureNumber failure = None;
  std::int32_t announced = 0;
  std::int32_t limit = 0;
  std::int32_t probe = 0;
  FailureNumber probeFailure = None;

  // Compares every field, so a field added to the view takes part at once, while PrintTo must be
  // extended by hand to show it.
  bool operator==(const ForecastView&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the namespace of ForecastView.
void PrintTo(const ForecastView& view, std::ostream* out) {
  *out << "header " << ::testing::PrintToString(view.header) << ", rows "
       << ::testing::PrintToString(view.rows) << ", failure "
       << static_cast<int>(view.failure) << ", refused '" << view.quantity
       << "' " << view.announced << " of " << view.limit << ", probe "
       << view.probe << " failure " << static_cast<int>(view.probeFailure);
}

// A row as ForecastView shows it: the numbers given, then zeros.
Numbers FullRow(Numbers numbers) {
  numbers.resize(MaxNumbers, 0);
  return numbers;
}

// Copies the whole row, not just numbersPerCombination cells, so a stray value behind the
// announced numbers breaks the comparison.
Numbers RowOf(const ForecastSet& forecast, int row) {
  return {std::begin(forecast.combinations[row]),
          std::end(forecast.combinations[row])};
}

// Reads a forecast from `bytes` and shows its first `rows` rows.
ForecastView ReadForecast(const std::string& bytes, std::size_t rows) {
  MemoryChannel file(bytes);
  TextUnit unit(UnitKind::File, "Prognoz.txt", file, file);
  // make_unique value-initializes the set, and the expected views count on cells the reader never
  // reaches being zero.
  auto forecast = std::make_unique<ForecastSet>();
  const InputOutcome outcome = TryReadForecastSet(unit, *forecast);
  ForecastView view;
  // Taken even after a failure: for the header " 6  a  15" the 6 is already stored when the letter
  // stops the reading, giving 6, 0, 0.
  view.header = {forecast->numbersPerCombination, forecast->ignoredHeaderValue,
                 forecast->combinationCount};
  // There is no bounds check here, so rows must not exceed the table's capacity.
  for (std::size_t r = 0; r < rows; ++r) {
    view.rows.push_back(RowOf(*forecast, static_cast<int>(r)));
  }
  view.failure = outcome.failure;
  view.quantity = outcome.quantity;
  view.announced = outcome.announced;
  view.limit = outcome.limit;
  // A refused header also passes this test, so the probe runs then too and meets the line after
  // the header.
  if (outcome.failure == None) {
    constexpr FieldList probe = "I4";
    // Reads four columns of the next record: "  33" gives 33, and " 1  7 13" gives 1 because its
    // columns 3 and 4 are blank. At the end of the file the expected value stays 0.
    view.probeFailure = RecordReader::TryRead(unit, probe, view.probe);
  }
  return view;
}

struct ForecastCase {
  const char* what;
  std::string file;
  Numbers header;
  std::vector<Numbers> rows;  // the first rows; the row after stays empty
  ForecastView outcome;       // failure, refusal and probe only
};

ForecastView Expected(const ForecastCase& c) {
  ForecastView view = c.outcome;
  view.header = c.header;
  for (const Numbers& row : c.rows) view.rows.push_back(FullRow(row));
  // The extra zero row exposes a reader that stores more rows than the case expects.
  view.rows.push_back(FullRow({}));
  return view;
}

// Header and rows stay empty here, as in Failed and Refused, because Expected fills them from the
// case.
ForecastView Probe(std::int32_t value, FailureNumber failure) {
  ForecastView view;
  view.probe = value;
  view.probeFailure = failure;
  return view;
}

ForecastView Failed(FailureNumber failure) {
  ForecastView view;
  view.failure = failure;
  return view;
}

// The record after a refused header stays unread: the probe meets it.
ForecastView Refused(const char* quantity, std::int32_t announced,
                     std::int32_t limit) {
  ForecastView view;
  view.quantity = quantity;
  view.announced = announced;
  view.limit = limit;
  // The refused cases follow the header with text such as "not a combination", whose first four
  // columns are no number.
  view.probeFailure = Invalid;
  return view;
}

// The header is cut into 2, 3 and 4 columns, so " 6  03001" is 6, 0 and 3001. In a row the first
// number has two columns and each later one three: " 5 912" is cut into " 5", " 91" and "2",
// giving 5, 91 and 2.
TEST(ForecastReader, StoresEveryRecordAsTheColumnsCutIt) {
  // clang-format off
  const ForecastCase cases[] = {
      {"the example's first combination",
       " 6  0  15\r\n 1  7 13 25 38 44\r\n",
       {6, 0, 15}, {{1, 7, 13, 25, 38, 44}}, Failed(Eof)},
      {"no combinations: only the header is read",
       " 6  0   0\r\n 1  7 13\r\n",
       {6, 0, 0}, {}, Probe(1, None)},
      {"no numbers: one line is still consumed per combination",
       " 0  0   2\r\n 1  7\r\n 2  8\r\n  33\r\n",
       {0, 0, 2}, {}, Probe(33, None)},
      {"the middle header value is read and kept",
       " 2 99   1\r\n 1  2\r\n",
       {2, 99, 1}, {{1, 2}}, Probe(0, Eof)},
      {"a letter in the unused middle header field",
       " 6  a  15\r\n",
       {6, 0, 0}, {}, Failed(Invalid)},
      {"a short record and an empty one read zeros",
       " 3  0   2\r\n 5 10\r\n\r\n",
       {3, 0, 2}, {{5, 10}, {}}, Probe(0, Eof)},
      {"the rest of a record and lines after the last are never read",
       " 2  0   1 and more\r\n 1  2  3 x\r\n  44\r\n",
       {2, 0, 1}, {{1, 2}}, Probe(44, None)},
      {"numbers written in two columns each are cut by the columns",
       " 3  0   1\r\n 5 912\r\n",
       {3, 0, 1}, {{5, 91, 2}}, Probe(0, Eof)},
      {"too few records: the ones read stay",
       " 2  0   3\r\n 1  2\r\n 3  4\r\n",
       {2, 0, 3}, {{1, 2}, {3, 4}}, Failed(Eof)},
      {"an empty file",
       "",
       {0, 0, 0}, {}, Failed(Eof)},
      {"more numbers per combination than a row holds",
       "21  0  10\r\nnot a combination\r\n",
       {21, 0, 10}, {}, Refused("numbers per combination", 21, MaxNumbers)},
      {"more combinations than the table holds",
       " 6  03001\r\nnot a combination\r\n",
       {6, 0, 3001}, {}, Refused("combinations", 3001, MaxCombinations)},
  };
  // clang-format on
  for (const ForecastCase& c : cases) {
    // One row more than the case lists is read, to match the zero row that Expected appends.
    EXPECT_EQ(ReadForecast(c.file, c.rows.size() + 1), Expected(c)) << c.what;
  }
}

// Values stay within 1 to 80 and so fit two columns. Row 14 starts 75, 80, 5: the third is (154 +
// 10) % 80 + 1. From the 17th number on a row repeats itself, which does no harm here.
Numbers GeneratedCombination(int row, int perCombination) {
  Numbers numbers;
  numbers.reserve(static_cast<std::size_t>(perCombination));
  for (int j = 0; j < perCombination; ++j) {
    numbers.push_back((row * 11 + j * 5) % 80 + 1);
  }
  return numbers;
}

// A forecast file: each number right-aligned in two columns, with one blank
// before every number after the first.
std::string GeneratedForecast(int perCombination, int combinations) {
  char text[16];
  // The widths are minimums, so a count above 9999 would widen its field and no longer fit the
  // columns.
  std::snprintf(text, sizeof text, "%2d%3d%4d\r\n", perCombination, 0,
                combinations);
  std::string file = text;
  for (int row = 0; row < combinations; ++row) {
    const char* format = "%2d";
    for (const std::int32_t number :
         GeneratedCombination(row, perCombination)) {
      std::snprintf(text, sizeof text, format, number);
      file += text;
      // From the second number on, the blank is part of the format, so row 0 with six numbers
      // becomes " 1  6 11 16 21 26" without a trailing blank.
      format = " %2d";
    }
    file += "\r\n";
  }
  return file;
}

// The example's 15 combinations of 6 and a full table of 20 numbers each:
// first, second and last rows.
TEST(ForecastReader, HoldsWholeForecastsUpToTheTablesCapacity) {
  struct Size {
    int perCombination, combinations;
  };
  for (const Size size : {Size{6, 15}, Size{MaxNumbers, MaxCombinations}}) {
    MemoryChannel file(
        GeneratedForecast(size.perCombination, size.combinations));
    TextUnit unit(UnitKind::File, "Prognoz.txt", file, file);
    auto forecast = std::make_unique<ForecastSet>();
    // ASSERT rather than EXPECT ends the test here, so the rows of a partly read table are not
    // compared.
    ASSERT_TRUE(ReadWhole(TryReadForecastSet(unit, *forecast)));
    const Numbers header = {forecast->numbersPerCombination,
                            forecast->combinationCount};
    EXPECT_EQ(header, (Numbers{size.perCombination, size.combinations}));
    std::vector<Numbers> rows;
    std::vector<Numbers> expected;
    // Rows 0 and 1 show that reading moves on by one row per record, and the last shows that the
    // end is reached. Each size therefore needs at least two combinations.
    for (const int row : {0, 1, size.combinations - 1}) {
      rows.push_back(RowOf(*forecast, row));
      expected.push_back(
          FullRow(GeneratedCombination(row, size.perCombination)));
    }
    EXPECT_EQ(rows, expected) << size.combinations;
  }
}

}  // namespace
}  // namespace prognoz
