// The sum S over D independent random draws of the weights of their
// numbers, for whole weights of either sign, such as the difference of two
// forecasts' matches: its two-sided tail. The law of one draw comes from
// the same programme as a forecast's total (DrawSumLaw) and the sum over
// the draws is exact where both can be afforded; else the saddlepoint
// (Lugannani-Rice) on the exact cumulants of one draw, which need no law
// however widely the sums spread.
#pragma once

#include <cstdint>
#include <span>

#include "files/base/chance/sum_of_draws.h"

namespace prognoz {

// A two-sided p and how the tail behind it was found.
struct TwoSidedTail {
  double p = 1;
  TailMethod method = TailMethod::Exact;
};

// min(1, 2 min(P(S >= observed), P(S <= observed))) for the S of K =
// `numbersPerDraw` of N = weights.size() numbers, 1 <= K <= N, over `draws`
// draws; `observed` must be a sum some draws give. A law, or a convolution
// over the draws, of more than `exactWork` multiply-adds is left to the
// saddlepoint. An S that chance fixes gives 1.
TwoSidedTail TwoSidedDrawSumTail(int numbersPerDraw,
                                 std::span<const std::int64_t> weights,
                                 std::int64_t draws, std::int64_t observed,
                                 double exactWork);

}  // namespace prognoz
