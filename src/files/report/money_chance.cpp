#include "files/report/money_chance.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "files/report/pay_simulation.h"

namespace prognoz {
namespace {

// A run is unlikely to see a class when it gives a pair of it with a
// chance of at most this; such classes are named when they carry at least
// this share of what chance pays on average.
constexpr double UnlikelySeen = 0.25;
constexpr double UnlikelyShare = 0.25;
// The exact law of the sum over the draws is given up past this many
// amounts, and its amounts below this chance are dropped.
constexpr std::size_t ExactAmounts = 1 << 15;
constexpr double ExactFloor = 1e-30;

// The point of `sorted` (ascending) at `level`: the least value whose
// share of values at or below it reaches the level.
MinorUnits PointOf(const std::vector<MinorUnits>& sorted, double level) {
  const auto n = static_cast<double>(sorted.size());
  const auto index =
      static_cast<std::size_t>(std::max(0.0, std::ceil(level * n) - 1));
  return sorted[std::min(index, sorted.size() - 1)];
}

// The law of what chance pays, as amounts and their chances, ascending.
using AmountLaw = std::vector<std::pair<MinorUnits, double>>;

// The law of one draw's prizes for a forecast of one distinct combination
// given `copies` times.
AmountLaw OneDrawLaw(std::span<const double> probabilities,
                     const std::vector<MinorUnits>& prizes,
                     std::int64_t copies) {
  std::map<MinorUnits, double> law;
  for (std::size_t h = 0; h < probabilities.size(); ++h)
    law[PrizeTimes(prizes[h], copies)] += probabilities[h];
  return {law.begin(), law.end()};
}

// The exact law over every checked draw, or false when it grows past
// ExactAmounts.
bool ExactLaw(const ChancePayInput& input, std::int64_t copies,
              AmountLaw& total) {
  total = {{0, 1.0}};
  std::map<MinorUnits, double> next;
  for (const std::vector<MinorUnits>& prizes : input.prizes) {
    const AmountLaw draw = OneDrawLaw(input.probabilities, prizes, copies);
    next.clear();
    for (const auto& [sum, chance] : total)
      for (const auto& [amount, p] : draw)
        if (chance * p >= ExactFloor)
          next[PrizePlus(sum, amount)] += chance * p;
    if (next.size() > ExactAmounts) return false;
    total.assign(next.begin(), next.end());
  }
  return true;
}

void FromExactLaw(const AmountLaw& law, MinorUnits won,
                  ChancePayFigures& figures) {
  figures.exact = true;
  const auto point = [&law](double level) {
    double below = 0;
    for (const auto& [amount, chance] : law) {
      below += chance;
      if (below >= level * (1 - 1e-12)) return amount;
    }
    return law.back().first;
  };
  figures.median = point(0.5);
  figures.low = point(0.05);
  figures.high = point(0.95);
  double tail = 0;
  for (const auto& [amount, chance] : law)
    if (amount >= won) tail += chance;
  figures.atLeastWon = std::min(1.0, tail);
}

// The fewest top classes that carry a quarter of what chance pays on
// average while a run is unlikely to see them.
void UnlikelyClasses(const ChancePayInput& input, std::size_t distinct,
                     ChancePayFigures& figures) {
  const std::size_t classes = input.probabilities.size();
  std::vector<double> mean(classes, 0);
  double total = 0;
  for (const std::vector<MinorUnits>& prizes : input.prizes)
    for (std::size_t h = 0; h < classes; ++h) {
      const double part =
          input.probabilities[h] * static_cast<double>(prizes[h]);
      mean[h] += part;
      total += part;
    }
  if (total <= 0) return;
  const auto draws = static_cast<double>(input.prizes.size());
  double atLeast = 0;  // P(>= h) of a pair
  double share = 0;
  for (std::size_t h = classes; h-- > 1;) {
    atLeast += input.probabilities[h];
    // q_h where the class is tested, else the union bound.
    double reach = std::min(1.0, static_cast<double>(distinct) * atLeast);
    for (const RareWinTest& test : input.rareWins)
      if (test.hits == static_cast<int>(h)) reach = test.perDraw;
    const double seen = -std::expm1(draws * std::log1p(-reach));
    if (!(seen <= UnlikelySeen)) break;
    share += mean[h] / total;
    // The fewest classes from the top that carry the share.
    if (share >= UnlikelyShare) {
      figures.unlikelyHits = static_cast<int>(h);
      figures.unlikelyShare = share;
      figures.unlikelySeen = seen;
      return;
    }
  }
}

}  // namespace

ChancePayFigures ChancePays(const ChancePayInput& input, MinorUnits won) {
  ChancePayFigures figures;
  if (input.prizes.empty() || input.combinations.empty()) {
    figures.exact = true;
    figures.atLeastWon = won <= 0 ? 1 : 0;
    return figures;
  }
  const DistinctForecast forecast =
      DistinctCombinations(input.combinations, input.numberRange);
  UnlikelyClasses(input, forecast.combinations.size(), figures);
  AmountLaw law;
  if (forecast.combinations.size() == 1 &&
      ExactLaw(input, forecast.copies.front(), law)) {
    FromExactLaw(law, won, figures);
    return figures;
  }
  const SimulatedPays simulated = SimulatePays(input, forecast);
  const std::vector<MinorUnits>& totals = simulated.totals;
  figures.runs = static_cast<std::int64_t>(totals.size());
  figures.poolDraws = simulated.poolDraws;
  figures.median = PointOf(totals, 0.5);
  figures.low = PointOf(totals, 0.05);
  figures.high = PointOf(totals, 0.95);
  figures.runsAtLeastWon =
      totals.end() - std::lower_bound(totals.begin(), totals.end(), won);
  figures.atLeastWon = static_cast<double>(figures.runsAtLeastWon) /
                       static_cast<double>(figures.runs);
  return figures;
}

}  // namespace prognoz
