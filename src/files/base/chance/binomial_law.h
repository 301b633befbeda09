// The binomial law of `trials` independent trials of chance `p` each, in
// log space, so that terms and tails down to 1e-300 keep about eleven
// significant digits.
#pragma once

#include <cstdint>

namespace prognoz {

// P(X = count); 0 outside 0..trials.
double BinomialTerm(std::int64_t trials, double p, std::int64_t count);

// P(X >= atLeast): 1 for atLeast <= 0, 0 above `trials`; a tail below the
// range of double is 0.
double BinomialUpperTail(std::int64_t trials, double p, std::int64_t atLeast);

// The least z with P(X >= z) <= alpha, trials + 1 when no z of 0..trials
// gives so small a tail.
std::int64_t LeastCountWithTailAtMost(std::int64_t trials, double p,
                                      double alpha);

}  // namespace prognoz
