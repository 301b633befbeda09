#include "files/base/chance/signed_draw_sum.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

#include "files/base/chance/draw_sum_law.h"
#include "files/base/chance/subset_sum_cumulants.h"

namespace prognoz {
namespace {

// P(X >= x) for the sum X over the draws of whole weights of 0 and up,
// whose differences have no common factor, on a law `law` when there is
// one; else, and where the sum over the draws costs too much, by the
// saddlepoint.
TailValue UpperTailOf(int numbersPerDraw, std::span<const std::int64_t> weights,
                      const std::optional<LatticeLaw>& law, std::int64_t draws,
                      std::int64_t x, double exactWork) {
  if (law) {
    const SumOfDraws sum(*law, draws, exactWork);
    if (sum.CentralMethod() == TailMethod::Exact) return sum.UpperTail(x);
  }
  const SubsetSumCumulants cumulants(numbersPerDraw, weights);
  const std::int64_t reduced = x - draws * cumulants.Least();
  const std::int64_t top = draws * (cumulants.Greatest() - cumulants.Least());
  if (reduced <= 0) return {1, TailMethod::Exact};
  if (reduced > top) return {0, TailMethod::Exact};
  // Every draw at its greatest sum.
  if (reduced == top)
    return {std::exp(static_cast<double>(draws) *
                     std::log(cumulants.GreatestChance())),
            TailMethod::Exact};
  return {SaddlepointUpperTail(cumulants, draws, reduced),
          TailMethod::Saddlepoint};
}

// The law of `top` - X, for X of `law`.
LatticeLaw Mirrored(const LatticeLaw& law, std::int64_t top) {
  LatticeLaw mirrored{top - law.Last(), law.p};
  std::reverse(mirrored.p.begin(), mirrored.p.end());
  return mirrored;
}

}  // namespace

TwoSidedTail TwoSidedDrawSumTail(int numbersPerDraw,
                                 std::span<const std::int64_t> weights,
                                 std::int64_t draws, std::int64_t observed,
                                 double exactWork) {
  const auto k = static_cast<std::size_t>(numbersPerDraw);
  assert(numbersPerDraw >= 1 && k <= weights.size());
  if (draws < 1 || k == weights.size()) return {};
  // S = span * X + draws * K * least, X the sum of the reduced weights.
  const std::int64_t least = *std::min_element(weights.begin(), weights.end());
  std::int64_t span = 0;
  for (const std::int64_t weight : weights)
    span = std::gcd(span, weight - least);
  if (span == 0) return {};  // every draw gives the same sum
  std::vector<std::int64_t> up;
  std::vector<std::int64_t> down;
  const std::int64_t greatest =
      (*std::max_element(weights.begin(), weights.end()) - least) / span;
  for (const std::int64_t weight : weights) {
    up.push_back((weight - least) / span);
    down.push_back(greatest - up.back());
  }
  const std::int64_t shifted =
      observed - draws * static_cast<std::int64_t>(k) * least;
  assert(shifted % span == 0);
  const std::int64_t x = shifted / span;

  std::optional<LatticeLaw> law;
  if (DrawSumLawWork(numbersPerDraw, up) <= exactWork)
    law = DrawSumLaw(numbersPerDraw, up);
  const TailValue upper =
      UpperTailOf(numbersPerDraw, up, law, draws, x, exactWork);
  // Past the middle the other tail is at least 1 - upper, never the less.
  if (upper.p <= 0.5) return {2 * upper.p, upper.method};
  const std::optional<LatticeLaw> mirrored =
      law ? std::optional<LatticeLaw>(
                Mirrored(*law, static_cast<std::int64_t>(k) * greatest))
          : std::nullopt;
  const TailValue lower = UpperTailOf(
      numbersPerDraw, down, mirrored, draws,
      draws * static_cast<std::int64_t>(k) * greatest - x, exactWork);
  const TailValue& smaller = lower.p < upper.p ? lower : upper;
  return {std::min(1.0, 2 * smaller.p), smaller.method};
}

}  // namespace prognoz
