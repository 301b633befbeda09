// A probability law on consecutive integers, and the convolution of two
// such laws by direct summation: every term is non-negative, so each entry
// keeps its relative precision however small it is (an FFT would not).
#pragma once

#include <cstdint>
#include <vector>

namespace prognoz {

// P(X = first + i) = p[i]. The entries are non-negative; they sum to 1 up
// to rounding and to what a cut dropped.
struct LatticeLaw {
  std::int64_t first = 0;
  std::vector<double> p;

  std::int64_t Last() const {
    return first + static_cast<std::int64_t>(p.size()) - 1;
  }
  double Mean() const;
  double Variance() const;
};

// The law of X + Y for independent X and Y. Entries below `cut` times the
// largest entry are dropped from both ends of the result; 0 keeps all.
LatticeLaw Convolve(const LatticeLaw& x, const LatticeLaw& y, double cut = 0);

// Drops the entries below `cut` times the largest from both ends, and the
// zeros there.
void TrimEnds(LatticeLaw& law, double cut);

// The law of X1 + ... + Xn for n independent copies of X, by powers of two
// with the cut applied after each convolution. n >= 1.
LatticeLaw ConvolutionPower(const LatticeLaw& x, std::int64_t n, double cut);

}  // namespace prognoz
