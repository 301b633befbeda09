// The exact law of what one random draw adds up to: a draw is a uniformly
// random set of K of the numbers 1..N, and number j weighs w_j, so the draw
// gives S = the sum of the weights of its numbers. With w_j the number of
// combinations holding j, S is the draw's total matches; with signed
// weights it is a difference of two forecasts' matches.
#pragma once

#include <cstdint>
#include <span>

#include "files/base/chance/lattice_law.h"

namespace prognoz {

// The law of S for K = `numbersPerDraw` and N = weights.size(), which needs
// 1 <= K <= N. A programme over the numbers, numbers of equal weight taken
// together: the state is how many numbers are taken and their sum, its
// value the number of ways, in floating point (every term non-negative,
// so each probability keeps its relative precision). The law spans exactly
// the sums some draw gives, from the least to the greatest.
LatticeLaw DrawSumLaw(int numbersPerDraw,
                      std::span<const std::int64_t> weights);

// About the multiply-adds DrawSumLaw takes for these weights, and at least
// the entries it holds: what a caller weighs before asking for a law whose
// sums may spread wide.
double DrawSumLawWork(int numbersPerDraw,
                      std::span<const std::int64_t> weights);

}  // namespace prognoz
