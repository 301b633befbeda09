#include "files/report/pay_simulation.h"

#include <algorithm>
#include <map>

#include "files/base/chance/random_stream.h"

namespace prognoz {
namespace {

// The seed of every simulation.
constexpr std::uint64_t Seed = 20240601;

// C(n, k) in floating point.
double Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  double value = 1;
  for (int i = 1; i <= k; ++i) value = value * (n - k + i) / i;
  return value;
}

// The class counts of random draws: uniform sets of K of 1..N counted
// against the distinct combinations, each combination's copies added.
class DrawCounter {
 public:
  DrawCounter(const ChancePayInput& input, const DistinctForecast& forecast)
      : input_(input),
        forecast_(forecast),
        numbers_(static_cast<std::size_t>(input.numberRange)),
        hits_(forecast.combinations.size(), 0) {
    for (std::size_t i = 0; i < numbers_.size(); ++i)
      numbers_[i] = static_cast<std::int32_t>(i + 1);
  }

  // A uniformly random draw.
  void Draw(RandomStream& random) {
    const auto k = static_cast<std::size_t>(input_.numbersPerDraw);
    random.Choose(numbers_, k);
    drawn_.assign(numbers_.begin(),
                  numbers_.begin() + static_cast<std::ptrdiff_t>(k));
  }

  // A uniformly random draw with `least` or more hits with some
  // combination, by rejection from the draws near one combination: false
  // when the draw is rejected. weights[i] sums the draws near a
  // combination with least .. least + i of its numbers.
  bool DrawNear(RandomStream& random, int least,
                std::span<const double> weights) {
    const std::vector<std::int32_t>& near =
        forecast_.combinations[random.Below(forecast_.combinations.size())];
    const double u = random.Unit() * weights.back();
    int held = least;
    while (held - least + 1 < static_cast<int>(weights.size()) &&
           u >= weights[static_cast<std::size_t>(held - least)])
      ++held;
    inside_.assign(near.begin(), near.end());
    outside_.clear();
    for (std::int32_t x = 1; x <= input_.numberRange; ++x)
      if (!std::binary_search(near.begin(), near.end(), x))
        outside_.push_back(x);
    const auto out = static_cast<std::size_t>(input_.numbersPerDraw - held);
    random.Choose(inside_, static_cast<std::size_t>(held));
    random.Choose(outside_, out);
    drawn_.assign(inside_.begin(), inside_.begin() + held);
    drawn_.insert(drawn_.end(), outside_.begin(),
                  outside_.begin() + static_cast<std::ptrdiff_t>(out));
    // Accepted with chance 1 / (the combinations it is near).
    return random.Unit() * static_cast<double>(CountDraw(nullptr, least)) < 1;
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
  const DistinctForecast& forecast_;
  std::vector<std::int32_t> numbers_;  // 1..N, shuffled in part by Draw
  std::vector<std::int32_t> drawn_;    // the draw's K numbers
  std::vector<int> hits_;              // of each distinct combination
  std::vector<std::int32_t> inside_;   // scratch of DrawNear
  std::vector<std::int32_t> outside_;
};

class Simulation {
 public:
  Simulation(const ChancePayInput& input, const DistinctForecast& forecast)
      : input_(input),
        forecast_(forecast),
        random_(Seed),
        counter_(input, forecast),
        classes_(input.probabilities.size()) {
    const auto size = static_cast<int>(forecast.combinations.front().size());
    const double perDraw =
        static_cast<double>(forecast.combinations.size()) *
        (1 +
         static_cast<double>(size * input.numbersPerDraw) / input.numberRange);
    poolSize_ = static_cast<std::size_t>(
        std::clamp(PoolWork / perDraw, 2000.0, 100000.0));
    if (input.rareWins.empty()) return;
    least_ = input.rareWins.front().hits;
    nearChance_ = input.rareWins.front().perDraw;
    for (int held = least_; held <= std::min(input.numbersPerDraw, size);
         ++held)
      weights_.push_back(
          (weights_.empty() ? 0 : weights_.back()) +
          Choose(size, held) *
              Choose(input.numberRange - size, input.numbersPerDraw - held));
  }

  SimulatedPays Run() {
    NearPool();
    CommonPool();
    return {Totals(), static_cast<std::int64_t>(poolSize_)};
  }

 private:
  // The draws near the lowest rare class; where too few pass the
  // rejection, the draws are not split. With q only bounded, q is
  // estimated: the union bound times the share of draws accepted.
  void NearPool() {
    if (least_ == 0) return;
    const std::size_t wanted = poolSize_ / 5;
    near_.assign(classes_ * wanted, 0);
    std::int64_t tried = 0;
    std::size_t accepted = 0;
    const std::int64_t most = 50 * static_cast<std::int64_t>(wanted) + 1000;
    while (accepted < wanted && tried < most) {
      ++tried;
      if (!counter_.DrawNear(random_, least_, weights_)) continue;
      counter_.CountDraw(near_.data() + accepted * classes_, least_);
      ++accepted;
    }
    near_.resize(classes_ * accepted);
    if (accepted == 0) {
      least_ = 0;
      nearChance_ = 0;
    } else if (input_.rareWins.front().method == ReachMethod::UnionBound) {
      const double pairChance =
          weights_.back() / Choose(input_.numberRange, input_.numbersPerDraw);
      nearChance_ = static_cast<double>(forecast_.combinations.size()) *
                    pairChance * static_cast<double>(accepted) /
                    static_cast<double>(tried);
    }
  }

  // Uniform draws, those near the lowest rare class passed over.
  void CommonPool() {
    const std::size_t wanted = poolSize_ - near_.size() / classes_;
    common_.assign(classes_ * wanted, 0);
    for (std::size_t i = 0; i < wanted;) {
      counter_.Draw(random_);
      std::int32_t* counts = common_.data() + i * classes_;
      if (counter_.CountDraw(counts, std::max(least_, 1)) > 0 && least_ > 0) {
        std::fill(counts, counts + classes_, 0);
        continue;
      }
      ++i;
    }
  }

  // What the class counts pay in the prizes of checked draw `d`.
  MinorUnits Pays(const std::int32_t* counts, std::size_t d) const {
    MinorUnits sum = 0;
    for (std::size_t h = 0; h < classes_; ++h)
      if (counts[h] != 0)
        sum = PrizePlus(sum, PrizeTimes(input_.prizes[d][h], counts[h]));
    return sum;
  }

  // Where every draw has the same prizes, what each pool draw pays.
  std::vector<MinorUnits> PaysOfPool(const std::vector<std::int32_t>& pool) {
    std::vector<MinorUnits> pays(pool.size() / classes_);
    for (std::size_t i = 0; i < pays.size(); ++i)
      pays[i] = Pays(pool.data() + i * classes_, 0);
    return pays;
  }

  std::vector<MinorUnits> Totals() {
    const bool same = std::all_of(input_.prizes.begin(), input_.prizes.end(),
                                  [&](const std::vector<MinorUnits>& prizes) {
                                    return prizes == input_.prizes.front();
                                  });
    const std::vector<MinorUnits> commonPays =
        same ? PaysOfPool(common_) : std::vector<MinorUnits>();
    const std::vector<MinorUnits> nearPays =
        same ? PaysOfPool(near_) : std::vector<MinorUnits>();
    const std::size_t nearCount = near_.size() / classes_;
    const std::size_t commonCount = common_.size() / classes_;
    const double step = same ? 1 : static_cast<double>(classes_);
    const auto draws = static_cast<double>(input_.prizes.size());
    const auto runs = static_cast<std::size_t>(
        std::clamp(RunWork / (std::max(draws, 1.0) * step), 200.0, 20000.0));
    std::vector<MinorUnits> totals(runs, 0);
    for (MinorUnits& total : totals) {
      for (std::size_t d = 0; d < input_.prizes.size(); ++d) {
        const bool isNear = nearCount > 0 && random_.Unit() < nearChance_;
        const std::size_t pick =
            random_.Below(isNear ? nearCount : commonCount);
        const MinorUnits pays =
            same ? (isNear ? nearPays : commonPays)[pick]
                 : Pays((isNear ? near_ : common_).data() + pick * classes_, d);
        total = PrizePlus(total, pays);
      }
    }
    std::sort(totals.begin(), totals.end());
    return totals;
  }

  const ChancePayInput& input_;
  const DistinctForecast& forecast_;
  RandomStream random_;
  DrawCounter counter_;
  std::size_t classes_;             // 0 .. top
  std::size_t poolSize_ = 0;        // the pool's draws, near and common
  int least_ = 0;                   // the lowest rare class, or 0: not split
  double nearChance_ = 0;           // q of that class
  std::vector<double> weights_;     // of DrawNear
  std::vector<std::int32_t> near_;  // class counts, classes_ a draw
  std::vector<std::int32_t> common_;
};

}  // namespace

DistinctForecast DistinctCombinations(
    std::span<const std::vector<std::int32_t>> given, int numberRange) {
  std::map<std::vector<std::int32_t>, std::int64_t> counted;
  for (std::vector<std::int32_t> combination : given) {
    std::sort(combination.begin(), combination.end());
    ++counted[combination];
  }
  DistinctForecast forecast;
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

SimulatedPays SimulatePays(const ChancePayInput& input,
                           const DistinctForecast& forecast) {
  return Simulation(input, forecast).Run();
}

}  // namespace prognoz
