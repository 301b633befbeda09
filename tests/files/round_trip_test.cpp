// What draws and forecast write is what prognoz's readers read back, and
// check finds nothing in it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/base/input_writers.h"
#include "files/draws_command.h"
#include "files/filecheck/file_traps.h"
#include "files/forecast_command.h"
#include "files/import/draw_import.h"
#include "files/import/forecast_import.h"
#include "input/readers.h"
#include "textio/memory_channel.h"
#include "textio/text_unit.h"

namespace prognoz {
namespace {

// The options messages point to, named as the draws command names them.
const SettingNames Names = DrawsSettingNames();
// The same for the forecast command.
const SettingNames ForecastNames = ForecastSettingNames();

// Whether a file was read to its last announced record.
bool ReadWhole(const InputOutcome& outcome) {
  return outcome.failure == FailureNumber::None && outcome.quantity.empty();
}

using Numbers = std::vector<std::int32_t>;

// Draw numbers of one to four digits, in the order the input lists them:
// newest first, as lottery sites do.
const std::int32_t DrawNumbers[] = {9999, 1000, 999, 100, 99, 10, 9, 1};

// Distinct numbers of one and two digits, 1 to 80, for row `row`.
Numbers DrawnNumbers(int row, int count) {
  Numbers numbers;
  for (int j = 0; j < count; ++j) numbers.push_back((row + j * 4) % 80 + 1);
  return numbers;
}

std::string FreeFormLine(std::int32_t first, const Numbers& numbers) {
  std::string line = first == 0 ? "" : std::to_string(first) + ";";
  for (const std::int32_t number : numbers) {
    line += std::to_string(number) + " ";
  }
  return line + "\n";
}

template <class Table>
std::string WrittenBytes(const Table& table,
                         void (*write)(TextUnit&, const Table&)) {
  MemoryChannel channel;
  TextUnit unit(UnitKind::File, "out", channel, channel);
  write(unit, table);
  unit.Close();
  return channel.Bytes();
}

// A file as prognoz's readers take it: the header, the draw numbers (for
// a history) and the numbers of each row.
struct ReadBack {
  bool complete = false;
  Numbers header;
  Numbers drawNumbers;
  std::vector<Numbers> rows;
};

Numbers Row(const NumberRow& row, std::int32_t count) {
  return {row, row + count};
}

ReadBack ReadHistoryBack(const std::string& bytes) {
  MemoryChannel channel(bytes);
  TextUnit unit(UnitKind::File, "Tyraji.txt", channel, channel);
  const auto history = std::make_unique<DrawHistory>();
  ReadBack read;
  read.complete = ReadWhole(TryReadDrawHistory(unit, *history));
  read.header = {history->numbersPerDraw, history->numberRange,
                 history->drawCount};
  for (int row = 0; row < history->drawCount; ++row) {
    read.drawNumbers.push_back(history->drawNumber[row]);
    read.rows.push_back(
        Row(history->drawnNumbers[row], history->numbersPerDraw));
  }
  return read;
}

ReadBack ReadForecastBack(const std::string& bytes) {
  MemoryChannel channel(bytes);
  TextUnit unit(UnitKind::File, "Prognoz.txt", channel, channel);
  const auto forecast = std::make_unique<ForecastSet>();
  ReadBack read;
  read.complete = ReadWhole(TryReadForecastSet(unit, *forecast));
  read.header = {forecast->numbersPerCombination, forecast->ignoredHeaderValue,
                 forecast->combinationCount};
  for (int row = 0; row < forecast->combinationCount; ++row) {
    read.rows.push_back(
        Row(forecast->combinations[row], forecast->numbersPerCombination));
  }
  return read;
}

// Imports eight draws of `numbersPerDraw` numbers, newest first, and reads
// the history written back.
void ExpectDrawsReadBack(int numbersPerDraw) {
  SCOPED_TRACE(numbersPerDraw);
  std::string input = "Draw;Numbers\n";
  ReadBack expected{true, {numbersPerDraw, 80, 8}, {}, {}};
  for (int row = 0; row < 8; ++row) {
    input += FreeFormLine(DrawNumbers[row], DrawnNumbers(row, numbersPerDraw));
    expected.drawNumbers.insert(expected.drawNumbers.begin(), DrawNumbers[row]);
    expected.rows.insert(expected.rows.begin(),
                         DrawnNumbers(row, numbersPerDraw));
  }
  const ImportedHistory imported =
      ImportDraws("in", input, {.numberRange = 80}, Names);
  ASSERT_TRUE(imported.outcome.Ok()) << MessagesText(imported.outcome);
  const std::string bytes = WrittenBytes(*imported.history, WriteDrawHistory);

  const ReadBack read = ReadHistoryBack(bytes);
  EXPECT_TRUE(read.complete);
  EXPECT_EQ(read.header, expected.header);
  EXPECT_EQ(read.drawNumbers, expected.drawNumbers);
  EXPECT_EQ(read.rows, expected.rows);

  const Status findings =
      CheckInputFiles({"Tyraji.txt", {}, {}, bytes},
                      {"Prognoz.txt", {}, {}, " 1  0   1\r\n 1\r\n"});
  EXPECT_EQ(MessagesText(findings), "");
}

TEST(RoundTrip, DrawsReadBackAsTheyWentInInAscendingOrder) {
  for (const int numbersPerDraw : {1, 5, 6, 7, 20}) {
    ExpectDrawsReadBack(numbersPerDraw);
  }
}

// Imports eight combinations of `length` numbers and reads the forecast
// written back.
void ExpectCombinationsReadBack(int length) {
  SCOPED_TRACE(length);
  std::string input;
  ReadBack expected{true, {length, 0, 8}, {}, {}};
  for (int row = 0; row < 8; ++row) {
    input += FreeFormLine(0, DrawnNumbers(row * 9, length));
    expected.rows.push_back(DrawnNumbers(row * 9, length));
  }
  const ImportedForecast imported =
      ImportForecast("in", input, {.numberRange = 80}, ForecastNames);
  ASSERT_TRUE(imported.outcome.Ok()) << MessagesText(imported.outcome);
  const std::string bytes = WrittenBytes(*imported.forecast, WriteForecastSet);

  const ReadBack read = ReadForecastBack(bytes);
  EXPECT_TRUE(read.complete);
  EXPECT_EQ(read.header, expected.header);
  EXPECT_EQ(read.rows, expected.rows);

  const Status findings =
      CheckInputFiles({"Tyraji.txt", {}, {}, " 1 80   1\r\n   1   1\r\n"},
                      {"Prognoz.txt", {}, {}, bytes});
  EXPECT_EQ(MessagesText(findings), "");
}

TEST(RoundTrip, CombinationsReadBackAsTheyWentInInTheirOrder) {
  for (const int length : {1, 6, 10, 11, 20})
    ExpectCombinationsReadBack(length);
}

}  // namespace
}  // namespace prognoz
