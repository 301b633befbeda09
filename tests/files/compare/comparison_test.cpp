// The comparison's arithmetic against values found another way: Holm's
// adjustment against a hand table, the pair's p against an enumeration of
// every run of draws on a small lottery, and whole comparisons of
// forecasts in memory: the same forecast twice, a forecast with a real
// edge against a random one, and forecasts of different sizes whose
// verdicts must be the report's own.
#include "files/compare/comparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <numeric>
#include <vector>

#include "files/compare/holm.h"
#include "files/compare/pair_test.h"
#include "files/report/forecast_check.h"
#include "input/tables.h"

namespace prognoz {
namespace {

using Numbers = std::vector<std::int32_t>;

TEST(Holm, AdjustsAsTheHandTable) {
  struct Case {
    std::vector<double> p;
    std::vector<double> adjusted;
  };
  const Case cases[] = {
      {{}, {}},
      {{0.3}, {0.3}},
      // Sorted 0.005, 0.01, 0.03, 0.04 times 4, 3, 2, 1: 0.02, 0.03, 0.06,
      // and 0.04 raised to the 0.06 before it.
      {{0.01, 0.04, 0.03, 0.005}, {0.03, 0.06, 0.06, 0.02}},
      // Capped at 1; equal p keep their order and their adjustment.
      {{0.5, 0.5, 0.2}, {1.0, 1.0, 0.6}},
      {{0.02, 0.02, 0.02, 0.02}, {0.08, 0.08, 0.08, 0.08}},
      {{1e-10, 0.9, 0.011, 0.012, 0.013}, {5e-10, 0.9, 0.044, 0.044, 0.044}},
  };
  for (const Case& c : cases) {
    const std::vector<double> adjusted = HolmAdjusted(c.p);
    ASSERT_EQ(adjusted.size(), c.adjusted.size());
    for (std::size_t i = 0; i < adjusted.size(); ++i)
      EXPECT_NEAR(adjusted[i], c.adjusted[i], 1e-15) << "p " << c.p[i];
  }
}

// The hits of `combination` in the draw `set` (a bit per number 1..7).
std::int64_t HitsIn(const Numbers& combination, std::uint32_t set) {
  std::int64_t hits = 0;
  for (const std::int32_t number : combination)
    hits += (set >> (number - 1)) & 1u;
  return hits;
}

std::int64_t MatchesIn(const std::vector<Numbers>& forecast,
                       std::uint32_t set) {
  std::int64_t matches = 0;
  for (const Numbers& combination : forecast)
    matches += HitsIn(combination, set);
  return matches;
}

std::vector<std::int64_t> HoldersOf(const std::vector<Numbers>& forecast,
                                    int range) {
  std::vector<std::int64_t> holders(static_cast<std::size_t>(range));
  for (const Numbers& combination : forecast)
    for (const std::int32_t number : combination)
      ++holders[static_cast<std::size_t>(number - 1)];
  return holders;
}

// A has two combinations of 3 (6 compared numbers), C four of 2 (8): the
// common multiple is 24, a match of A weighs 4 and one of C 3.
const std::vector<Numbers> PairA = {{1, 2, 3}, {1, 4, 5}};
const std::vector<Numbers> PairC = {{2, 6}, {3, 7}, {1, 6}, {6, 7}};

// The runs of two draws of 3 of 7 that give each 4 T_A - 3 T_C, the
// statistic times 24 and the 2 draws.
std::map<std::int64_t, int> WaysOfEachScaledSum() {
  std::vector<std::uint32_t> draws;
  for (std::uint32_t set = 0; set < 128; ++set)
    if (std::popcount(set) == 3) draws.push_back(set);
  std::map<std::int64_t, int> ways;
  for (const std::uint32_t first : draws)
    for (const std::uint32_t second : draws)
      ++ways[4 * (MatchesIn(PairA, first) + MatchesIn(PairA, second)) -
             3 * (MatchesIn(PairC, first) + MatchesIn(PairC, second))];
  return ways;
}

// min(1, 2 min(P(S >= scaled), P(S <= scaled))) by the ways.
double TwoSidedOf(const std::map<std::int64_t, int>& ways,
                  std::int64_t scaled) {
  int atLeast = 0;
  int atMost = 0;
  for (const auto& [other, n] : ways) {
    if (other >= scaled) atLeast += n;
    if (other <= scaled) atMost += n;
  }
  return std::min(1.0, 2 * std::min(atLeast, atMost) / (35.0 * 35.0));
}

void ExpectThePairTestOf(std::int64_t scaled, double expected) {
  SCOPED_TRACE(::testing::Message() << "4 T_A - 3 T_C = " << scaled);
  // Matches that give this scaled sum: any split will do, the test reads
  // only the difference.
  std::int64_t matchesA = 0;
  while ((4 * matchesA - scaled) % 3 != 0) ++matchesA;
  const std::int64_t matchesC = (4 * matchesA - scaled) / 3;
  const std::vector<std::int64_t> holdersA = HoldersOf(PairA, 7);
  const std::vector<std::int64_t> holdersC = HoldersOf(PairC, 7);
  const PairTest test =
      TestPair(3, {holdersA, 6, matchesA}, {holdersC, 8, matchesC}, 2, 1e12);
  EXPECT_NEAR(test.statistic, static_cast<double>(scaled) / 48, 1e-15);
  EXPECT_EQ(test.tail.method, TailMethod::Exact);
  EXPECT_NEAR(test.tail.p, expected, 1e-12);
}

TEST(PairTest, PIsTheEnumerationOfEveryRunOfTwoDrawsOf3Of7) {
  const std::map<std::int64_t, int> ways = WaysOfEachScaledSum();
  EXPECT_GT(ways.size(), 10U);
  for (const auto& entry : ways)
    ExpectThePairTestOf(entry.first, TwoSidedOf(ways, entry.first));
}

// A seeded source of random numbers for the forecasts and draws below.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::int32_t Below(std::int32_t n) {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::int32_t>((z ^ (z >> 31)) %
                                     static_cast<std::uint64_t>(n));
  }
  // `count` distinct numbers of first..last.
  Numbers Distinct(int count, std::int32_t first, std::int32_t last) {
    Numbers pool(static_cast<std::size_t>(last - first + 1));
    std::iota(pool.begin(), pool.end(), first);
    const auto size = static_cast<std::int32_t>(pool.size());
    for (std::int32_t i = 0; i < count; ++i) {
      const std::int32_t other = i + Below(size - i);
      std::swap(pool[static_cast<std::size_t>(i)],
                pool[static_cast<std::size_t>(other)]);
    }
    return {pool.begin(), pool.begin() + count};
  }

 private:
  std::uint64_t state_;
};

void SetRow(NumberRow& row, const Numbers& numbers) {
  std::copy(numbers.begin(), numbers.end(), row);
}

std::unique_ptr<ForecastSet> ForecastOf(const std::vector<Numbers>& rows) {
  auto forecast = std::make_unique<ForecastSet>();
  forecast->numbersPerCombination = static_cast<std::int32_t>(rows[0].size());
  forecast->combinationCount = static_cast<std::int32_t>(rows.size());
  for (std::size_t c = 0; c < rows.size(); ++c)
    SetRow(forecast->combinations[c], rows[c]);
  return forecast;
}

// `count` random combinations of `size` numbers of 1..`range`.
std::unique_ptr<ForecastSet> RandomForecast(Random& random, int count, int size,
                                            int range) {
  std::vector<Numbers> rows(static_cast<std::size_t>(count));
  for (Numbers& row : rows) row = random.Distinct(size, 1, range);
  return ForecastOf(rows);
}

// `count` random combinations of two numbers of 1..10 and four of
// 11..30.
std::unique_ptr<ForecastSet> BalancedForecast(Random& random, int count) {
  std::vector<Numbers> rows(static_cast<std::size_t>(count));
  for (Numbers& row : rows) {
    row = random.Distinct(2, 1, 10);
    const Numbers rest = random.Distinct(4, 11, 30);
    row.insert(row.end(), rest.begin(), rest.end());
  }
  return ForecastOf(rows);
}

// 200 draws of 6 of 30, numbered from 501, in which 1..10 come up more
// often than chance gives: three of them in every draw, where chance gives
// two.
std::unique_ptr<DrawHistory> LeaningHistory() {
  Random random(7);
  auto history = std::make_unique<DrawHistory>();
  history->numbersPerDraw = 6;
  history->numberRange = 30;
  history->drawCount = 200;
  for (int d = 0; d < 200; ++d) {
    Numbers drawn = random.Distinct(3, 1, 10);
    const Numbers rest = random.Distinct(3, 11, 30);
    drawn.insert(drawn.end(), rest.begin(), rest.end());
    SetRow(history->drawnNumbers[d], drawn);
    history->drawNumber[d] = 501 + d;
  }
  return history;
}

TEST(CompareForecasts, TheSameForecastTwiceDiffersWithP1) {
  Random random(11);
  const auto history = LeaningHistory();
  const auto forecast = RandomForecast(random, 25, 6, 30);
  const std::vector<ComparisonEntry> entries = {
      {"one", "a/Prognoz.txt", forecast.get(), 1},
      {"two", "b/Prognoz.txt", forecast.get(), 1}};
  const ComparisonFigures figures =
      CompareForecasts(*history, "Tyraji.txt", entries);
  ASSERT_EQ(figures.pairs.size(), 1U);
  const ComparedPair& pair = figures.pairs[0];
  EXPECT_TRUE(pair.judged);
  EXPECT_EQ(pair.statistic, 0);
  EXPECT_EQ(pair.tail.p, 1);
  EXPECT_EQ(pair.adjustedP, 1);
  EXPECT_FALSE(pair.DifferenceShown());
  EXPECT_EQ(figures.forecasts[0].tests->verdict.p,
            figures.forecasts[1].tests->verdict.p);
}

// Plain (0) against edge (1): only the edge better than chance, and the
// pair naming it.
void ExpectTheEdgeBetter(const ComparisonFigures& figures) {
  EXPECT_EQ(figures.forecastsJudged, 2);
  EXPECT_FALSE(figures.forecasts[0].Better());
  EXPECT_TRUE(figures.forecasts[1].Better());
  EXPECT_LT(figures.forecasts[1].tests->verdict.p, 1e-10);
}

void ExpectThePairToNameTheEdge(const ComparisonFigures& figures) {
  ASSERT_EQ(figures.pairs.size(), 1U);
  const ComparedPair& pair = figures.pairs[0];
  EXPECT_EQ(pair.draws, 200);
  EXPECT_LT(pair.statistic, 0);  // plain less edge
  EXPECT_LT(pair.tail.p, 1e-10);
  ASSERT_TRUE(pair.DifferenceShown());
  EXPECT_EQ(*pair.better, 1U);
}

TEST(CompareForecasts, AForecastWithAnEdgeBeatsARandomOneAndThePairNamesIt) {
  Random random(12);
  const auto history = LeaningHistory();
  // Combinations of 1..10 alone, the numbers that come up more often,
  // against random ones that take 1..10 as often as chance gives them, two
  // numbers of six, so that the history's lean gives them nothing.
  const auto edge = RandomForecast(random, 20, 6, 10);
  const auto plain = BalancedForecast(random, 20);
  const std::vector<ComparisonEntry> entries = {
      {"plain", "plain.txt", plain.get(), 1},
      {"edge", "edge.txt", edge.get(), 1}};
  const ComparisonFigures figures =
      CompareForecasts(*history, "Tyraji.txt", entries);
  ExpectTheEdgeBetter(figures);
  ExpectThePairToNameTheEdge(figures);
}

// The verdict of the report on `forecast` alone from `fromRow`.
CombinedVerdict ReportVerdict(const DrawHistory& history,
                              const ForecastSet& forecast, int fromRow) {
  const ReportFigures figures =
      CheckForReport(history, forecast, fromRow, {"Tyraji.txt", "x"});
  return *figures.verdict;
}

// Each forecast's verdict as the report gives it alone, adjusted over them
// by Holm.
void ExpectTheReportsVerdicts(const ComparisonFigures& figures,
                              const DrawHistory& history,
                              const std::vector<ComparisonEntry>& entries) {
  ASSERT_EQ(figures.forecasts.size(), entries.size());
  std::vector<double> p;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const ComparedForecast& forecast = figures.forecasts[i];
    SCOPED_TRACE(forecast.name);
    const CombinedVerdict alone =
        ReportVerdict(history, *entries[i].forecast, entries[i].fromRow);
    EXPECT_EQ(forecast.checkedDraws, 201 - entries[i].fromRow);
    EXPECT_EQ(forecast.tests->verdict.p, alone.p);
    p.push_back(alone.p);
  }
  const std::vector<double> adjusted = HolmAdjusted(p);
  for (std::size_t i = 0; i < entries.size(); ++i)
    EXPECT_EQ(figures.forecasts[i].adjustedP, adjusted[i]);
}

// The matches of the last 100 draws.
std::int64_t LastHundredMatches(const ComparedForecast& forecast) {
  return std::accumulate(forecast.drawMatches.end() - 100,
                         forecast.drawMatches.end(), std::int64_t{0});
}

TEST(CompareForecasts, ForecastsOfDifferentSizesKeepTheReportsVerdicts) {
  Random random(13);
  const auto history = LeaningHistory();
  // 10 of 6 numbers, 300 of 10 (all compared), 40 of 14 (10 compared) and
  // 3 of 1, each from a row of its own.
  const auto small = RandomForecast(random, 10, 6, 30);
  const auto wide = RandomForecast(random, 300, 10, 30);
  const auto longer = RandomForecast(random, 40, 14, 30);
  const auto single = RandomForecast(random, 3, 1, 10);
  const std::vector<ComparisonEntry> entries = {
      {"small", "small.txt", small.get(), 1},
      {"wide", "wide.txt", wide.get(), 51},
      {"long", "long.txt", longer.get(), 101},
      {"single", "single.txt", single.get(), 199}};
  const ComparisonFigures figures =
      CompareForecasts(*history, "Tyraji.txt", entries);
  EXPECT_EQ(figures.firstRow, 1);
  EXPECT_EQ(figures.drawNumbers.size(), 200U);
  ExpectTheReportsVerdicts(figures, *history, entries);
  EXPECT_EQ(figures.pairsJudged, 6);
  // Wide against long by hand: the matches of rows 101 to 200 per compared
  // number (3000 and 400 of them) and draw.
  const ComparedPair& pair = figures.pairs[3];
  ASSERT_EQ(pair.a, 1U);
  ASSERT_EQ(pair.b, 2U);
  EXPECT_EQ(pair.fromRow, 101);
  EXPECT_EQ(pair.draws, 100);
  const double expected =
      (static_cast<double>(LastHundredMatches(figures.forecasts[1])) / 3000 -
       static_cast<double>(LastHundredMatches(figures.forecasts[2])) / 400) /
      100;
  EXPECT_NEAR(pair.statistic, expected, 1e-15);
}

}  // namespace
}  // namespace prognoz
