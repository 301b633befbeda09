/*
 * Builds the draw history and three forecasts from fixed seeds, so every run writes the same text.
 * A seeded generator picks distinct numbers, the draws and combinations are collected in memory,
 * and the text helpers format them for the scratch folder. The copied forecast takes its
 * combinations from the very draws written to the history, so the two always agree.
 */
#include "support/compare_case.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "support/history_text.h"

namespace prognoz::tests {
namespace {

// A seeded source of the draws and combinations below.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  // `count` distinct numbers of first..last, ascending.
  std::vector<int> Distinct(int count, int first, int last) {
    std::vector<int> pool(static_cast<std::size_t>(last - first + 1));
    std::iota(pool.begin(), pool.end(), first);
    const auto size = static_cast<std::uint64_t>(pool.size());
    // Shuffles only the first `count` places: each step swaps in one of the numbers not yet taken,
    // so none repeats. `count` must not exceed the pool's size, as size - i is the divisor.
    for (std::uint64_t i = 0; i < static_cast<std::uint64_t>(count); ++i)
      std::swap(pool[i], pool[i + Next() % (size - i)]);
    pool.resize(static_cast<std::size_t>(count));
    std::sort(pool.begin(), pool.end());
    return pool;
  }

 private:
  std::uint64_t Next() {
    // Unsigned arithmetic wraps by definition and no library distribution is used, so a seed gives
    // the same numbers with every standard library.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  std::uint64_t state_;
};

// 300 draws of 6 of 49, numbered 1001 to 1300, in which 1..8 come up more
// often than chance gives: two of them in every draw.
std::vector<Draw> LeaningDraws() {
  Random random(2024);
  std::vector<Draw> draws;
  for (int d = 0; d < 300; ++d) {
    std::vector<int> numbers = random.Distinct(2, 1, 8);
    const std::vector<int> rest = random.Distinct(4, 9, 49);
    numbers.insert(numbers.end(), rest.begin(), rest.end());
    std::sort(numbers.begin(), numbers.end());
    draws.push_back({1001 + d, numbers});
  }
  return draws;
}

std::vector<std::vector<int>> RandomCombinations(Random& random, int count,
                                                 int size, int first,
                                                 int last) {
  std::vector<std::vector<int>> combinations(static_cast<std::size_t>(count));
  for (std::vector<int>& combination : combinations)
    combination = random.Distinct(size, first, last);
  return combinations;
}

}  // namespace

void WriteFourForecasts(const ScratchFolder& folder) {
  const std::vector<Draw> draws = LeaningDraws();
  folder.Write("Tyraji.txt", HistoryText(49, draws));
  // One generator serves edge.txt and then random.txt, so changing the first call's count or size
  // changes the second file too.
  Random random(7);
  folder.Write("edge.txt",
               ForecastText(RandomCombinations(random, 20, 6, 1, 8)));
  std::vector<std::vector<int>> copied;
  for (std::size_t d = 5; d < draws.size(); d += 10)
    copied.push_back(draws[d].numbers);
  folder.Write("copied.txt", ForecastText(copied));
  folder.Write("random.txt",
               ForecastText(RandomCombinations(random, 40, 6, 1, 49)));
}

}  // namespace prognoz::tests
