#include "files/base/chance/sum_of_draws.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace prognoz {
namespace {

// A convolution drops the entries below this share of its largest: far
// below anything a tail within the range of double needs.
constexpr double Cut = 1e-25;
// How far each side of its centre, in standard deviations, a near-normal
// law so cut reaches: sqrt(2 ln 10^25).
constexpr double CutReach = 10.73;
// A tail of the central law below this is found tilted instead, so that
// what the cut dropped cannot show in its digits.
constexpr double CentralFloor = 1e-10;

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return q * b < a ? q + 1 : q;
}

}  // namespace

SumOfDraws::SumOfDraws(const LatticeLaw& perDraw, std::int64_t draws,
                       double exactWork)
    : draws_(draws), exactWork_(exactWork) {
  LatticeLaw law = perDraw;
  TrimEnds(law, 0);
  first_ = law.first;
  std::int64_t span = 0;
  for (std::size_t i = 0; i < law.p.size(); ++i)
    if (law.p[i] > 0) span = std::gcd(span, static_cast<std::int64_t>(i));
  span_ = std::max<std::int64_t>(span, 1);
  reduced_.p.assign((law.p.size() - 1) / static_cast<std::size_t>(span_) + 1,
                    0);
  for (std::size_t i = 0; i < reduced_.p.size(); ++i)
    reduced_.p[i] = law.p[i * static_cast<std::size_t>(span_)];
  if (reduced_.p.size() < 2 || draws_ < 1) return;
  cumulants_.emplace(reduced_);
  if (Work(cumulants_->Variance()) <= exactWork_)
    central_ = ConvolutionPower(reduced_, draws_, Cut);
}

double SumOfDraws::Mean() const {
  const double mean = cumulants_ ? cumulants_->Mean() : 0;
  return static_cast<double>(draws_) *
         (static_cast<double>(first_) + static_cast<double>(span_) * mean);
}

double SumOfDraws::Variance() const {
  if (!cumulants_) return 0;
  const auto span = static_cast<double>(span_);
  return static_cast<double>(draws_) * span * span * cumulants_->Variance();
}

std::int64_t SumOfDraws::Reduced(std::int64_t t) const {
  return CeilDiv(t - draws_ * first_, span_);
}

std::int64_t SumOfDraws::Total(std::int64_t x) const {
  return draws_ * first_ + span_ * x;
}

double SumOfDraws::Work(double variancePerDraw) const {
  // The multiply-adds of ConvolutionPower, from the width of each power:
  // the whole support while it is narrow, else the span the cut leaves.
  const auto steps = static_cast<double>(reduced_.p.size() - 1);
  const auto width = [&](std::int64_t copies) {
    const auto n = static_cast<double>(copies);
    return std::min(
        n * steps + 1,
        2 * CutReach * std::sqrt(n * variancePerDraw) + 2 * (steps + 1));
  };
  double work = 0;
  std::int64_t n = draws_;
  std::int64_t power = 1;
  std::int64_t result = 0;
  while (true) {
    if ((n & 1) != 0) {
      if (result > 0) work += width(result) * width(power);
      result += power;
    }
    n >>= 1;
    if (n == 0) break;
    work += width(power) * width(power);
    power *= 2;
  }
  return work;
}

double SumOfDraws::ExactTilted(std::int64_t x, double theta) const {
  // With the per-draw law tilted by exp(theta (value - mean) - K(theta)),
  // P(X >= x) = exp(D K - theta (x - D mean)) times the tilted tail
  // weighted by exp(-theta (u - x)): the tilted D-fold law has its mass
  // near x, so the cut costs nothing there and no entry underflows.
  const DrawCumulants& cumulants = *cumulants_;
  const Cumulants at = cumulants.At(theta);
  const double mean = cumulants.Mean();
  double total = 0;
  for (const double p : reduced_.p) total += p;
  LatticeLaw tilted{0, std::vector<double>(reduced_.p.size(), 0)};
  for (std::size_t i = 0; i < reduced_.p.size(); ++i)
    if (reduced_.p[i] > 0)
      tilted.p[i] = std::exp(std::log(reduced_.p[i] / total) +
                             theta * (static_cast<double>(i) - mean) - at.k);
  const LatticeLaw power = ConvolutionPower(tilted, draws_, Cut);
  double sum = 0;
  const std::int64_t start = std::max(x, power.first);
  double factor = std::exp(-theta * static_cast<double>(start - x));
  const double step = std::exp(-theta);
  for (std::int64_t u = start; u <= power.Last(); ++u) {
    sum += power.p[static_cast<std::size_t>(u - power.first)] * factor;
    factor *= step;
  }
  if (sum <= 0) return 0;
  const auto d = static_cast<double>(draws_);
  const double target = static_cast<double>(x) / d - mean;
  const double rate = theta * target - at.k;
  return std::min(1.0, std::exp(-d * rate + std::log(sum)));
}

double SumOfDraws::ReducedUpperTail(std::int64_t x, TailMethod& method) const {
  method = TailMethod::Exact;
  if (x <= 0) return 1;
  const auto steps = static_cast<std::int64_t>(reduced_.p.size()) - 1;
  const std::int64_t top = draws_ * steps;
  if (x > top) return 0;
  // Every draw at its greatest value.
  if (x == top)
    return std::exp(static_cast<double>(draws_) * std::log(reduced_.p.back()));
  const double mean = cumulants_->Mean();
  const auto d = static_cast<double>(draws_);
  if (central_) {
    double tail = 0;
    for (std::int64_t u = std::max(x, central_->first); u <= central_->Last();
         ++u)
      tail += central_->p[static_cast<std::size_t>(u - central_->first)];
    if (tail >= CentralFloor || static_cast<double>(x) <= d * mean)
      return std::min(1.0, tail);
  }
  const double target = static_cast<double>(x) / d - mean;
  if (target > 0) {
    const double theta = cumulants_->SaddlePoint(target);
    if (Work(cumulants_->At(theta).k2) <= exactWork_)
      return ExactTilted(x, theta);
  }
  method = TailMethod::Saddlepoint;
  return SaddlepointUpperTail(*cumulants_, draws_, x);
}

TailValue SumOfDraws::UpperTail(std::int64_t t) const {
  TailValue value;
  value.p = ReducedUpperTail(Reduced(t), value.method);
  return value;
}

TailMethod SumOfDraws::CentralMethod() const {
  return cumulants_ && !central_ ? TailMethod::Saddlepoint : TailMethod::Exact;
}

std::int64_t SumOfDraws::Quantile(double level) const {
  if (!cumulants_) return Total(0);
  if (central_) {
    double below = 0;
    for (std::size_t i = 0; i < central_->p.size(); ++i) {
      below += central_->p[i];
      if (below >= level)
        return Total(central_->first + static_cast<std::int64_t>(i));
    }
    return Total(central_->Last());
  }
  // The least x with P(X >= x + 1) <= 1 - level, by halving: the tail
  // falls as x rises.
  std::int64_t low = -1;  // P(X >= low + 1) > 1 - level
  std::int64_t high =
      draws_ * (static_cast<std::int64_t>(reduced_.p.size()) - 1);
  TailMethod method = TailMethod::Saddlepoint;
  while (high - low > 1) {
    const std::int64_t middle = low + (high - low) / 2;
    if (ReducedUpperTail(middle + 1, method) <= 1 - level) {
      high = middle;
    } else {
      low = middle;
    }
  }
  return Total(high);
}

TailBound SumOfDraws::AttainedTail(double alpha) const {
  if (alpha >= 1) return {1, false};
  if (!cumulants_) return {0, false};
  if (!central_ || alpha < CentralFloor) return {alpha, true};
  double tail = 0;
  for (std::size_t i = central_->p.size(); i-- > 0;) {
    if (tail + central_->p[i] > alpha) break;
    tail += central_->p[i];
  }
  return {tail, false};
}

}  // namespace prognoz
