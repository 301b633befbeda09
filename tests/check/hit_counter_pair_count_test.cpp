// The hit counter against the definition of a hit count, on random data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "check/bit_instructions.h"
#include "check/counter_run.h"
#include "check/hit_counter.h"
#include "support/hit_listing.h"

namespace prognoz {
namespace {

using tests::Counter;
using tests::CounterRun;
using tests::HitClasses;
using tests::HitListingBytes;
using tests::ListingWay;
using tests::ListingWays;
using tests::Numbers;
using tests::SameCounts;

// The hit count by its definition: pairs of positions holding equal values.
std::int32_t PairCount(const Numbers& draw, const std::int32_t* combination,
                       int compared) {
  std::int32_t count = 0;
  for (const std::int32_t number : draw) {
    for (int l = 0; l < compared; ++l)
      count += combination[l] == number ? 1 : 0;
  }
  return count;
}

// The storage outlives the counters: each new counter indexes the forecast
// as it is then, never what an earlier one left in the storage.
TEST(HitCounter, IndexesTheForecastAnewForEachCounter) {
  Counter counter;
  counter.SetCombinations({{1, 2, 3, 40, 41, 42},
                           {1, 2, 40, 41, 42, 43},
                           {40, 41, 42, 43, 44, 45}});
  ForecastSet& forecast = counter.Forecast();
  forecast.numbersPerCombination = 6;
  const Numbers draw = {1, 2, 3, 4, 5, 6};
  std::string reports;
  for (const std::int32_t compared : {6, 2}) {
    forecast.numbersPerCombination = compared;
    CounterRun run(forecast, 6, counter.Storage());
    run.Count(draw);
    reports += run.Report();
    forecast.combinationCount = 2;
  }
  EXPECT_EQ(reports, HitListingBytes(3, {{3}, {}, {2}, {1}, {}, {}, {}}) +
                         HitListingBytes(2, {{}, {}, {1, 2}, {}, {}, {}, {}}));
}

constexpr std::int64_t Lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Highest = std::numeric_limits<std::int32_t>::max();

struct RandomData {
  std::int64_t spread;  // of each draw's numbers
  bool extremes;        // combinations also hold far values and the extremes
  // Every combination compares distinct numbers within the combination
  // index's window, up to full capacity: all are counted through it.
  bool regular = false;
};

std::int64_t Uniform(std::mt19937& random, std::int64_t low,
                     std::int64_t high) {
  return std::uniform_int_distribution<std::int64_t>(low, high)(random);
}

bool InRange(std::int64_t value) { return value >= Lowest && value <= Highest; }

// Three draws of `drawSize` numbers spread over `spread` values from `low`,
// each with a repeat.
std::vector<Numbers> RandomDraws(std::int64_t low, std::int64_t spread,
                                 int drawSize, std::mt19937& random) {
  std::vector<Numbers> draws(3);
  for (Numbers& draw : draws) {
    for (int j = 0; j < drawSize; ++j) {
      const std::int64_t offset = j == 0   ? 0
                                  : j == 1 ? spread
                                           : Uniform(random, 0, spread);
      draw.push_back(static_cast<std::int32_t>(low + offset));
    }
    if (drawSize > 3) draw[3] = draw[2];
    std::shuffle(draw.begin(), draw.end(), random);
  }
  return draws;
}

// The numbers combinations are made of: the draws' numbers, often, and
// their neighbours; with `extremes` also the values at the edges of the
// one-by-one counter's window and of the 32-bit range. Last, the last
// value of the combination index's window, which starts at the smallest
// number, and the first value past it.
Numbers Candidates(const std::vector<Numbers>& draws, std::int64_t low,
                   const RandomData& data) {
  std::vector<std::int64_t> values = {low};
  for (const Numbers& draw : draws) {
    for (const std::int64_t number : draw) {
      values.insert(values.end(), {number, number, number - 1, number + 1});
    }
  }
  if (data.extremes) {
    for (const std::int64_t base : {low, low + data.spread}) {
      values.insert(values.end(), {base - HitCounter::WindowSize,
                                   base + HitCounter::WindowSize});
    }
    values.insert(values.end(), {0, -1, 1, Lowest, Highest});
  }
  std::erase_if(values, [](std::int64_t value) { return !InRange(value); });
  const std::int64_t floor = *std::min_element(values.begin(), values.end());
  values.insert(values.begin(), floor);
  values.insert(values.end(), {floor + CombinationIndex::WindowValues - 1,
                               floor + CombinationIndex::WindowValues});
  std::erase_if(values, [](std::int64_t value) { return !InRange(value); });
  return {values.begin(), values.end()};
}

// Up to 400 rows of 20 numbers, half of them distinct where the candidates
// allow it; the first row starts with the smallest candidate.
std::vector<Numbers> RandomRows(const Numbers& candidates,
                                std::mt19937& random) {
  Numbers distinct = candidates;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  std::vector<Numbers> rows(static_cast<std::size_t>(Uniform(random, 0, 400)));
  for (Numbers& row : rows) {
    if (Uniform(random, 0, 1) == 0) {
      std::shuffle(distinct.begin(), distinct.end(), random);
      row.assign(distinct.begin(),
                 distinct.begin() + std::min<std::ptrdiff_t>(
                                        MaxNumbers, std::ssize(distinct)));
    }
    while (row.size() < MaxNumbers) {
      row.push_back(candidates[static_cast<std::size_t>(
          Uniform(random, 0, std::ssize(candidates) - 1))]);
    }
  }
  if (!rows.empty()) rows[0][0] = candidates.front();
  return rows;
}

// Up to MaxCombinations rows whose first MaxComparedNumbers numbers are
// distinct candidates within the combination index's window, which starts
// at the smallest candidate; the first row starts with it.
std::vector<Numbers> RandomRegularRows(const Numbers& candidates,
                                       std::mt19937& random) {
  const std::int64_t floor = candidates.front();
  Numbers distinct;
  for (const std::int32_t value : candidates) {
    if (value - floor < CombinationIndex::WindowValues) {
      distinct.push_back(value);
    }
  }
  // Enough values for any row, spread over the window.
  for (std::int64_t offset = 0; offset < CombinationIndex::WindowValues;
       offset += 17) {
    if (floor + offset <= Highest) {
      distinct.push_back(static_cast<std::int32_t>(floor + offset));
    }
  }
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  std::vector<Numbers> rows(
      static_cast<std::size_t>(Uniform(random, 0, MaxCombinations)));
  for (Numbers& row : rows) {
    std::shuffle(distinct.begin() + 1, distinct.end(), random);
    const std::ptrdiff_t first = Uniform(random, 0, 1);
    row.assign(
        distinct.begin() + first,
        distinct.begin() + std::min<std::ptrdiff_t>(first + MaxComparedNumbers,
                                                    std::ssize(distinct)));
    row.resize(MaxNumbers, 0);  // numbers that are never compared
  }
  if (!rows.empty()) rows[0][0] = distinct.front();
  return rows;
}

// Counts one draw and compares the counts, and the hits that ClassifyDraw
// gives, with the pair count; returns the listing the draw should have.
std::string ExpectPairCounts(CounterRun& run, Counter& counter,
                             const Numbers& draw, const std::string& where) {
  const auto drawSize = static_cast<std::int32_t>(draw.size());
  const HitCounts counts = run.Count(draw);
  const ::prognoz::HitClasses& classified = run.Classify(draw);
  const ForecastSet& forecast = counter.Forecast();
  const int compared = std::min(forecast.numbersPerCombination, 10);
  HitClasses classes(static_cast<std::size_t>(drawSize) + 1);
  std::int32_t byClass[MaxNumbers + 1] = {};
  for (std::int32_t i = 0; i < forecast.combinationCount; ++i) {
    const std::int32_t expected =
        PairCount(draw, forecast.combinations[i], compared);
    EXPECT_EQ(classified.HitsOf(i + 1), expected)
        << where << ", combination " << i + 1;
    if (expected <= drawSize) {
      classes[static_cast<std::size_t>(expected)].push_back(i + 1);
      ++byClass[expected];
    }
  }
  EXPECT_TRUE(SameCounts(
      counts, {byClass[2], byClass[3], byClass[4], byClass[5], byClass[6]}))
      << where;
  return HitListingBytes(forecast.combinationCount, classes);
}

// The draws counted one after the other by a counter listing `way`, each
// compared with the pair count, and the listings they wrote.
void ExpectPairCountsOfDraws(Counter& counter,
                             const std::vector<Numbers>& draws, int drawSize,
                             bool regular, const ListingWay& way,
                             const std::string& where) {
  CounterRun run(counter.Forecast(), drawSize, counter.Storage(), way.listing);
  if (regular && way.listing == HitCounter::Listing::Fastest) {
    EXPECT_EQ(run.ListsFromRowSets(), HasBitInstructions()) << where;
  }
  std::string listings;
  for (std::size_t d = 0; d < draws.size(); ++d) {
    listings += ExpectPairCounts(run, counter, draws[d],
                                 where + ", draw " + std::to_string(d + 1));
  }
  EXPECT_EQ(run.Report(), listings) << where;
}

// Random draws with repeats and combinations with and without repeats;
// three draws go through one counter, each compared with the pair count,
// for both ways of listing.
void CheckAgainstPairCount(const RandomData& data, std::uint32_t seed) {
  std::mt19937 random(seed);
  for (int trial = 0; trial < 30; ++trial) {
    const auto drawSize = static_cast<int>(Uniform(random, 0, MaxNumbers));
    const std::int64_t low =
        data.spread >= Highest - Lowest ? Lowest : Uniform(random, -5000, 5000);
    const std::vector<Numbers> draws =
        RandomDraws(low, data.spread, drawSize, random);
    Counter counter;
    const Numbers candidates = Candidates(draws, low, data);
    counter.SetCombinations(data.regular ? RandomRegularRows(candidates, random)
                                         : RandomRows(candidates, random));
    counter.Forecast().numbersPerCombination =
        static_cast<std::int32_t>(Uniform(random, 0, 12));
    const std::string where = "spread " + std::to_string(data.spread) +
                              (data.extremes ? " with extremes" : "") +
                              ", trial " + std::to_string(trial) + ", ";
    for (const ListingWay& way : ListingWays) {
      ExpectPairCountsOfDraws(counter, draws, drawSize, data.regular, way,
                              where + way.name);
    }
  }
}

TEST(HitCounter, CountsEqualPairsWhereverTheNumbersLie) {
  const std::int64_t window = HitCounter::WindowSize;
  const std::int64_t widest = std::int64_t{1} << 32;
  const RandomData cases[] = {
      {0, false},     {1, false},         {48, false},    {255, false},
      {256, false},   {0, true},          {48, true},     {window - 1, true},
      {window, true}, {window + 1, true}, {100000, true}, {widest - 1, true},
  };
  std::uint32_t seed = 1;
  for (const RandomData& data : cases) CheckAgainstPairCount(data, seed++);
}

// The same with combinations that are all counted through the index, so
// that the fastest listing is made from the classes' row sets.
TEST(HitCounter, CountsEqualPairsOfRowsCountedThroughTheIndex) {
  const RandomData cases[] = {{0, false, true},
                              {5, false, true},
                              {48, false, true},
                              {200, false, true}};
  std::uint32_t seed = 100;
  for (const RandomData& data : cases) CheckAgainstPairCount(data, seed++);
}

}  // namespace
}  // namespace prognoz
