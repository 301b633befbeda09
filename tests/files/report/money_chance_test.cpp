// What chance pays as a law, against the exact law of every sequence of
// draws of small lotteries, and the draws of the rare classes at their
// true rate.
#include "files/report/money_chance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace prognoz {
namespace {

using Forecast = std::vector<std::vector<std::int32_t>>;
using Law = std::map<MinorUnits, double>;

// The law of the prizes over `draws` draws of K of N (N <= 24), by every
// draw: one draw's law counted over every K-subset, then convolved.
Law EnumeratedLaw(int k, int n, const Forecast& forecast,
                  const std::vector<MinorUnits>& prizes, int draws) {
  Law one;
  double count = 0;
  for (std::uint32_t set = 0; set < (1u << n); ++set) {
    if (std::popcount(set) != k) continue;
    MinorUnits pays = 0;
    for (const auto& combination : forecast) {
      int hits = 0;
      for (const std::int32_t x : combination)
        hits += static_cast<int>((set >> (x - 1)) & 1u);
      pays += prizes[static_cast<std::size_t>(hits)];
    }
    one[pays] += 1;
    count += 1;
  }
  Law total{{0, 1.0}};
  for (int d = 0; d < draws; ++d) {
    Law next;
    for (const auto& [a, p] : total)
      for (const auto& [b, q] : one) next[a + b] += p * q / count;
    total = next;
  }
  return total;
}

MinorUnits PointOf(const Law& law, double level) {
  double below = 0;
  for (const auto& [amount, chance] : law) {
    below += chance;
    if (below >= level * (1 - 1e-12)) return amount;
  }
  return law.rbegin()->first;
}

double TailOf(const Law& law, MinorUnits won) {
  double tail = 0;
  for (const auto& [amount, chance] : law)
    if (amount >= won) tail += chance;
  return tail;
}

// P(h) of one combination of `size` numbers.
std::vector<double> ClassChances(int k, int n, int size) {
  const auto choose = [](int a, int b) {
    double value = 1;
    for (int i = 1; i <= b; ++i) value = value * (a - b + i) / i;
    return b < 0 || b > a ? 0.0 : value;
  };
  std::vector<double> chances;
  for (int h = 0; h <= std::min(k, size); ++h)
    chances.push_back(choose(size, h) * choose(n - size, k - h) / choose(n, k));
  return chances;
}

struct Case {
  int k, n;
  Forecast forecast;
  std::vector<MinorUnits> prizes;  // of each class
  int draws;
};

ChancePayFigures PaysOf(const Case& c, MinorUnits won,
                        std::span<const RareWinTest> rare = {}) {
  const std::vector<double> chances =
      ClassChances(c.k, c.n, static_cast<int>(c.forecast.front().size()));
  const std::vector<std::vector<MinorUnits>> prizes(
      static_cast<std::size_t>(c.draws), c.prizes);
  ChancePayInput input;
  input.numbersPerDraw = c.k;
  input.numberRange = c.n;
  input.combinations = c.forecast;
  input.probabilities = chances;
  input.prizes = prizes;
  input.rareWins = rare;
  return ChancePays(input, won);
}

void ExpectTheExactLaw(const ChancePayFigures& pays, const Law& law,
                       MinorUnits won) {
  SCOPED_TRACE(won);
  EXPECT_TRUE(pays.exact);
  EXPECT_EQ(pays.median, PointOf(law, 0.5));
  EXPECT_EQ(pays.low, PointOf(law, 0.05));
  EXPECT_EQ(pays.high, PointOf(law, 0.95));
  EXPECT_NEAR(pays.atLeastWon, TailOf(law, won), 1e-12);
}

TEST(MoneyChance, OneCombinationHasItsExactLaw) {
  // A 3-of-8 ticket given twice, over four draws: 0 hits pay 1.00, 2 hits
  // 5.50, 3 hits 100.10.
  const Case c{3, 8, {{1, 2, 3}, {3, 1, 2}}, {100, 0, 550, 10010}, 4};
  const Law law = EnumeratedLaw(c.k, c.n, c.forecast, c.prizes, c.draws);
  for (const MinorUnits won : {0, 1100, 2200, 20020, 80080})
    ExpectTheExactLaw(PaysOf(c, won), law, won);
}

TEST(MoneyChance, ASimulationAgreesWithTheExactLawOfEveryDraw) {
  // Two overlapping combinations of 3 of 8 over three draws: the law of
  // their prizes together is not a product of their own.
  const Case c{3, 8, {{1, 2, 3}, {3, 4, 5}}, {100, 0, 550, 10010}, 3};
  const Law law = EnumeratedLaw(c.k, c.n, c.forecast, c.prizes, c.draws);
  const ChancePayFigures pays = PaysOf(c, 1200);
  EXPECT_FALSE(pays.exact);
  ASSERT_GT(pays.runs, 1000);
  // The 5 % and 95 % points lie far from a step of the law; the median
  // does not (P(<= 11.00) is 0.5006), so it may be either side.
  EXPECT_EQ(pays.low, PointOf(law, 0.05));
  EXPECT_EQ(pays.high, PointOf(law, 0.95));
  EXPECT_GE(pays.median, 1100);
  EXPECT_LE(pays.median, 1200);
  const double exact = TailOf(law, 1200);
  const double error =
      std::sqrt(exact * (1 - exact) / static_cast<double>(pays.runs));
  EXPECT_NEAR(pays.atLeastWon, exact, 4 * error);
  EXPECT_EQ(pays.runsAtLeastWon,
            std::llround(pays.atLeastWon * static_cast<double>(pays.runs)));
}

TEST(MoneyChance, DrawsOfTheRareClassesComeAtTheirTrueRate) {
  // Two disjoint combinations of 4 of 40 over 50 draws, and only 4 hits
  // paying: chance pays the jackpot at least once with 1 - (1 - q_4)^50,
  // q_4 = 2 / 91390. A pool of uniform draws would hold about two
  // jackpots; the draws near the rare classes 3 and 4 are drawn apart.
  const Case c{4, 40, {{1, 2, 3, 4}, {5, 6, 7, 8}}, {0, 0, 0, 0, 1000000}, 50};
  const double q3 = 2 * 145 / 91390.0;
  const double q4 = 2 / 91390.0;
  const std::vector<RareWinTest> rare = {
      {3, 0, q3, ReachMethod::Exact, 50 * q3, 1},
      {4, 0, q4, ReachMethod::Exact, 50 * q4, 1}};
  const ChancePayFigures pays = PaysOf(c, 1000000, rare);
  EXPECT_FALSE(pays.exact);
  const double exact = -std::expm1(50 * std::log1p(-q4));
  const double error =
      std::sqrt(exact * (1 - exact) / static_cast<double>(pays.runs));
  EXPECT_NEAR(pays.atLeastWon, exact, 4 * error);
  EXPECT_GT(pays.runsAtLeastWon, 5);
  EXPECT_EQ(std::tuple(pays.median, pays.low, pays.high), std::tuple(0, 0, 0));
  // All of the mean is in 4 hits, which a run sees with that chance.
  EXPECT_EQ(pays.unlikelyHits, 4);
  EXPECT_DOUBLE_EQ(pays.unlikelyShare, 1);
  EXPECT_NEAR(pays.unlikelySeen, exact, 1e-12);
}

TEST(MoneyChance, OnlyClassesARunIsUnlikelyToSeeAreNamed) {
  // One 3-of-8 ticket over 3 draws: 3 hits (P 1/56) pay 52 % of the mean
  // and a run sees them with 1 - (55/56)^3 = 0.053; 2 hits are seen far
  // more often.
  const Case c{3, 8, {{1, 2, 3}}, {0, 0, 550, 10010}, 3};
  const ChancePayFigures pays = PaysOf(c, 0);
  EXPECT_EQ(pays.unlikelyHits, 3);
  EXPECT_NEAR(pays.unlikelyShare, 10010.0 / (10010 + 15 * 550), 1e-12);
  EXPECT_NEAR(pays.unlikelySeen, 1 - std::pow(55.0 / 56, 3), 1e-12);
  // A prize of 2 hits that carries most of the mean: none is named.
  const Case cheap{3, 8, {{1, 2, 3}}, {0, 0, 550, 100}, 3};
  EXPECT_EQ(PaysOf(cheap, 0).unlikelyHits, 0);
}

}  // namespace
}  // namespace prognoz
