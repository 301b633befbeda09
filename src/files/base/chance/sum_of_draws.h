// The total T over D independent draws, each adding a value of one
// per-draw law (DrawSumLaw): its exact upper tail where the D-fold
// convolution can be afforded, else the Lugannani-Rice saddlepoint on the
// exact per-draw law; and its quantiles. The law takes any lattice law, so
// totals of signed weights serve as well as matches.
#pragma once

#include <cstdint>
#include <optional>

#include "files/base/chance/lattice_law.h"
#include "files/base/chance/saddlepoint.h"

namespace prognoz {

// How a tail was found: the exact tail of the D-fold law (to rounding), or
// the saddlepoint approximation.
enum class TailMethod { Exact, Saddlepoint };

struct TailValue {
  double p = 1;
  TailMethod method = TailMethod::Exact;
};

// A chance, or a bound on it from above.
struct TailBound {
  double p = 0;
  bool bound = false;
};

// The most multiply-adds one exact tail may take (some 0.05 s); past it,
// the saddlepoint.
inline constexpr double ExactTailWork = 1e8;

class SumOfDraws {
 public:
  // `perDraw` must hold some mass; `draws` >= 0.
  SumOfDraws(const LatticeLaw& perDraw, std::int64_t draws,
             double exactWork = ExactTailWork);

  double Mean() const;
  double Variance() const;
  // P(T >= t).
  TailValue UpperTail(std::int64_t t) const;
  // The least t with P(T <= t) >= level, for 0 < level < 1; exact where
  // CentralMethod() is, else from the saddlepoint.
  std::int64_t Quantile(double level) const;
  TailMethod CentralMethod() const;
  // The largest tail P(T >= t) that is at most `alpha`: exact where the
  // exact law resolves it, else `alpha` itself, which bounds it.
  TailBound AttainedTail(double alpha) const;

 private:
  // In reduced units: T = draws * first_ + span_ * X, X on 0..D (W - 1).
  double ReducedUpperTail(std::int64_t x, TailMethod& method) const;
  double ExactTilted(std::int64_t x, double theta) const;
  double Work(double variancePerDraw) const;
  std::int64_t Reduced(std::int64_t t) const;  // the least x giving T >= t
  std::int64_t Total(std::int64_t x) const;    // T of a reduced x

  std::int64_t draws_;
  double exactWork_;
  std::int64_t first_ = 0;  // the per-draw law's least value
  std::int64_t span_ = 1;   // the gcd of its steps
  LatticeLaw reduced_;      // the per-draw law on 0..W-1 in steps of span_
  std::optional<DrawCumulants> cumulants_;  // when W >= 2 and D >= 1
  // The exact law of X about its mean, its far ends cut, where affordable.
  std::optional<LatticeLaw> central_;
};

}  // namespace prognoz
