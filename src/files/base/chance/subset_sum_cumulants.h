// The cumulants of what one random draw adds up to, found without its law:
// a draw is a uniformly random set of K of the N numbers, number j weighs
// u_j, and E[exp(theta S)] is the elementary symmetric sum of order K of
// the exp(theta u_j) over C(N, K). A programme over the numbers, in log
// space, gives it with the tilted mean and variance in N K steps, however
// wide the sums spread: the saddlepoint's way where the law itself is too
// wide to hold.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "files/base/chance/saddlepoint.h"

namespace prognoz {

class SubsetSumCumulants final : public PerDrawCumulants {
 public:
  // K = `numbersPerDraw` of N = weights.size(), 1 <= K < N; the weights
  // are whole numbers of 0 and up, some two of them different. The value is
  // taken from the least sum a draw gives, so that it lies on 0..W-1 as the
  // saddlepoint reads it.
  SubsetSumCumulants(int numbersPerDraw, std::span<const std::int64_t> weights);

  Cumulants At(double theta) const override;
  double Mean() const override { return mean_; }
  double Variance() const override { return variance_; }

  // The least and the greatest sum of one draw.
  std::int64_t Least() const { return least_; }
  std::int64_t Greatest() const { return greatest_; }
  // The chance that a draw gives the greatest sum.
  double GreatestChance() const { return greatestChance_; }

 private:
  int numbersPerDraw_;
  std::vector<double> centred_;  // each weight less their average
  double logChoose_ = 0;         // log C(N, K)
  double mean_ = 0;              // of the sum, less the least
  double variance_ = 0;
  std::int64_t least_ = 0;
  std::int64_t greatest_ = 0;
  double greatestChance_ = 0;
};

}  // namespace prognoz
