// Fuzz target: the formatted reads of the draw history and the forecast, on
// arbitrary bytes as the file. The bytes are read as Tyraji.txt and as
// Prognoz.txt by the readers the run uses (header, then the records it
// announces, within the tables' capacities), each once from whole blocks and
// once from short reads; both must store the same values and end the same
// way, and a failure must be one that a file read can meet.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "input/readers.h"
#include "input/tables.h"
#include "textio/memory_channel.h"
#include "textio/text_unit.h"

namespace prognoz::fuzzing {
namespace {

constexpr std::size_t ShortReads = 7;

// How a file was read: a digest of every value stored, in order, and how
// the reading ended.
struct Outcome {
  std::uint64_t digest = 14695981039346656037ULL;  // FNV-1a
  FailureNumber failure = FailureNumber::None;
  std::string_view refusedQuantity;
  std::int32_t announced = 0;

  void Add(std::span<const std::int32_t> values) {
    for (const std::int32_t value : values) {
      digest = (digest ^ static_cast<std::uint32_t>(value)) * 1099511628211ULL;
    }
  }
  void Add(std::int32_t value) { Add(std::span(&value, 1)); }
  void End(const InputOutcome& input) {
    failure = input.failure;
    refusedQuantity = input.quantity;
    announced = input.announced;
    if (failure != FailureNumber::None && failure != FailureNumber::EndOfFile &&
        failure != FailureNumber::InvalidNumber &&
        failure != FailureNumber::Overflow &&
        failure != FailureNumber::SecondBaseMark &&
        failure != FailureNumber::BaseOutOfRange) {
      __builtin_trap();
    }
  }

  bool operator==(const Outcome&) const = default;
};

// The rows a reader may have written, for a header as read: none after a
// refused header, and never more than the file has records, since every
// statement starts on a record of its own (one more for a last line without
// a line end).
int RowsOf(const Outcome& outcome, std::int32_t count, int capacity,
           std::string_view bytes) {
  if (!outcome.refusedQuantity.empty()) return 0;
  const auto records =
      static_cast<std::int64_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  return static_cast<int>(
      std::min<std::int64_t>(std::clamp(count, 0, capacity), records + 1));
}

// The tables are large: one of each, reused, and after each read set back
// to zero where the read could have written.
DrawHistory history;
ForecastSet forecast;

Outcome ReadHistory(std::string_view bytes, std::size_t chunk) {
  MemoryChannel channel(std::string(bytes), MemoryChannel::Mode::ReadOnly);
  channel.HandOutInChunks(chunk);
  TextUnit unit(UnitKind::File, "Tyraji.txt", channel, channel);
  Outcome outcome;
  outcome.End(TryReadDrawHistory(unit, history));
  outcome.Add(history.numbersPerDraw);
  outcome.Add(history.numberRange);
  outcome.Add(history.drawCount);
  const int rows = RowsOf(outcome, history.drawCount, MaxDraws, bytes);
  outcome.Add(std::span(history.drawNumber, rows));
  for (int row = 0; row < rows; ++row) outcome.Add(history.drawnNumbers[row]);

  history.numbersPerDraw = history.numberRange = history.drawCount = 0;
  std::fill_n(history.drawNumber, rows, 0);
  std::memset(history.drawnNumbers, 0, rows * sizeof(NumberRow));
  return outcome;
}

Outcome ReadForecast(std::string_view bytes, std::size_t chunk) {
  MemoryChannel channel(std::string(bytes), MemoryChannel::Mode::ReadOnly);
  channel.HandOutInChunks(chunk);
  TextUnit unit(UnitKind::File, "Prognoz.txt", channel, channel);
  Outcome outcome;
  outcome.End(TryReadForecastSet(unit, forecast));
  outcome.Add(forecast.numbersPerCombination);
  outcome.Add(forecast.ignoredHeaderValue);
  outcome.Add(forecast.combinationCount);
  const int rows =
      RowsOf(outcome, forecast.combinationCount, MaxCombinations, bytes);
  for (int row = 0; row < rows; ++row) outcome.Add(forecast.combinations[row]);

  forecast.numbersPerCombination = forecast.ignoredHeaderValue =
      forecast.combinationCount = 0;
  std::memset(forecast.combinations, 0, rows * sizeof(NumberRow));
  return outcome;
}

}  // namespace
}  // namespace prognoz::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace prognoz::fuzzing;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (ReadHistory(bytes, 0) != ReadHistory(bytes, ShortReads)) __builtin_trap();
  if (ReadForecast(bytes, 0) != ReadForecast(bytes, ShortReads))
    __builtin_trap();
  return 0;
}
