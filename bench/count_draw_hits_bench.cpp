// The hit counter at full capacity: 3000 combinations of which 10 numbers
// are compared with a draw of 20, or 3000 combinations of 6 against a draw
// of 6 of 49. One iteration is one draw; a whole check of 3000 draws costs
// 3000 iterations. The listing goes to a unit that discards it;
// BM_WriteHitListingOnly writes a listing of about the same size alone, as
// the counter writes sorted classes, so the difference is the counting.
// Plain data is counted through the combination index and listed from the
// classes' row sets; combinations that repeat a number are counted one by
// one, which only unusual forecasts need, and listed from sorted classes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <random>
#include <span>

#include "check/hit_counter.h"
#include "check/layouts.h"
#include "check/tables.h"
#include "textio/field_texts.h"
#include "textio/fixed_record.h"
#include "textio/memory_channel.h"
#include "textio/record_writer.h"
#include "textio/text_unit.h"

namespace prognoz::bench {
namespace {

constexpr int DrawSize = 20;
constexpr int Draws = 64;

// What sets the data apart from a plain KENO forecast.
enum class Shape {
  Plain,             // numbers 1 to 80, no repeats
  Repeats,           // every combination repeats a number: counted one by one
  RepeatsAndSpread,  // and every draw holds a far number: pair by pair
  SixOfFortyNine     // draws and combinations of 6 numbers of 1 to 49
};

// KENO-like data: numbers 1 to 80 in draws and combinations of 20; or
// draws and combinations of 6 of 1 to 49.
struct Data {
  explicit Data(Shape shape) {
    const bool six = shape == Shape::SixOfFortyNine;
    const int range = six ? 49 : 80;
    drawSize = six ? 6 : DrawSize;
    std::mt19937 random(42);
    std::int32_t pool[80];
    std::iota(pool, pool + range, 1);
    for (NumberRow& row : forecast->combinations) {
      std::shuffle(pool, pool + range, random);
      std::copy_n(pool, six ? 6 : MaxNumbers, row);
      if (shape == Shape::Repeats || shape == Shape::RepeatsAndSpread) {
        row[1] = row[0];
      }
    }
    forecast->numbersPerCombination = six ? 6 : MaxNumbers;
    forecast->combinationCount = MaxCombinations;
    for (NumberRow& draw : draws) {
      std::shuffle(pool, pool + range, random);
      std::copy_n(pool, drawSize, draw);
      if (shape == Shape::RepeatsAndSpread) draw[0] = 1000000;
    }
  }
  int drawSize = DrawSize;
  std::unique_ptr<ForecastSet> forecast = std::make_unique<ForecastSet>();
  NumberRow draws[Draws] = {};
};

void CountDraws(benchmark::State& state, Shape shape) {
  Data data(shape);
  MemoryChannel channel({}, MemoryChannel::Mode::Discarding);
  TextUnit report(UnitKind::File, "Rezult.txt", channel, channel);
  auto storage = std::make_unique<HitCounterStorage>();
  auto counter =
      std::make_unique<HitCounter>(*data.forecast, data.drawSize, *storage);
  int next = 0;
  for (auto _ : state) {
    HitCounts counts = counter->CountDrawHits(data.draws[next], report);
    benchmark::DoNotOptimize(counts);
    next = (next + 1) % Draws;
  }
  state.SetItemsProcessed(state.iterations());
}

// The classification alone, without the listing: what the counter costs
// a caller that reads the classes itself.
void BM_ClassifyDraw(benchmark::State& state) {
  Data data(Shape::Plain);
  auto storage = std::make_unique<HitCounterStorage>();
  auto counter =
      std::make_unique<HitCounter>(*data.forecast, DrawSize, *storage);
  int next = 0;
  for (auto _ : state) {
    const HitClasses& classes = counter->ClassifyDraw(data.draws[next]);
    benchmark::DoNotOptimize(classes.Members(0).data());
    next = (next + 1) % Draws;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClassifyDraw);

void BM_CountDrawHits(benchmark::State& state) {
  CountDraws(state, Shape::Plain);
}
BENCHMARK(BM_CountDrawHits);

void BM_CountDrawHitsSixOfFortyNine(benchmark::State& state) {
  CountDraws(state, Shape::SixOfFortyNine);
}
BENCHMARK(BM_CountDrawHitsSixOfFortyNine);

void BM_CountDrawHitsRepeatedNumbers(benchmark::State& state) {
  CountDraws(state, Shape::Repeats);
}
BENCHMARK(BM_CountDrawHitsRepeatedNumbers);

void BM_CountDrawHitsRepeatedNumbersSpreadDraw(benchmark::State& state) {
  CountDraws(state, Shape::RepeatsAndSpread);
}
BENCHMARK(BM_CountDrawHitsRepeatedNumbersSpreadDraw);

void BM_WriteHitListingOnly(benchmark::State& state) {
  MemoryChannel channel({}, MemoryChannel::Mode::Discarding);
  TextUnit report(UnitKind::File, "Rezult.txt", channel, channel);
  std::int32_t members[MaxCombinations];
  std::iota(members, members + MaxCombinations, 1);
  // Classes of a typical KENO draw against combinations of 10 numbers.
  const std::int32_t sizes[DrawSize + 1] = {110, 420, 770, 800, 550,
                                            250, 80,  17,  3};
  // As the counter writes a class: its line as a fixed record, its list
  // from fields rendered beforehand.
  static constexpr FixedRecord ClassRecord(HitClassLine);
  auto fields = std::make_unique<char[]>(ListingFieldBytes);
  for (auto _ : state) {
    RecordWriter::Write(report, HitListingHeader, MaxCombinations);
    int first = 0;
    for (int c = 0; c <= DrawSize; ++c) {
      const auto size = static_cast<std::size_t>(sizes[c]);
      PlaceFieldTexts<5>(members + first, size,
                         StartFieldTexts<5>(fields.get()));
      RecordWriter::Write(report, ClassRecord, c, sizes[c]);
      RecordWriter::WriteFieldTexts(report, HitListLines, fields.get(), size);
      first += sizes[c];
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteHitListingOnly);

}  // namespace
}  // namespace prognoz::bench
