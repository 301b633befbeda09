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

#include "check/hit_listing.h"
#include "support/cp866_text.h"
#include "support/memory_channel.h"
#include "textio/text_unit.h"

namespace prognoz {
namespace {

using testing::Cp866;
using testing::HitClasses;
using testing::HitListingBytes;
using testing::MemoryChannel;

using Numbers = std::vector<std::int32_t>;

// One call of the counter with a report in memory.
struct Call {
  std::string report;
  HitCounts counts;
  std::int32_t numbersPerCombination = 0;
};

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

  // Counts `draw` (its first `numbersPerDraw` entries) with the forecast's
  // numbers per combination, which the call may lower.
  Call Count(const Numbers& draw, std::int32_t numbersPerDraw) {
    MemoryChannel file;
    TextUnit report(UnitKind::File, "Rezult.txt", file, file);
    NumberRow currentDraw = {};
    std::copy(draw.begin(), draw.end(), currentDraw);
    // Counts that the call must overwrite.
    HitCounts counts{-1, -1, -1, -1, -1};
    HitCounter counter(report, *storage_);
    counter.CountDrawHits(
        forecast_->numbersPerCombination, forecast_->combinationCount,
        forecast_->combinations, numbersPerDraw, currentDraw, counts.exactly2,
        counts.exactly3, counts.exactly4, counts.exactly5, counts.exactly6);
    report.Close();
    return {file.Bytes(), counts, forecast_->numbersPerCombination};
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
    for (int l = 0; l < compared; ++l) count += combination[l] == number;
  }
  return count;
}

// Random draws whose numbers spread over `spread` values, with repeats, and
// combinations made of the draw's numbers, their neighbours, the values just
// outside the counting window and the extremes of the 32-bit range.
void CheckAgainstPairCount(std::int64_t spread, std::uint32_t seed) {
  constexpr std::int64_t Lowest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t Highest = std::numeric_limits<std::int32_t>::max();
  std::mt19937 random(seed);
  const auto uniform = [&](std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random);
  };
  for (int trial = 0; trial < 40; ++trial) {
    const auto drawSize = static_cast<int>(uniform(0, MaxNumbers));
    const std::int64_t low =
        spread >= Highest - Lowest ? Lowest : uniform(-5000, 5000);
    Numbers draw;
    for (int j = 0; j < drawSize; ++j) {
      const std::int64_t value = j == 0   ? low
                                 : j == 1 ? low + spread
                                          : low + uniform(0, spread);
      draw.push_back(static_cast<std::int32_t>(value));
    }
    if (drawSize > 3) draw[3] = draw[2];  // a repeat in the draw
    std::shuffle(draw.begin(), draw.end(), random);

    Numbers candidates = {0, -1, 1, static_cast<std::int32_t>(Lowest),
                          static_cast<std::int32_t>(Highest)};
    for (const std::int64_t base : {low, low + spread}) {
      for (const std::int64_t step : {std::int64_t{0}, std::int64_t{1},
                                      std::int64_t{HitCounter::WindowSize}}) {
        for (const std::int64_t value : {base - step, base + step}) {
          if (value >= Lowest && value <= Highest) {
            candidates.push_back(static_cast<std::int32_t>(value));
          }
        }
      }
    }
    for (const std::int32_t number : draw) {
      candidates.insert(candidates.end(), 3, number);
    }

    Counter counter;
    const auto combinationCount = static_cast<int>(uniform(0, 400));
    const auto numbersPerCombination =
        static_cast<std::int32_t>(uniform(0, 12));
    std::vector<Numbers> rows(static_cast<std::size_t>(combinationCount));
    for (Numbers& row : rows) {
      for (int l = 0; l < MaxNumbers; ++l) {
        row.push_back(candidates[static_cast<std::size_t>(
            uniform(0, static_cast<std::int64_t>(candidates.size()) - 1))]);
      }
    }
    counter.SetCombinations(rows);
    counter.Forecast().numbersPerCombination = numbersPerCombination;
    const Call call = counter.Count(draw, drawSize);

    const int compared = std::min(numbersPerCombination, 10);
    HitClasses classes(static_cast<std::size_t>(drawSize) + 1);
    std::int32_t byClass[MaxNumbers + 1] = {};
    for (int i = 0; i < combinationCount; ++i) {
      const std::int32_t expected =
          PairCount(draw, counter.Forecast().combinations[i], compared);
      ASSERT_EQ(counter.Storage().combinationHits[i], expected)
          << "spread " << spread << ", trial " << trial << ", combination "
          << i + 1;
      if (expected <= drawSize) {
        classes[static_cast<std::size_t>(expected)].push_back(i + 1);
        ++byClass[expected];
      }
    }
    EXPECT_EQ(call.report, HitListingBytes(combinationCount, classes))
        << "spread " << spread << ", trial " << trial;
    EXPECT_TRUE(SameCounts(call.counts, {byClass[2], byClass[3], byClass[4],
                                         byClass[5], byClass[6]}))
        << "spread " << spread << ", trial " << trial;
  }
}

TEST(HitCounter, CountsEqualPairsWhereverTheDrawNumbersLie) {
  const std::int64_t window = HitCounter::WindowSize;
  const std::int64_t widest = std::int64_t{1} << 32;
  const std::int64_t spreads[] = {0,      1,          48,     window - 1,
                                  window, window + 1, 100000, widest - 1};
  std::uint32_t seed = 1;
  for (const std::int64_t spread : spreads)
    CheckAgainstPairCount(spread, seed++);
}

}  // namespace
}  // namespace prognoz
