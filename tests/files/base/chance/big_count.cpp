/*
 * Counts outcomes exactly in unsigned integers of unlimited size and turns them into tail
 * probabilities as doubles. ConvolvedWays builds the distribution of a sum over several draws, and
 * TailsOfWays adds it up from the top and divides by the total. Numbers are 32-bit limbs, lowest
 * first, with no zero limb on top, so zero is an empty vector.
 */
#include "files/base/chance/big_count.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace prognoz::tests {

BigCount::BigCount(std::uint32_t value) {
  if (value != 0) limbs_.push_back(value);
}

BigCount& BigCount::operator+=(const BigCount& other) {
  if (limbs_.size() < other.limbs_.size()) limbs_.resize(other.limbs_.size());
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    carry += limbs_[i];
    if (i < other.limbs_.size()) carry += other.limbs_[i];
    limbs_[i] = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  return *this;
}

void BigCount::AddTimesTo(BigCount& sum, std::uint32_t factor) const {
  if (factor == 0 || limbs_.empty()) return;
  if (sum.limbs_.size() < limbs_.size() + 1)
    sum.limbs_.resize(limbs_.size() + 1);
  // The carry cannot overflow: a limb, a full 32-bit product and the previous carry add up to at
  // most 2^64 - 1.
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < sum.limbs_.size(); ++i) {
    carry += sum.limbs_[i];
    if (i < limbs_.size())
      carry += static_cast<std::uint64_t>(limbs_[i]) * factor;
    sum.limbs_[i] = static_cast<std::uint32_t>(carry);
    carry >>= 32;
    if (carry == 0 && i >= limbs_.size()) break;
  }
  if (carry != 0) sum.limbs_.push_back(static_cast<std::uint32_t>(carry));
  while (!sum.limbs_.empty() && sum.limbs_.back() == 0) sum.limbs_.pop_back();
}

namespace {

// The top 64 bits of `limbs` as a double and the power of two they stand
// at.
std::pair<double, int> Leading(const std::vector<std::uint32_t>& limbs) {
  if (limbs.empty()) return {0, 0};
  std::uint64_t top = limbs.back();
  int shift = 32 * (static_cast<int>(limbs.size()) - 1);
  if (limbs.size() >= 2) {
    top = (top << 32) | limbs[limbs.size() - 2];
    shift -= 32;
  }
  if (limbs.size() >= 3) {
    // A nonzero top limb keeps `spare` below 32, so the third limb alone fills the gap; with
    // `spare` 0 its shift by 32 would be undefined.
    const int spare = std::countl_zero(top);
    top = (top << spare) |
          (spare == 0 ? 0 : limbs[limbs.size() - 3] >> (32 - spare));
    shift -= spare;
  }
  return {static_cast<double>(top), shift};
}

}  // namespace

double BigCount::Ratio(const BigCount& a, const BigCount& b) {
  const auto [top, shift] = Leading(a.limbs_);
  const auto [bottom, bottomShift] = Leading(b.limbs_);
  if (top == 0) return 0;
  // Only the difference of the exponents is applied, so counts beyond the range of a double still
  // give a finite ratio.
  return std::ldexp(top / bottom, shift - bottomShift);
}

// Entry s counts the ways to reach the sum s: ways {1, 2} over 2 draws give {1, 4, 4}; no draws
// give {1}.
std::vector<BigCount> ConvolvedWays(const std::vector<std::uint32_t>& ways,
                                    int draws) {
  std::vector<BigCount> total{BigCount(1)};
  for (int d = 0; d < draws; ++d) {
    std::vector<BigCount> next(total.size() + ways.size() - 1);
    for (std::size_t s = 0; s < total.size(); ++s)
      for (std::size_t v = 0; v < ways.size(); ++v)
        total[s].AddTimesTo(next[s + v], ways[v]);
    total = std::move(next);
  }
  return total;
}

std::vector<double> TailsOfWays(const std::vector<BigCount>& ways) {
  // The extra last tail stays zero and starts the sums: {1, 4, 4} has tails {9, 8, 4, 0}, hence 1,
  // 8/9, 4/9, 0.
  std::vector<BigCount> tails(ways.size() + 1);
  for (std::size_t s = ways.size(); s-- > 0;) {
    tails[s] = tails[s + 1];
    tails[s] += ways[s];
  }
  std::vector<double> ratios;
  ratios.reserve(tails.size());
  for (const BigCount& tail : tails)
    ratios.push_back(BigCount::Ratio(tail, tails.front()));
  return ratios;
}

}  // namespace prognoz::tests
