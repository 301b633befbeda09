// RecordWriter on the hit-list layout, the lines that make up most of a
// full-capacity report, written to a file unit whose channel discards them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "textio/field_list.h"
#include "textio/field_texts.h"
#include "textio/fixed_record.h"
#include "textio/memory_channel.h"
#include "textio/record_writer.h"
#include "textio/text_unit.h"

namespace prognoz::bench {
namespace {

constexpr FieldList HitList = "15I5";
constexpr FieldList MixedScalars = R"(5X, I5, 5I7, " of ", I4)";
constexpr FieldList ClassLine =
    R"(5X, "\"", I2, "\" всего угадано", I5, " штук в прогнозах:")";

constexpr int Combinations = 3000;
constexpr int Classes = 21;  // hit classes 0 to 20 of a 20-number draw
// Room for one class's rendered fields.
constexpr std::size_t ListingBytes =
    4 + 5 * Combinations + FieldTextSlack + RecordSlack;

// Combination numbers 1..3000 in a shuffled order, the same on every run.
std::vector<std::int32_t> CombinationNumbers(std::size_t count) {
  std::vector<std::int32_t> numbers(count);
  std::mt19937 random(20260101);
  for (std::int32_t& number : numbers) {
    number = static_cast<std::int32_t>(random() % Combinations) + 1;
  }
  return numbers;
}

// Records and bytes per second, from what the channel received.
void Report(benchmark::State& state, const MemoryChannel& channel,
            std::int64_t records) {
  state.SetBytesProcessed(channel.BytesWritten());
  state.counters["records"] = benchmark::Counter(static_cast<double>(records),
                                                 benchmark::Counter::kIsRate);
}

// One full hit-list line: 15 values, one record.
void BM_HitListLine(benchmark::State& state) {
  MemoryChannel channel({}, MemoryChannel::Mode::Discarding);
  TextUnit unit(UnitKind::File, "Rezult.txt", channel, channel);
  const std::vector<std::int32_t> numbers = CombinationNumbers(15);
  const std::span<const std::int32_t> line(numbers);
  std::int64_t records = 0;
  for ([[maybe_unused]] auto _ : state) {
    RecordWriter::Write(unit, HitList, line);
    ++records;
  }
  Report(state, channel, records);
}
BENCHMARK(BM_HitListLine);

// One class of `count` combinations in one statement: the list restarts
// every 15 values.
void BM_HitListClass(benchmark::State& state) {
  MemoryChannel channel({}, MemoryChannel::Mode::Discarding);
  TextUnit unit(UnitKind::File, "Rezult.txt", channel, channel);
  const auto count = static_cast<std::size_t>(state.range(0));
  const std::vector<std::int32_t> numbers = CombinationNumbers(count);
  const std::span<const std::int32_t> members(numbers);
  const std::int64_t recordsPerClass =
      std::max<std::int64_t>(1, (state.range(0) + 14) / 15);
  std::int64_t records = 0;
  for ([[maybe_unused]] auto _ : state) {
    RecordWriter::Write(unit, HitList, members);
    records += recordsPerClass;
  }
  Report(state, channel, records);
}
BENCHMARK(BM_HitListClass)->Arg(0)->Arg(1)->Arg(16)->Arg(3000);

// The members of each class of one draw at full capacity: 3000
// combinations of 10 numbers counted against 20 of 80, spread over the
// classes 0 to 20 as random combinations fall, each in ascending order.
std::array<std::vector<std::int32_t>, Classes> DrawClasses() {
  std::mt19937 random(80);
  std::array<std::vector<std::int32_t>, Classes> members;
  std::array<int, 80> numbers;
  for (int i = 0; i < 80; ++i) numbers[static_cast<std::size_t>(i)] = i;
  for (std::int32_t combination = 1; combination <= Combinations;
       ++combination) {
    std::shuffle(numbers.begin(), numbers.end(), random);
    // The draw holds the numbers 0..19; the combination is the first ten.
    const auto hits = std::count_if(numbers.begin(), numbers.begin() + 10,
                                    [](int number) { return number < 20; });
    members[static_cast<std::size_t>(hits)].push_back(combination);
  }
  return members;
}

// The hit lists of one draw, each class by the write of its values.
void BM_HitListsOfOneDraw(benchmark::State& state) {
  std::array<std::vector<std::int32_t>, Classes> members = DrawClasses();
  std::int64_t recordsPerDraw = 0;
  for (const std::vector<std::int32_t>& list : members) {
    recordsPerDraw += std::max<std::int64_t>(
        1, (static_cast<std::int64_t>(list.size()) + 14) / 15);
  }

  MemoryChannel channel({}, MemoryChannel::Mode::Discarding);
  TextUnit unit(UnitKind::File, "Rezult.txt", channel, channel);
  std::int64_t records = 0;
  for ([[maybe_unused]] auto _ : state) {
    for (const std::vector<std::int32_t>& list : members) {
      RecordWriter::Write(unit, HitList, std::span<const std::int32_t>(list));
    }
    records += recordsPerDraw;
  }
  Report(state, channel, records);
}
BENCHMARK(BM_HitListsOfOneDraw);

// The same hit lists as the hit counter writes them: each class's fields
// rendered beforehand, then written a record at a time.
void BM_RenderedHitListsOfOneDraw(benchmark::State& state) {
  std::array<std::vector<std::int32_t>, Classes> members = DrawClasses();
  std::int64_t recordsPerDraw = 0;
  for (const std::vector<std::int32_t>& list : members) {
    recordsPerDraw += std::max<std::int64_t>(
        1, (static_cast<std::int64_t>(list.size()) + 14) / 15);
  }
  std::vector<char> fields(ListingBytes);
  MemoryChannel channel({}, MemoryChannel::Mode::Discarding);
  TextUnit unit(UnitKind::File, "Rezult.txt", channel, channel);
  std::int64_t records = 0;
  for ([[maybe_unused]] auto _ : state) {
    for (const std::vector<std::int32_t>& list : members) {
      PlaceFieldTexts<5>(list.data(), list.size(),
                         StartFieldTexts<5>(fields.data()));
      RecordWriter::WriteFieldTexts(unit, HitList, fields.data(), list.size());
    }
    records += recordsPerDraw;
  }
  Report(state, channel, records);
}
BENCHMARK(BM_RenderedHitListsOfOneDraw);

// A hit class's line by its list and as a fixed record.
void BM_ClassLine(benchmark::State& state) {
  MemoryChannel channel({}, MemoryChannel::Mode::Discarding);
  TextUnit unit(UnitKind::File, "Rezult.txt", channel, channel);
  const bool fixed = state.range(0) != 0;
  static constexpr FixedRecord ClassRecord(ClassLine);
  std::int32_t hits = 0;
  std::int64_t records = 0;
  for ([[maybe_unused]] auto _ : state) {
    hits = (hits + 1) % Classes;
    if (fixed) {
      RecordWriter::Write(unit, ClassRecord, hits, 481);
    } else {
      RecordWriter::Write(unit, ClassLine, hits, 481);
    }
    ++records;
  }
  Report(state, channel, records);
}
BENCHMARK(BM_ClassLine)->ArgName("fixed")->Arg(0)->Arg(1);

// A line of scalar values, the path every other report line takes.
void BM_ScalarLine(benchmark::State& state) {
  MemoryChannel channel({}, MemoryChannel::Mode::Discarding);
  TextUnit unit(UnitKind::File, "Rezult.txt", channel, channel);
  std::int32_t row = 0;
  std::int64_t records = 0;
  for ([[maybe_unused]] auto _ : state) {
    row = row % 3000 + 1;
    RecordWriter::Write(unit, MixedScalars, row, 481, 12, 3, 2, 1, 3000);
    ++records;
  }
  Report(state, channel, records);
}
BENCHMARK(BM_ScalarLine);

}  // namespace
}  // namespace prognoz::bench
