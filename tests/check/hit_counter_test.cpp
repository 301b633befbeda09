#include "check/hit_counter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "support/cp866_text.h"
#include "support/hit_listing.h"
#include "support/memory_channel.h"
#include "textio/text_unit.h"

namespace prognoz {
namespace {

using testing::Cp866;
using testing::HitClasses;
using testing::HitListingBytes;
using testing::MemoryChannel;

using Numbers = std::vector<std::int32_t>;

// Draws counted one after the other by one counter, as the check counts
// them, with the report in memory.
class CounterRun {
 public:
  CounterRun(ForecastSet& forecast, HitCounterStorage& storage)
      : forecast_(forecast), counter_(report_, storage) {}

  // Counts `draw` (its first `numbersPerDraw` entries) with the forecast's
  // numbers per combination, which the call may lower.
  HitCounts Count(const Numbers& draw, std::int32_t numbersPerDraw) {
    NumberRow currentDraw = {};
    std::copy(draw.begin(), draw.end(), currentDraw);
    // Counts that the call must overwrite.
    HitCounts counts{-1, -1, -1, -1, -1};
    counter_.CountDrawHits(
        forecast_.numbersPerCombination, forecast_.combinationCount,
        forecast_.combinations, numbersPerDraw, currentDraw, counts.exactly2,
        counts.exactly3, counts.exactly4, counts.exactly5, counts.exactly6);
    return counts;
  }
  // The report of all calls.
  const std::string& Report() {
    report_.Close();
    return file_.Bytes();
  }

 private:
  ForecastSet& forecast_;
  MemoryChannel file_;
  TextUnit report_{UnitKind::File, "Rezult.txt", file_, file_};
  HitCounter counter_;
};

// One call of a fresh counter.
struct Call {
  std::string report;
  HitCounts counts;
  std::int32_t numbersPerCombination = 0;
};

// A forecast and the counter's storage.
class Counter {
 public:
  // Stores the combinations, each with as many numbers as its row gives.
  void SetCombinations(const std::vector<Numbers>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      std::copy(rows[i].begin(), rows[i].end(), forecast_->combinations[i]);
    }
    forecast_->combinationCount = static_cast<std::int32_t>(rows.size());
  }
  ForecastSet& Forecast() { return *forecast_; }
  HitCounterStorage& Storage() { return *storage_; }

  Call Count(const Numbers& draw, std::int32_t numbersPerDraw) {
    CounterRun run(*forecast_, *storage_);
    const HitCounts counts = run.Count(draw, numbersPerDraw);
    return {run.Report(), counts, forecast_->numbersPerCombination};
  }

 private:
  std::unique_ptr<ForecastSet> forecast_ = std::make_unique<ForecastSet>();
  std::unique_ptr<HitCounterStorage> storage_ =
      std::make_unique<HitCounterStorage>();
};

bool SameCounts(const HitCounts& a, const HitCounts& b) {
  return a.exactly2 == b.exactly2 && a.exactly3 == b.exactly3 &&
         a.exactly4 == b.exactly4 && a.exactly5 == b.exactly5 &&
         a.exactly6 == b.exactly6;
}

std::string CountsText(const HitCounts& c) {
  return std::to_string(c.exactly2) + " " + std::to_string(c.exactly3) + " " +
         std::to_string(c.exactly4) + " " + std::to_string(c.exactly5) + " " +
         std::to_string(c.exactly6);
}

Numbers Range(std::int32_t first, std::int32_t last) {
  Numbers numbers(static_cast<std::size_t>(last - first + 1));
  std::iota(numbers.begin(), numbers.end(), first);
  return numbers;
}

TEST(HitCounter, WritesTheListingOfFourCombinationsAgainstSixNumbers) {
  Counter counter;
  counter.SetCombinations({{5, 11, 17, 23, 30, 41},
                           {1, 2, 3, 4, 5, 6},
                           {11, 30, 33, 34, 35, 36},
                           {7, 8, 17, 41, 44, 45}});
  counter.Forecast().numbersPerCombination = 6;
  const Call call = counter.Count({5, 11, 17, 23, 30, 41}, 6);
  EXPECT_EQ(call.report,
            Cp866("\r\n"
                  "     КОЛИЧЕСТВО И ТИП УГАДАННЫХ КОМБИНАЦИЙ\r\n"
                  "     ВСЕГО УГАДАНО В     4 ПРОГНОЗАХ:\r\n"
                  "\r\n"
                  "     \" 0\" всего угадано    0 штук в прогнозах:\r\n"
                  "\r\n"
                  "     \" 1\" всего угадано    1 штук в прогнозах:\r\n"
                  "    2\r\n"
                  "     \" 2\" всего угадано    2 штук в прогнозах:\r\n"
                  "    3    4\r\n"
                  "     \" 3\" всего угадано    0 штук в прогнозах:\r\n"
                  "\r\n"
                  "     \" 4\" всего угадано    0 штук в прогнозах:\r\n"
                  "\r\n"
                  "     \" 5\" всего угадано    0 штук в прогнозах:\r\n"
                  "\r\n"
                  "     \" 6\" всего угадано    1 штук в прогнозах:\r\n"
                  "    1\r\n"));
  EXPECT_TRUE(SameCounts(call.counts, {2, 0, 0, 0, 1}))
      << CountsText(call.counts);
  EXPECT_EQ(call.numbersPerCombination, 6);
}

TEST(HitCounter, ListsAClassOfSeventeenOnTwoLines) {
  Counter counter;
  std::vector<Numbers> rows;
  for (int i = 1; i <= 33; ++i) {
    rows.push_back(i % 2 == 1 ? Numbers{1, 2, 3, 40, 41, 42}
                              : Numbers{40, 41, 42, 43, 44, 45});
  }
  counter.SetCombinations(rows);
  counter.Forecast().numbersPerCombination = 6;
  const std::string report = counter.Count({1, 2, 3, 4, 5, 6}, 6).report;
  EXPECT_NE(report.find(Cp866(
                "     \" 3\" всего угадано   17 штук в прогнозах:\r\n"
                "    1    3    5    7    9   11   13   15   17   19   21   23"
                "   25   27   29\r\n"
                "   31   33\r\n"
                "     \" 4\"")),
            std::string::npos)
      << report;
}

// A combination of `size` numbers with exactly `hits` of 1..hits and the
// rest from 101 on, none of which any draw below holds.
Numbers WithHits(int hits, int size) {
  Numbers numbers = Range(1, hits);
  for (int i = hits; i < size; ++i) numbers.push_back(101 + i);
  return numbers;
}

struct ListingCase {
  const char* name;
  Numbers draw;
  std::int32_t numbersPerDraw;
  std::int32_t numbersPerCombination;
  std::vector<Numbers> combinations;
  HitClasses classes;  // expected members of classes 0 to K
  HitCounts counts;
};

std::vector<ListingCase> ListingCases() {
  std::vector<ListingCase> cases;
  cases.push_back({"no hits",
                   Range(1, 6),
                   6,
                   6,
                   {Range(7, 12), Range(13, 18), Range(40, 45)},
                   {{1, 2, 3}, {}, {}, {}, {}, {}, {}},
                   {}});
  cases.push_back({"every combination equals the draw",
                   Range(1, 6),
                   6,
                   6,
                   {Range(1, 6), Range(1, 6), Range(1, 6), Range(1, 6)},
                   {{}, {}, {}, {}, {}, {}, {1, 2, 3, 4}},
                   {0, 0, 0, 0, 4}});
  cases.push_back(
      {"no combinations", Range(1, 6), 6, 6, {}, HitClasses(7), {}});
  {
    ListingCase full{"3000 combinations, the last in a class of its own",
                     Range(1, 6),
                     6,
                     6,
                     std::vector<Numbers>(MaxCombinations, Range(50, 55)),
                     HitClasses(7),
                     {1, 0, 0, 0, 0}};
    full.combinations.back() = WithHits(2, 6);
    full.classes[0] = Range(1, MaxCombinations - 1);
    full.classes[2] = {MaxCombinations};
    cases.push_back(full);
  }
  {
    ListingCase sizes{
        "classes of 15, 16 and 30", Range(1, 6), 6, 6, {}, HitClasses(7),
        {16, 30, 0, 0, 0}};
    for (int i = 1; i <= 61; ++i) {
      const int hits = i <= 15 ? 1 : i <= 31 ? 2 : 3;
      sizes.combinations.push_back(WithHits(hits, 6));
      sizes.classes[static_cast<std::size_t>(hits)].push_back(i);
    }
    cases.push_back(sizes);
  }
  cases.push_back({"five numbers per draw: a count above 5 is in no class",
                   Range(1, 5),
                   5,
                   6,
                   {Range(1, 6), {1, 1, 2, 3, 4, 5}, WithHits(2, 6)},
                   {{}, {}, {3}, {}, {}, {1}},
                   {1, 0, 0, 1, 0}});
  {
    ListingCase keno{"twenty numbers per draw, six per combination",
                     Range(1, 20),
                     20,
                     6,
                     {Range(15, 20), Range(18, 23), Range(30, 35)},
                     HitClasses(21),
                     {0, 1, 0, 0, 1}};
    keno.classes[0] = {3};
    keno.classes[3] = {2};
    keno.classes[6] = {1};
    cases.push_back(keno);
  }
  cases.push_back({"a number twice in the draw counts twice",
                   {7, 7, 1, 2, 3, 4},
                   6,
                   6,
                   {{7, 50, 51, 52, 53, 54}, {7, 7, 1, 50, 51, 52}},
                   {{}, {}, {1}, {}, {}, {2}, {}},
                   {1, 0, 0, 1, 0}});
  cases.push_back({"zero and negative numbers match",
                   {0, -5, 3, 4, 5, 6},
                   6,
                   6,
                   {{0, -5, -3, 50, 51, 52}, {-6, 1, 2, 50, 51, 52}},
                   {{2}, {}, {1}, {}, {}, {}, {}},
                   {1, 0, 0, 0, 0}});
  cases.push_back({"no numbers per combination: every count is 0",
                   Range(1, 6),
                   6,
                   0,
                   {Range(1, 6), Range(1, 6)},
                   {{1, 2}, {}, {}, {}, {}, {}, {}},
                   {}});
  cases.push_back({"no numbers per draw: class 0 only",
                   {},
                   0,
                   6,
                   {Range(1, 6), Range(1, 6)},
                   {{1, 2}},
                   {}});
  cases.push_back({"negative numbers per draw: no class",
                   {},
                   -1,
                   6,
                   {Range(1, 6)},
                   {},
                   {}});
  return cases;
}

TEST(HitCounter, ListsEveryClassFromZeroToTheDrawSize) {
  for (const ListingCase& c : ListingCases()) {
    Counter counter;
    counter.SetCombinations(c.combinations);
    counter.Forecast().numbersPerCombination = c.numbersPerCombination;
    const Call call = counter.Count(c.draw, c.numbersPerDraw);
    EXPECT_EQ(call.report,
              HitListingBytes(static_cast<std::int32_t>(c.combinations.size()),
                              c.classes))
        << c.name;
    EXPECT_TRUE(SameCounts(call.counts, c.counts))
        << c.name << ": " << CountsText(call.counts);
    EXPECT_EQ(call.numbersPerCombination, c.numbersPerCombination) << c.name;
  }
}

TEST(HitCounter, CapsTwelveNumbersPerCombinationToTenBeforeTheFirstCount) {
  Counter counter;
  // Numbers 11 and 12 of the first combination are in the draw; a count of
  // all twelve would put it in class 4 instead of 2.
  counter.SetCombinations(
      {{1, 2, 50, 51, 52, 53, 54, 55, 56, 57, 3, 4}, Range(1, 12)});
  counter.Forecast().numbersPerCombination = 12;
  const HitClasses classes = {{}, {}, {1}, {},  {}, {}, {},
                              {}, {}, {},  {2}, {}, {}};
  for (int call = 1; call <= 2; ++call) {
    const Call result = counter.Count(Range(1, 12), 12);
    EXPECT_EQ(result.report, HitListingBytes(2, classes)) << "call " << call;
    EXPECT_TRUE(SameCounts(result.counts, {1, 0, 0, 0, 0}))
        << "call " << call << ": " << CountsText(result.counts);
    EXPECT_EQ(result.numbersPerCombination, 10) << "call " << call;
  }
}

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

TEST(HitCounter, CountsAgainIfTheCountsChangeBetweenDraws) {
  Counter counter;
  counter.SetCombinations({{1, 2, 3, 40, 41, 42},
                           {1, 2, 40, 41, 42, 43},
                           {40, 41, 42, 43, 44, 45}});
  ForecastSet& forecast = counter.Forecast();
  forecast.numbersPerCombination = 6;
  CounterRun run(forecast, counter.Storage());
  const Numbers draw = {1, 2, 3, 4, 5, 6};
  run.Count(draw, 6);
  forecast.combinationCount = 2;
  run.Count(draw, 6);
  forecast.numbersPerCombination = 2;
  run.Count(draw, 6);
  EXPECT_EQ(run.Report(),
            HitListingBytes(3, {{3}, {}, {2}, {1}, {}, {}, {}}) +
                HitListingBytes(2, {{}, {}, {2}, {1}, {}, {}, {}}) +
                HitListingBytes(2, {{}, {}, {1, 2}, {}, {}, {}, {}}));
}

constexpr std::int64_t Lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Highest = std::numeric_limits<std::int32_t>::max();

struct RandomData {
  std::int64_t spread;  // of each draw's numbers
  bool extremes;        // combinations also hold far values and the extremes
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

// Counts one draw and compares the hits and the counts with the pair
// count; returns the listing the draw should have.
std::string ExpectPairCounts(CounterRun& run, Counter& counter,
                             const Numbers& draw, const std::string& where) {
  const auto drawSize = static_cast<std::int32_t>(draw.size());
  const HitCounts counts = run.Count(draw, drawSize);
  const ForecastSet& forecast = counter.Forecast();
  const int compared = std::min(forecast.numbersPerCombination, 10);
  HitClasses classes(static_cast<std::size_t>(drawSize) + 1);
  std::int32_t byClass[MaxNumbers + 1] = {};
  for (std::int32_t i = 0; i < forecast.combinationCount; ++i) {
    const std::int32_t expected =
        PairCount(draw, forecast.combinations[i], compared);
    EXPECT_EQ(counter.Storage().combinationHits[i], expected)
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

// Random draws with repeats and combinations with and without repeats;
// three draws go through one counter, each compared with the pair count.
void CheckAgainstPairCount(const RandomData& data, std::uint32_t seed) {
  std::mt19937 random(seed);
  for (int trial = 0; trial < 30; ++trial) {
    const auto drawSize = static_cast<int>(Uniform(random, 0, MaxNumbers));
    const std::int64_t low =
        data.spread >= Highest - Lowest ? Lowest : Uniform(random, -5000, 5000);
    const std::vector<Numbers> draws =
        RandomDraws(low, data.spread, drawSize, random);
    Counter counter;
    counter.SetCombinations(RandomRows(Candidates(draws, low, data), random));
    counter.Forecast().numbersPerCombination =
        static_cast<std::int32_t>(Uniform(random, 0, 12));

    const std::string where = "spread " + std::to_string(data.spread) +
                              (data.extremes ? " with extremes" : "") +
                              ", trial " + std::to_string(trial);
    CounterRun run(counter.Forecast(), counter.Storage());
    std::string listings;
    for (std::size_t d = 0; d < draws.size(); ++d) {
      listings += ExpectPairCounts(run, counter, draws[d],
                                   where + ", draw " + std::to_string(d + 1));
    }
    EXPECT_EQ(run.Report(), listings) << where;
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

}  // namespace
}  // namespace prognoz
