// Is forecast A better than forecast B? The difference of their matches
// per compared number and draw, T_A / (NC_A M'_A) - T_B / (NC_B M'_B), over
// the draws both checked, tested against chance: a random draw gives the
// difference sum_j w_j X_j, X_j whether it holds number j and w_j = a_j /
// (NC_A M'_A) - b_j / (NC_B M'_B) with a_j and b_j the combinations of each
// holding j. Scaled by the least common multiple of the two divisors the
// weights are whole numbers, and the sum over the draws has the two-sided
// tail of SignedDrawSum.
#pragma once

#include <cstdint>
#include <span>

#include "files/base/chance/signed_draw_sum.h"

namespace prognoz {

// One side of a pair.
struct PairSide {
  std::span<const std::int64_t> holders;  // N entries: a_j
  std::int64_t numbersCompared = 0;       // NC M', above 0
  std::int64_t matches = 0;               // T over the draws both checked
};

// The most multiply-adds a pair's law of one draw, and its sum over the
// draws, may each take: the report's budget for its total, since the
// saddlepoint is less sure over few draws than a forecast's.
inline constexpr double PairExactWork = ExactTailWork;

struct PairTest {
  double statistic = 0;  // the difference per compared number and draw
  TwoSidedTail tail;     // its two-sided p; 1 when chance fixes it
};

// The test of `a` against `b` over `draws` draws, at least 1, of K =
// `numbersPerDraw` numbers each.
PairTest TestPair(int numbersPerDraw, const PairSide& a, const PairSide& b,
                  std::int64_t draws, double exactWork = PairExactWork);

}  // namespace prognoz
