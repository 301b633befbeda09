// Counts of ways too large for 64 bits, exactly: enough arithmetic for the
// chance tests to convolve laws in integers and compare their tails.
#pragma once

#include <cstdint>
#include <vector>

namespace prognoz::tests {

class BigCount {
 public:
  BigCount() = default;
  explicit BigCount(std::uint32_t value);

  BigCount& operator+=(const BigCount& other);
  // This times a small factor, added to `sum`.
  void AddTimesTo(BigCount& sum, std::uint32_t factor) const;
  // a / b as a double, for any sizes (0 when it is below the range).
  static double Ratio(const BigCount& a, const BigCount& b);

 private:
  std::vector<std::uint32_t> limbs_;  // least significant first
};

// The ways of D draws to give each total, from the ways of one draw to give
// each value 0, 1, ...: the D-fold convolution in integers.
std::vector<BigCount> ConvolvedWays(const std::vector<std::uint32_t>& ways,
                                    int draws);

// P(T >= t) of those ways for every t from 0 to their end, and 0 past it:
// each tail over the total.
std::vector<double> TailsOfWays(const std::vector<BigCount>& ways);

}  // namespace prognoz::tests
