// The cumulant generating function of a law on 0..W-1 and the
// Lugannani-Rice saddlepoint approximation to the upper tail of the sum of
// D independent copies, with the second continuity correction for a
// lattice law. Its relative error shrinks with D and stays about the same
// far out in the tail, where the normal law's tail is wrong by orders of
// magnitude.
#pragma once

#include <cstdint>
#include <vector>

#include "files/base/chance/lattice_law.h"

namespace prognoz {

// K(theta) = log E[exp(theta (X - mean))] of one copy X and its first two
// derivatives.
struct Cumulants {
  double k = 0;   // K(theta)
  double k1 = 0;  // K'(theta): the tilted law's mean, less the mean
  double k2 = 0;  // K''(theta): the tilted law's variance
};

// The cumulants of one draw's value on the lattice 0..W-1, W >= 2, with
// some mass at both ends, however they are found.
class PerDrawCumulants {
 public:
  PerDrawCumulants() = default;
  PerDrawCumulants(const PerDrawCumulants&) = default;
  PerDrawCumulants& operator=(const PerDrawCumulants&) = default;
  virtual ~PerDrawCumulants() = default;

  virtual Cumulants At(double theta) const = 0;
  virtual double Mean() const = 0;
  virtual double Variance() const = 0;
  // The theta with K'(theta) = `centred`, which lies strictly between the
  // least and the greatest value less the mean; `start` is a first guess.
  double SaddlePoint(double centred, double start = 0) const;
};

// The cumulants read off the law itself.
class DrawCumulants final : public PerDrawCumulants {
 public:
  // `law` on 0..W-1 (its `first` is not read), with W >= 2 and some mass
  // at both ends.
  explicit DrawCumulants(const LatticeLaw& law);

  Cumulants At(double theta) const override;
  double Mean() const override { return mean_; }
  double Variance() const override { return variance_; }

 private:
  std::vector<double> p_;        // the law's non-zero entries, normalised
  std::vector<double> centred_;  // their values less the mean
  std::vector<double> logP_;     // log of each entry
  double mean_ = 0;
  double variance_ = 0;
  double reach_ = 0;  // the largest |value - mean|
};

// P(X1 + ... + XD >= x) for an integer x with 1 <= x <= D (W - 1), by
// Lugannani-Rice at x - 1/2.
double SaddlepointUpperTail(const PerDrawCumulants& cumulants,
                            std::int64_t draws, std::int64_t x);

// The upper tail of the standard normal law, 1 - Phi(z), for any z; it
// keeps its relative precision far out (to about z = 38, where it leaves
// the range of double).
double NormalUpperTail(double z);

}  // namespace prognoz
