#include "files/base/chance/subset_sum_cumulants.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>
#include <limits>

namespace prognoz {
namespace {

double LogChoose(double n, double k) {
  return std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1);
}

// One group of draws taken so far: the log of their weights summed, and
// the mean and variance of their centred sums under those weights.
struct Tilted {
  double logWeight = -std::numeric_limits<double>::infinity();
  double mean = 0;
  double variance = 0;
};

// `a` and `b` as one group: the mixture's mean and variance, each part in
// proportion to its weight.
Tilted Merge(const Tilted& a, const Tilted& b) {
  if (std::isinf(a.logWeight)) return b;
  if (std::isinf(b.logWeight)) return a;
  const double top = std::max(a.logWeight, b.logWeight);
  const double wa = std::exp(a.logWeight - top);
  const double wb = std::exp(b.logWeight - top);
  const double total = wa + wb;
  const double shareA = wa / total;
  const double shareB = wb / total;
  const double gap = a.mean - b.mean;
  return {
      top + std::log(total), shareA * a.mean + shareB * b.mean,
      shareA * a.variance + shareB * b.variance + shareA * shareB * gap * gap};
}

}  // namespace

SubsetSumCumulants::SubsetSumCumulants(int numbersPerDraw,
                                       std::span<const std::int64_t> weights)
    : numbersPerDraw_(numbersPerDraw) {
  const auto k = static_cast<std::size_t>(numbersPerDraw);
  const std::size_t n = weights.size();
  assert(numbersPerDraw >= 1 && k < n);
  std::vector<std::int64_t> sorted(weights.begin(), weights.end());
  std::sort(sorted.begin(), sorted.end(), std::greater<>());
  for (std::size_t i = 0; i < k; ++i) {
    greatest_ += sorted[i];
    least_ += sorted[n - 1 - i];
  }
  double average = 0;
  for (const std::int64_t weight : weights)
    average += static_cast<double>(weight);
  average /= static_cast<double>(n);
  double spread = 0;
  for (const std::int64_t weight : weights) {
    centred_.push_back(static_cast<double>(weight) - average);
    spread += centred_.back() * centred_.back();
  }
  const auto kd = static_cast<double>(k);
  const auto nd = static_cast<double>(n);
  logChoose_ = LogChoose(nd, kd);
  mean_ = kd * average - static_cast<double>(least_);
  // Drawn without replacement: K (N - K) / (N - 1) times the weights'
  // variance.
  variance_ = kd * (nd - kd) / (nd - 1) * spread / nd;
  // The greatest sum takes every weight above the K-th greatest and some of
  // those equal to it.
  const std::int64_t edge = sorted[k - 1];
  const auto equal =
      static_cast<double>(std::count(sorted.begin(), sorted.end(), edge));
  const auto taken = static_cast<double>(std::count(
      sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(k), edge));
  greatestChance_ = std::exp(LogChoose(equal, taken) - logChoose_);
}

Cumulants SubsetSumCumulants::At(double theta) const {
  const auto k = static_cast<std::size_t>(numbersPerDraw_);
  // Entry t: the draws of t numbers among those taken so far.
  std::vector<Tilted> taken(k + 1);
  taken[0] = {0, 0, 0};
  for (std::size_t j = 0; j < centred_.size(); ++j) {
    const double c = centred_[j];
    for (std::size_t t = std::min(j + 1, k); t >= 1; --t) {
      const Tilted& fewer = taken[t - 1];
      if (std::isinf(fewer.logWeight)) continue;
      taken[t] = Merge(taken[t], {fewer.logWeight + theta * c, fewer.mean + c,
                                  fewer.variance});
    }
  }
  const Tilted& draw = taken[k];
  return {draw.logWeight - logChoose_, draw.mean, draw.variance};
}

}  // namespace prognoz
