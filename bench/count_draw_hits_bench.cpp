// The hit counter at full capacity: 3000 combinations of which 10 numbers
// are compared with a draw of 20. One iteration is one draw; a whole check
// of 3000 draws costs 3000 iterations. The listing goes to a unit that
// discards it; BM_WriteHitListingOnly writes a listing of about the same
// size alone, so the difference is the counting itself. Plain data is
// counted through the combination index; combinations that repeat a number
// are counted one by one, which only unusual forecasts need.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <random>
#include <span>

#include "check/check_lines.h"
#include "check/check_tables.h"
#include "check/hit_counter.h"
#include "textio/memory_channel.h"
#include "textio/record_writer.h"
#include "textio/text_unit.h"

namespace prognoz::bench {
namespace {

constexpr int DrawSize = 20;
constexpr int Draws = 64;

// What sets the data apart from a plain KENO forecast.
enum class Shape {
  Plain,            // numbers 1 to 80, no repeats
  Repeats,          // every combination repeats a number: counted one by one
  RepeatsAndSpread  // and every draw holds a far number: pair by pair
};

// KENO-like data: numbers 1 to 80 in draws and combinations.
struct Data {
  explicit Data(Shape shape) {
    std::mt19937 random(42);
    std::int32_t pool[80];
    std::iota(pool, pool + 80, 1);
    for (NumberRow& row : forecast->combinations) {
      std::shuffle(pool, pool + 80, random);
      std::copy_n(pool, MaxNumbers, row);
      if (shape != Shape::Plain) row[1] = row[0];
    }
    forecast->numbersPerCombination = MaxNumbers;
    forecast->combinationCount = MaxCombinations;
    for (NumberRow& draw : draws) {
      std::shuffle(pool, pool + 80, random);
      std::copy_n(pool, DrawSize, draw);
      if (shape == Shape::RepeatsAndSpread) draw[0] = 1000000;
    }
  }
  std::unique_ptr<ForecastSet> forecast = std::make_unique<ForecastSet>();
  NumberRow draws[Draws] = {};
};

void CountDraws(benchmark::State& state, Shape shape) {
  Data data(shape);
  MemoryChannel channel({}, MemoryChannel::Mode::Discarding);
  TextUnit report(UnitKind::File, "Rezult.txt", channel, channel);
  auto storage = std::make_unique<HitCounterStorage>();
  auto counter =
      std::make_unique<HitCounter>(*data.forecast, DrawSize, *storage);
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
  for (auto _ : state) {
    RecordWriter::Write(report, HitListingHeader, MaxCombinations);
    int first = 0;
    for (int c = 0; c <= DrawSize; ++c) {
      RecordWriter::Write(report, HitClassLine, c, sizes[c]);
      RecordWriter::Write(
          report, HitListLines,
          std::span<const std::int32_t>(members + first,
                                        static_cast<std::size_t>(sizes[c])));
      first += sizes[c];
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteHitListingOnly);

}  // namespace
}  // namespace prognoz::bench
