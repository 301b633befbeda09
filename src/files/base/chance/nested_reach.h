// Nested rare classes over D independent draws: class i is reached in a
// draw with chance q_i, and a draw that reaches class i + 1 reaches class i
// too (q_1 >= q_2 >= ...), as a draw with 6 hits has 5 or more. Z_i counts
// the draws that reach class i.
#pragma once

#include <cstdint>
#include <span>

namespace prognoz {

// P(Z_i >= thresholds[i] for some i), exactly: Z_1 is binomial (D, q_1)
// and, given Z_i, Z_{i+1} is binomial (Z_i, q_{i+1} / q_i), so the chance
// is a sum of non-negative terms over a chain of small binomial laws. A
// threshold above D never counts.
double NestedReachTail(std::int64_t draws, std::span<const double> chances,
                       std::span<const std::int64_t> thresholds);

}  // namespace prognoz
