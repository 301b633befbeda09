#include "files/base/chance/saddlepoint.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace prognoz {
namespace {

constexpr double LogRootTwoPi = 0.91893853320467274178;  // log sqrt(2 pi)

double NormalDensity(double z) { return std::exp(-0.5 * z * z - LogRootTwoPi); }

// (1 - Phi(z)) / phi(z) for z >= 8, by its continued fraction
// 1 / (z + 1 / (z + 2 / (z + 3 / (z + ...)))), which is exact to the last
// digit by 60 terms there.
double MillsRatioFar(double z) {
  double t = z;
  for (int n = 60; n >= 1; --n) t = z + n / t;
  return 1 / t;
}

double MillsRatio(double z) {
  return z < 8 ? NormalUpperTail(z) / NormalDensity(z) : MillsRatioFar(z);
}

// Lugannani-Rice from the signed root w and the standardised saddle u:
// 1 - Phi(w) - phi(w) (1/w - 1/u). Far out it is taken as phi(w) times
// (Mills ratio - 1/w + 1/u), so that the tail keeps its digits.
double LugannaniRice(double w, double u) {
  double tail = 0;
  if (w > 1) {
    double bracket = MillsRatio(w) - 1 / w + 1 / u;
    // Only a saddle far past the law's reach gives this; the leading term
    // is the approximation there.
    if (!(bracket > 0)) bracket = 1 / u;
    tail = std::exp(-0.5 * w * w - LogRootTwoPi + std::log(bracket));
  } else {
    tail = NormalUpperTail(w) - NormalDensity(w) * (1 / w - 1 / u);
  }
  return std::clamp(tail, 0.0, 1.0);
}

// The approximation at the per-draw target `centred` (x - 1/2 = D (mean +
// centred)); |w| must not be tiny.
double TailAt(const PerDrawCumulants& cumulants, std::int64_t draws,
              double centred) {
  const auto d = static_cast<double>(draws);
  const double theta = cumulants.SaddlePoint(centred);
  const Cumulants at = cumulants.At(theta);
  const double rate = std::max(0.0, theta * centred - at.k);
  const double w = std::copysign(std::sqrt(2 * d * rate), theta);
  const double u = 2 * std::sinh(theta / 2) * std::sqrt(d * at.k2);
  return LugannaniRice(w, u);
}

}  // namespace

double NormalUpperTail(double z) {
  if (z < 8) return 0.5 * std::erfc(z / std::numbers::sqrt2);
  return NormalDensity(z) * MillsRatioFar(z);
}

DrawCumulants::DrawCumulants(const LatticeLaw& law) {
  double total = 0;
  for (const double p : law.p) total += p;
  for (std::size_t i = 0; i < law.p.size(); ++i) {
    if (law.p[i] <= 0) continue;
    p_.push_back(law.p[i] / total);
    centred_.push_back(static_cast<double>(i));
    mean_ += p_.back() * static_cast<double>(i);
  }
  for (std::size_t i = 0; i < p_.size(); ++i) {
    centred_[i] -= mean_;
    variance_ += p_[i] * centred_[i] * centred_[i];
    reach_ = std::max(reach_, std::fabs(centred_[i]));
    logP_.push_back(std::log(p_[i]));
  }
  assert(p_.size() >= 2);
}

Cumulants DrawCumulants::At(double theta) const {
  const std::size_t n = p_.size();
  double z = 0;      // E[exp(theta c)], or that less 1 near theta = 0
  double first = 0;  // E[c exp(theta c)]
  if (std::fabs(theta) * reach_ < 0.5) {
    // Near 0 through expm1, so that K keeps its digits where it is about
    // theta^2 var / 2.
    for (std::size_t i = 0; i < n; ++i) {
      const double grown = std::expm1(theta * centred_[i]);
      z += p_[i] * grown;
      first += p_[i] * centred_[i] * (1 + grown);
    }
    Cumulants at;
    at.k = std::log1p(z);
    at.k1 = first / (1 + z);
    double second = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const double d = centred_[i] - at.k1;
      second += p_[i] * d * d * (1 + std::expm1(theta * centred_[i]));
    }
    at.k2 = second / (1 + z);
    return at;
  }
  double top = -HUGE_VAL;
  for (std::size_t i = 0; i < n; ++i)
    top = std::max(top, logP_[i] + theta * centred_[i]);
  std::vector<double> weights(n);
  for (std::size_t i = 0; i < n; ++i) {
    weights[i] = std::exp(logP_[i] + theta * centred_[i] - top);
    z += weights[i];
    first += weights[i] * centred_[i];
  }
  Cumulants at;
  at.k = top + std::log(z);
  at.k1 = first / z;
  double second = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double d = centred_[i] - at.k1;
    second += weights[i] * d * d;
  }
  at.k2 = second / z;
  return at;
}

double PerDrawCumulants::SaddlePoint(double centred, double start) const {
  // K' rises with theta: Newton's steps, kept inside a bracket that
  // halves whenever a step would leave it.
  double low = -1;
  for (int i = 0; i < 64 && At(low).k1 > centred; ++i) low *= 2;
  double high = 1;
  for (int i = 0; i < 64 && At(high).k1 < centred; ++i) high *= 2;
  double theta = std::clamp(start, low, high);
  for (int step = 0; step < 200; ++step) {
    const Cumulants at = At(theta);
    const double miss = at.k1 - centred;
    if (miss > 0) {
      high = theta;
    } else {
      low = theta;
    }
    double next = at.k2 > 0 ? theta - miss / at.k2 : 0.5 * (low + high);
    if (!(next > low && next < high)) next = 0.5 * (low + high);
    if (std::fabs(next - theta) <= 1e-15 * std::max(1.0, std::fabs(theta)))
      return next;
    theta = next;
  }
  return theta;
}

double SaddlepointUpperTail(const PerDrawCumulants& cumulants,
                            std::int64_t draws, std::int64_t x) {
  const auto d = static_cast<double>(draws);
  const double centred = (static_cast<double>(x) - 0.5) / d - cumulants.Mean();
  // Lugannani-Rice has a removable singularity at the mean: near it, the
  // line through two points on either side where w is about 0.002.
  const double sd = std::sqrt(cumulants.Variance() / d);
  if (std::fabs(centred) < 1e-3 * sd) {
    const double step = 2e-3 * sd;
    const double below = TailAt(cumulants, draws, -step);
    const double above = TailAt(cumulants, draws, step);
    return below + (above - below) * (centred + step) / (2 * step);
  }
  return TailAt(cumulants, draws, centred);
}

}  // namespace prognoz
