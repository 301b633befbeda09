// Random numbers that are the same on every machine for a seed
// (splitmix64), so that a simulation of chance, and a benchmark of one,
// gives the same runs wherever it is repeated.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace prognoz {

class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed) : state_(seed) {}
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
  // The first `count` of `from` made a uniformly random choice of it.
  void Choose(std::vector<std::int32_t>& from, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
      std::swap(from[i], from[i + Below(from.size() - i)]);
  }

 private:
  std::uint64_t state_;
};

}  // namespace prognoz
