#include "files/base/chance/reach_chance.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>

namespace prognoz {
namespace {

// A set of numbers of 1..128.
struct NumberSet {
  std::array<std::uint64_t, 2> words{};

  void Add(std::int32_t number) {
    const auto bit = static_cast<unsigned>(number - 1);
    words[bit / 64] |= std::uint64_t{1} << (bit % 64);
  }
  NumberSet With(const NumberSet& other) const {
    return {{words[0] | other.words[0], words[1] | other.words[1]}};
  }
  int Size() const { return std::popcount(words[0]) + std::popcount(words[1]); }
};

constexpr int SetNumbers = 128;

// C(n, k) in floating point.
double Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  double value = 1;
  for (int i = 1; i <= k; ++i) value = value * (n - k + i) / i;
  return value;
}

// Calls `take` with every `size`-subset of `numbers`, each added to
// `base`.
void ForEachSubset(std::span<const std::int32_t> numbers, int size,
                   const NumberSet& base,
                   const std::function<void(const NumberSet&)>& take) {
  if (size == 0) {
    take(base);
    return;
  }
  for (std::size_t i = 0; i + static_cast<std::size_t>(size) <= numbers.size();
       ++i) {
    NumberSet grown = base;
    grown.Add(numbers[i]);
    ForEachSubset(numbers.subspan(i + 1), size - 1, grown, take);
  }
}

// A draw as 64 bits: its set where the numbers end by 64, else its numbers
// in rising order, 7 bits each, for draws of 9 numbers at most.
std::uint64_t DrawKey(const NumberSet& draw, bool packed) {
  if (!packed) return draw.words[0];
  std::uint64_t key = 0;
  for (unsigned w = 0; w < 2; ++w)
    for (std::uint64_t bits = draw.words[w]; bits != 0; bits &= bits - 1)
      key = (key << 7) |
            (64 * w + static_cast<unsigned>(std::countr_zero(bits)) + 1);
  return key;
}

}  // namespace

ReachCounter::ReachCounter(
    int numbersPerDraw, int numberRange,
    std::span<const std::vector<std::int32_t>> combinations)
    : numbersPerDraw_(numbersPerDraw), numberRange_(numberRange) {
  distinct_.assign(combinations.begin(), combinations.end());
  for (std::vector<std::int32_t>& combination : distinct_)
    std::sort(combination.begin(), combination.end());
  std::sort(distinct_.begin(), distinct_.end());
  distinct_.erase(std::unique(distinct_.begin(), distinct_.end()),
                  distinct_.end());
}

bool ReachCounter::WholeCombinations(double& chance) const {
  const int k = numbersPerDraw_;
  // contain[u]: the chance that a draw holds a given set of u numbers.
  std::vector<double> contain(static_cast<std::size_t>(k) + 1, 1);
  for (int u = 1; u <= k; ++u)
    contain[static_cast<std::size_t>(u)] =
        contain[static_cast<std::size_t>(u - 1)] * (k - u + 1) /
        (numberRange_ - u + 1);
  // Combinations of K numbers: no two fit in one draw.
  const std::size_t size = distinct_.front().size();
  if (size == static_cast<std::size_t>(k)) {
    chance = static_cast<double>(distinct_.size()) * contain[size];
    return true;
  }
  // Where any two combinations fit in one draw, every pair's family
  // extends by each later combination: some n^3 / 6 steps at least.
  const auto n = static_cast<double>(distinct_.size());
  if (2 * size <= static_cast<std::size_t>(k) &&
      n * n * n / 6 > static_cast<double>(ReachSteps))
    return false;
  std::vector<NumberSet> sets(distinct_.size());
  for (std::size_t c = 0; c < distinct_.size(); ++c)
    for (const std::int32_t number : distinct_[c]) sets[c].Add(number);

  double sum = 0;
  std::int64_t steps = 0;
  // Adds the terms of every family that extends one of union `held`
  // (of `size` numbers) by combinations from `start` on; the family's
  // term has the sign `sign`.
  std::function<bool(std::size_t, const NumberSet&, double)> visit =
      [&](std::size_t start, const NumberSet& held, double sign) {
        for (std::size_t c = start; c < sets.size(); ++c) {
          if (++steps > ReachSteps) return false;
          const NumberSet grown = held.With(sets[c]);
          const int size = grown.Size();
          if (size > k) continue;
          sum += sign * contain[static_cast<std::size_t>(size)];
          if (!visit(c + 1, grown, -sign)) return false;
        }
        return true;
      };
  if (!visit(0, NumberSet{}, 1)) return false;
  chance = sum;
  return true;
}

bool ReachCounter::CountedDraws(int hits, double pairChance,
                                double& chance) const {
  const int k = numbersPerDraw_;
  const int n = numberRange_;
  const double draws = Choose(n, k);
  const bool packed = n > 64;
  if ((packed && (n > 127 || k > 9)) ||
      static_cast<double>(distinct_.size()) * pairChance * draws >
          ReachDrawsListed)
    return false;
  std::vector<std::uint64_t> reached;
  std::vector<std::int32_t> outside;
  for (const std::vector<std::int32_t>& combination : distinct_) {
    outside.clear();
    for (std::int32_t number = 1; number <= n; ++number)
      if (!std::binary_search(combination.begin(), combination.end(), number))
        outside.push_back(number);
    const int size = static_cast<int>(combination.size());
    for (int held = hits; held <= std::min(k, size); ++held) {
      ForEachSubset(combination, held, NumberSet{}, [&](const NumberSet& in) {
        ForEachSubset(outside, k - held, in, [&](const NumberSet& draw) {
          reached.push_back(DrawKey(draw, packed));
        });
      });
    }
  }
  std::sort(reached.begin(), reached.end());
  const auto count =
      std::unique(reached.begin(), reached.end()) - reached.begin();
  chance = static_cast<double>(count) / draws;
  return true;
}

bool ReachCounter::SurelyAbove(int hits, double pairChance,
                               double enough) const {
  if (numberRange_ > SetNumbers || pairChance <= 0) return false;
  // So many combinations, their draws within reach apart, give q_h above
  // `enough`.
  const double needed = std::floor(enough / pairChance) + 1;
  if (static_cast<double>(distinct_.size()) < needed) return false;
  const int apart = 2 * hits - numbersPerDraw_;
  std::vector<NumberSet> picked;
  for (const std::vector<std::int32_t>& combination : distinct_) {
    NumberSet set;
    for (const std::int32_t number : combination) set.Add(number);
    const bool alone =
        std::all_of(picked.begin(), picked.end(), [&](const NumberSet& other) {
          const NumberSet both{
              {set.words[0] & other.words[0], set.words[1] & other.words[1]}};
          return both.Size() < apart;
        });
    if (!alone) continue;
    picked.push_back(set);
    if (static_cast<double>(picked.size()) >= needed) return true;
  }
  return false;
}

ReachChance ReachCounter::Chance(int hits, double pairChance,
                                 double enough) const {
  if (distinct_.size() <= 1)
    return {distinct_.empty() ? 0 : pairChance, ReachMethod::Exact};
  const int size = static_cast<int>(distinct_.front().size());
  if (hits > std::min(size, numbersPerDraw_)) return {0, ReachMethod::Exact};
  double chance = 0;
  if (numberRange_ <= SetNumbers && hits == size && WholeCombinations(chance))
    return {chance, ReachMethod::Exact};
  if (!SurelyAbove(hits, pairChance, enough) &&
      CountedDraws(hits, pairChance, chance))
    return {chance, ReachMethod::Exact};
  return {std::min(1.0, static_cast<double>(distinct_.size()) * pairChance),
          ReachMethod::UnionBound};
}

}  // namespace prognoz
