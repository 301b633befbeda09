#include "files/report/money_chance.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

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
// The seed of every simulation, so that a report is the same each time.
constexpr std::uint64_t Seed = 20240601;

// Sums of prizes, held at MaxAmount rather than wrapped: no forecast's
// prizes pass it (the report refuses them), so a run that does pays more
// than any.
MinorUnits Plus(MinorUnits a, MinorUnits b) {
  return AmountSum(a, b).value_or(MaxAmount);
}
MinorUnits Times(MinorUnits amount, std::int64_t times) {
  return AmountTimes(amount, times).value_or(MaxAmount);
}

// splitmix64: fully defined, so that a seed gives the same runs on every
// machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  // Uniform in 0 .. n - 1.
  std::size_t Below(std::size_t n) {
    return std::min(n - 1,
                    static_cast<std::size_t>(Unit() * static_cast<double>(n)));
  }

 private:
  std::uint64_t state_;
};

// The point of `sorted` (ascending) at `level`: the least value whose
// share of values at or below it reaches the level.
MinorUnits PointOf(const std::vector<MinorUnits>& sorted, double level) {
  const auto n = static_cast<double>(sorted.size());
  const auto index =
      static_cast<std::size_t>(std::max(0.0, std::ceil(level * n) - 1));
  return sorted[std::min(index, sorted.size() - 1)];
}

// The forecast's distinct combinations, how often each is given, and the
// ones holding each number.
struct Forecast {
  std::vector<std::vector<std::int32_t>> combinations;
  std::vector<std::int64_t> copies;
  std::vector<std::vector<std::size_t>> holders;  // entry x-1: of number x
};

Forecast DistinctForecast(std::span<const std::vector<std::int32_t>> given,
                          int numberRange) {
  std::map<std::vector<std::int32_t>, std::int64_t> counted;
  for (std::vector<std::int32_t> combination : given) {
    std::sort(combination.begin(), combination.end());
    ++counted[combination];
  }
  Forecast forecast;
  forecast.holders.resize(static_cast<std::size_t>(numberRange));
  for (const auto& [combination, copies] : counted) {
    for (const std::int32_t number : combination)
      forecast.holders[static_cast<std::size_t>(number - 1)].push_back(
          forecast.combinations.size());
    forecast.combinations.push_back(combination);
    forecast.copies.push_back(copies);
  }
  return forecast;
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
    law[Times(prizes[h], copies)] += probabilities[h];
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
        if (chance * p >= ExactFloor) next[Plus(sum, amount)] += chance * p;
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

// The class counts of random draws: uniform sets of K of 1..N counted
// against the distinct combinations, each combination's copies added.
class DrawCounter {
 public:
  DrawCounter(const ChancePayInput& input, const Forecast& forecast)
      : input_(input),
        forecast_(forecast),
        numbers_(static_cast<std::size_t>(input.numberRange)),
        hits_(forecast.combinations.size(), 0) {
    for (std::size_t i = 0; i < numbers_.size(); ++i)
      numbers_[i] = static_cast<std::int32_t>(i + 1);
  }

  // A uniformly random draw.
  void Draw(Random& random) {
    const auto k = static_cast<std::size_t>(input_.numbersPerDraw);
    for (std::size_t i = 0; i < k; ++i)
      std::swap(numbers_[i], numbers_[i + random.Below(numbers_.size() - i)]);
    drawn_.assign(numbers_.begin(),
                  numbers_.begin() + static_cast<std::ptrdiff_t>(k));
  }

  // A uniformly random draw with `least` or more hits with some
  // combination, by rejection from the draws near one combination
  // (Karp and Luby): false when the draw is rejected.
  bool DrawNear(Random& random, int least, std::span<const double> weights) {
    const std::vector<std::int32_t>& near =
        forecast_.combinations[random.Below(forecast_.combinations.size())];
    // How many of the draw's numbers come from the combination.
    double u = random.Unit() * weights.back();
    int held = least;
    while (held - least + 1 < static_cast<int>(weights.size()) &&
           u >= weights[static_cast<std::size_t>(held - least)])
      ++held;
    inside_.assign(near.begin(), near.end());
    outside_.clear();
    for (std::int32_t x = 1; x <= input_.numberRange; ++x)
      if (!std::binary_search(near.begin(), near.end(), x))
        outside_.push_back(x);
    const auto pick = [&random](std::vector<std::int32_t>& from,
                                std::size_t count) {
      for (std::size_t i = 0; i < count; ++i)
        std::swap(from[i], from[i + random.Below(from.size() - i)]);
    };
    pick(inside_, static_cast<std::size_t>(held));
    pick(outside_, static_cast<std::size_t>(input_.numbersPerDraw - held));
    drawn_.assign(inside_.begin(), inside_.begin() + held);
    drawn_.insert(drawn_.end(), outside_.begin(),
                  outside_.begin() + (input_.numbersPerDraw - held));
    // Accepted with chance 1 / (the combinations it is near).
    const std::int64_t near_count = CountDraw(nullptr, least);
    return random.Unit() * static_cast<double>(near_count) < 1;
  }

  // Adds the last draw's class counts to `counts` (when given) and
  // returns how many distinct combinations had `least` or more hits.
  std::int64_t CountDraw(std::int32_t* counts, int least) {
    for (const std::int32_t number : drawn_)
      for (const std::size_t c :
           forecast_.holders[static_cast<std::size_t>(number - 1)])
        ++hits_[c];
    std::int64_t reaching = 0;
    for (std::size_t c = 0; c < hits_.size(); ++c) {
      if (counts != nullptr)
        counts[hits_[c]] += static_cast<std::int32_t>(forecast_.copies[c]);
      if (hits_[c] >= least) ++reaching;
      hits_[c] = 0;
    }
    return reaching;
  }

 private:
  const ChancePayInput& input_;
  const Forecast& forecast_;
  std::vector<std::int32_t> numbers_;  // 1..N, shuffled in part by Draw
  std::vector<std::int32_t> drawn_;    // the draw's K numbers
  std::vector<int> hits_;              // of each distinct combination
  std::vector<std::int32_t> inside_;   // scratch of DrawNear
  std::vector<std::int32_t> outside_;
};

// C(n, k) in floating point.
double Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  double value = 1;
  for (int i = 1; i <= k; ++i) value = value * (n - k + i) / i;
  return value;
}

// The simulation: pools of draws, common and near the lowest rare class,
// and runs of the checked draws from them.
void Simulate(const ChancePayInput& input, const Forecast& forecast,
              MinorUnits won, ChancePayFigures& figures) {
  Random random(Seed);
  const std::size_t classes = input.probabilities.size();
  const auto draws = static_cast<std::int64_t>(input.prizes.size());
  const auto size = static_cast<int>(forecast.combinations.front().size());
  const double perDraw = static_cast<double>(forecast.combinations.size()) *
                         (1 + static_cast<double>(size * input.numbersPerDraw) /
                                  input.numberRange);
  const auto poolSize = static_cast<std::size_t>(
      std::clamp(PoolWork / perDraw, 2000.0, 100000.0));

  // The lowest rare class splits the draws: those reaching it, at its
  // chance q (where it is only bounded, estimated from the rejections),
  // and the others.
  int least = input.rareWins.empty() ? 0 : input.rareWins.front().hits;
  double nearChance = least > 0 ? input.rareWins.front().perDraw : 0;
  std::vector<double> weights;  // the draws near a combination by its hits
  for (int held = least;
       least > 0 && held <= std::min(input.numbersPerDraw, size); ++held)
    weights.push_back((weights.empty() ? 0 : weights.back()) +
                      Choose(size, held) * Choose(input.numberRange - size,
                                                  input.numbersPerDraw - held));
  const std::size_t nearSize = least > 0 ? poolSize / 5 : 0;

  DrawCounter counter(input, forecast);
  // The near pool first: where too few draws pass the rejection, the
  // draws are not split.
  std::vector<std::int32_t> near(classes * nearSize, 0);
  std::int64_t tried = 0;
  std::size_t accepted = 0;
  const std::int64_t most = 50 * static_cast<std::int64_t>(nearSize) + 1000;
  while (accepted < nearSize && tried < most) {
    ++tried;
    if (!counter.DrawNear(random, least, weights)) continue;
    counter.CountDraw(near.data() + accepted * classes, least);
    ++accepted;
  }
  if (accepted == 0) {
    least = 0;
    nearChance = 0;
  } else if (input.rareWins.front().method == ReachMethod::UnionBound) {
    // q estimated: the union bound times the share of draws accepted.
    const double pairChance =
        weights.back() / Choose(input.numberRange, input.numbersPerDraw);
    nearChance = static_cast<double>(forecast.combinations.size()) *
                 pairChance * static_cast<double>(accepted) /
                 static_cast<double>(tried);
  }
  near.resize(classes * accepted);
  const std::size_t commonSize = poolSize - accepted;
  std::vector<std::int32_t> common(classes * commonSize, 0);
  for (std::size_t i = 0; i < commonSize;) {
    counter.Draw(random);
    std::int32_t* counts = common.data() + i * classes;
    // A draw near a combination belongs to the near pool: counted again.
    if (counter.CountDraw(counts, std::max(least, 1)) > 0 && least > 0) {
      std::fill(counts, counts + classes, 0);
      continue;
    }
    ++i;
  }
  figures.poolDraws = static_cast<std::int64_t>(poolSize);

  // What each pool draw pays in each checked draw's prizes, in one step a
  // draw where every draw has the same prizes.
  const bool same = std::all_of(input.prizes.begin(), input.prizes.end(),
                                [&](const std::vector<MinorUnits>& prizes) {
                                  return prizes == input.prizes.front();
                                });
  const auto pays = [&](const std::int32_t* counts, std::size_t d) {
    MinorUnits sum = 0;
    for (std::size_t h = 0; h < classes; ++h)
      if (counts[h] != 0) sum = Plus(sum, Times(input.prizes[d][h], counts[h]));
    return sum;
  };
  std::vector<MinorUnits> commonPays;
  std::vector<MinorUnits> nearPays;
  if (same) {
    for (std::size_t i = 0; i * classes < common.size(); ++i)
      commonPays.push_back(pays(common.data() + i * classes, 0));
    for (std::size_t i = 0; i * classes < near.size(); ++i)
      nearPays.push_back(pays(near.data() + i * classes, 0));
  }
  const double step = same ? 1 : static_cast<double>(classes);
  const auto runs = static_cast<std::int64_t>(std::clamp(
      RunWork / (static_cast<double>(std::max<std::int64_t>(draws, 1)) * step),
      200.0, 20000.0));
  std::vector<MinorUnits> totals;
  totals.reserve(static_cast<std::size_t>(runs));
  const std::size_t nearCount = near.size() / classes;
  for (std::int64_t run = 0; run < runs; ++run) {
    MinorUnits total = 0;
    for (std::size_t d = 0; d < input.prizes.size(); ++d) {
      const bool isNear = nearCount > 0 && random.Unit() < nearChance;
      const std::size_t pick = random.Below(isNear ? nearCount : commonSize);
      total = Plus(
          total,
          same ? (isNear ? nearPays[pick] : commonPays[pick])
               : pays((isNear ? near : common).data() + pick * classes, d));
    }
    totals.push_back(total);
  }
  std::sort(totals.begin(), totals.end());
  figures.runs = runs;
  figures.median = PointOf(totals, 0.5);
  figures.low = PointOf(totals, 0.05);
  figures.high = PointOf(totals, 0.95);
  figures.runsAtLeastWon =
      totals.end() - std::lower_bound(totals.begin(), totals.end(), won);
  figures.atLeastWon =
      static_cast<double>(figures.runsAtLeastWon) / static_cast<double>(runs);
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
  const Forecast forecast =
      DistinctForecast(input.combinations, input.numberRange);
  UnlikelyClasses(input, forecast.combinations.size(), figures);
  AmountLaw law;
  if (forecast.combinations.size() == 1 &&
      ExactLaw(input, forecast.copies.front(), law)) {
    FromExactLaw(law, won, figures);
    return figures;
  }
  Simulate(input, forecast, won, figures);
  return figures;
}

}  // namespace prognoz
