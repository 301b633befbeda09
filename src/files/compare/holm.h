// Holm's step-down adjustment of p-values: with m tests, the smallest p is
// multiplied by m, the next by m - 1, and so on, each result never below
// the one before it; a test whose adjusted p is below a level is rejected
// at that level with the chance of any false rejection among all m held
// to it, whatever the tests' dependence.
#pragma once

#include <span>
#include <vector>

namespace prognoz {

// The adjusted p of each of `p`, in the same order, at most 1. Equal p
// keep their order.
std::vector<double> HolmAdjusted(std::span<const double> p);

}  // namespace prognoz
