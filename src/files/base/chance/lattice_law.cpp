/*
 * Holds a law as a first value and a dense run of probabilities, and adds independent variables by
 * convolving these runs. Convolve trims each result through TrimEnds, and ConvolutionPower repeats
 * Convolve by squaring, so the cut also bounds how far the intermediate laws spread. Trimmed mass
 * is not put back: the entries are never rescaled.
 */
#include "files/base/chance/lattice_law.h"

#include <algorithm>
#include <cassert>

namespace prognoz {

double LatticeLaw::Mean() const {
  double mean = 0;
  for (std::size_t i = 0; i < p.size(); ++i)
    mean += p[i] * static_cast<double>(i);
  return static_cast<double>(first) + mean;
}

double LatticeLaw::Variance() const {
  // About the mean of the offsets, so that a far `first` costs no digits.
  const double centre = Mean() - static_cast<double>(first);
  double variance = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const double d = static_cast<double>(i) - centre;
    variance += p[i] * d * d;
  }
  return variance;
}

void TrimEnds(LatticeLaw& law, double cut) {
  std::vector<double>& p = law.p;
  if (p.empty()) return;
  const double floor = *std::max_element(p.begin(), p.end()) * cut;
  // The test for zero is needed because with a cut of 0 the floor is 0 and no entry lies below it.
  // Only the ends go; a small entry between larger ones stays. With cut 0.01, {0.001, 0.4, 0.599,
  // 0} keeps the middle two and `first` rises by 1.
  std::size_t begin = 0;
  while (begin < p.size() && (p[begin] == 0 || p[begin] < floor)) ++begin;
  std::size_t end = p.size();
  while (end > begin && (p[end - 1] == 0 || p[end - 1] < floor)) --end;
  if (end - begin == p.size()) return;
  law.first += static_cast<std::int64_t>(begin);
  // The back goes first, while `end` still indexes the untouched vector.
  p.erase(p.begin() + static_cast<std::ptrdiff_t>(end), p.end());
  p.erase(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(begin));
}

LatticeLaw Convolve(const LatticeLaw& x, const LatticeLaw& y, double cut) {
  LatticeLaw sum;
  // An empty law gives an empty sum.
  if (x.p.empty() || y.p.empty()) return sum;
  sum.first = x.first + y.first;
  sum.p.assign(x.p.size() + y.p.size() - 1, 0);
  // The shorter law outside, so that the inner loop is long and simple.
  const LatticeLaw& outer = x.p.size() <= y.p.size() ? x : y;
  const LatticeLaw& inner = x.p.size() <= y.p.size() ? y : x;
  const double* in = inner.p.data();
  const std::size_t n = inner.p.size();
  for (std::size_t i = 0; i < outer.p.size(); ++i) {
    const double a = outer.p[i];
    if (a == 0) continue;
    double* out = sum.p.data() + i;
    for (std::size_t j = 0; j < n; ++j) out[j] += a * in[j];
  }
  TrimEnds(sum, cut);
  return sum;
}

LatticeLaw ConvolutionPower(const LatticeLaw& x, std::int64_t n, double cut) {
  assert(n >= 1);
  LatticeLaw power = x;
  TrimEnds(power, cut);
  LatticeLaw result;
  // Convolving with the still empty `result` would give an empty law, so the first set bit copies
  // `power` instead.
  bool started = false;
  while (true) {
    // `power` holds the law of 1, 2, 4, ... copies. For n = 5, binary 101, the result is X, then X
    // convolved with the law of 4 copies.
    if ((n & 1) != 0) {
      result = started ? Convolve(result, power, cut) : power;
      started = true;
    }
    n >>= 1;
    // Leaves before a squaring that no remaining bit would use.
    if (n == 0) break;
    power = Convolve(power, power, cut);
  }
  return result;
}

}  // namespace prognoz
