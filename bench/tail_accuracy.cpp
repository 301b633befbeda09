// The saddlepoint's relative error against the exact tail of the total, on
// the largest cases whose exact tail can be convolved: for each forecast
// and number of draws, every tail from 6 standard deviations below the
// mean to the last tail above 10^-300, exact (tilted convolution in
// floating point, every term non-negative) beside Lugannani-Rice on the
// same exact per-draw law. The error of a chance P is taken on min(P, 1 -
// P), so that the lower tails, which the 2.5 % point reads, count too.
// Then the same for the two-sided p of a pair of forecasts of different
// sizes, the comparison's: exact beside the saddlepoint on the cumulants of
// one draw found without its law, which the comparison uses where the law
// is too wide.
//
//   build/bench/bench/tail_accuracy [QUICK]
//
// Any argument runs only the smaller cases, for a moment.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <vector>

#include "files/base/chance/draw_sum_law.h"
#include "files/base/chance/random_stream.h"
#include "files/base/chance/signed_draw_sum.h"
#include "files/base/chance/sum_of_draws.h"

namespace prognoz::bench {
namespace {

// The holders of each number of a random forecast.
std::vector<std::int64_t> RandomHolders(int n, int m, int combinations,
                                        std::uint64_t seed) {
  RandomStream random(seed);
  std::vector<std::int64_t> holders(static_cast<std::size_t>(n), 0);
  std::vector<int> numbers(static_cast<std::size_t>(n));
  for (int c = 0; c < combinations; ++c) {
    for (int i = 0; i < n; ++i) numbers[static_cast<std::size_t>(i)] = i;
    for (int i = 0; i < m; ++i) {
      std::swap(numbers[static_cast<std::size_t>(i)],
                numbers[static_cast<std::size_t>(i) +
                        random.Below(static_cast<std::size_t>(n - i))]);
      ++holders[static_cast<std::size_t>(numbers[static_cast<std::size_t>(i)])];
    }
  }
  return holders;
}

struct Case {
  const char* name;
  int k, n, m, combinations;
  std::vector<std::int64_t> draws;
};

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since)
      .count();
}

void Measure(const Case& c) {
  const std::vector<std::int64_t> holders =
      RandomHolders(c.n, c.m, c.combinations, 2024 + c.combinations);
  const LatticeLaw perDraw = DrawSumLaw(c.k, holders);
  for (const std::int64_t draws : c.draws) {
    const SumOfDraws exact(perDraw, draws, 1e12);
    const SumOfDraws saddle(perDraw, draws, 0);
    const double mean = exact.Mean();
    const double sd = std::sqrt(exact.Variance());
    const std::int64_t top = draws * perDraw.Last();
    // Regions by the exact chance: the centre (>= 10^-3), the tail to
    // 10^-40, the far tail to 10^-300.
    double worst[3] = {0, 0, 0};
    int points = 0;
    double exactSeconds = 0;
    double saddleSeconds = 0;
    const double step = std::max(1.0, sd / 2);
    for (double at = mean - 6 * sd; at <= static_cast<double>(top);
         at += step * (at > mean + 8 * sd ? 4 : 1)) {
      const auto t = static_cast<std::int64_t>(std::ceil(at));
      auto started = std::chrono::steady_clock::now();
      const TailValue e = exact.UpperTail(t);
      exactSeconds += Seconds(started);
      if (e.p < 1e-300) break;
      if (e.p >= 1) continue;
      started = std::chrono::steady_clock::now();
      const TailValue s = saddle.UpperTail(t);
      saddleSeconds += Seconds(started);
      const double small = std::min(e.p, 1 - e.p);
      const double error = std::fabs(std::min(s.p, 1 - s.p) - small) / small;
      const int region = small >= 1e-3 ? 0 : small >= 1e-40 ? 1 : 2;
      worst[region] = std::max(worst[region], error);
      ++points;
    }
    std::printf(
        "| %s | %lld | %.0f | %d | %.2e | %.2e | %.2e | %.3f / %.5f s |\n",
        c.name, static_cast<long long>(draws), sd, points, worst[0], worst[1],
        worst[2], exactSeconds, saddleSeconds);
    std::fflush(stdout);
  }
}

// Two forecasts of one lottery, of `combinationsA` and `combinationsB`
// random combinations of `m` numbers each.
struct PairCase {
  const char* name;
  int k, n, m, combinationsA, combinationsB;
  std::vector<std::int64_t> draws;
};

// The comparison's whole weights of a pair: a_j lcm / (NC_A M) - b_j lcm /
// (NC_B M).
std::vector<std::int64_t> PairWeights(const PairCase& c) {
  const std::vector<std::int64_t> a =
      RandomHolders(c.n, c.m, c.combinationsA, 7 + c.combinationsA);
  const std::vector<std::int64_t> b =
      RandomHolders(c.n, c.m, c.combinationsB, 11 + c.combinationsB);
  const std::int64_t nA = std::int64_t{c.combinationsA} * c.m;
  const std::int64_t nB = std::int64_t{c.combinationsB} * c.m;
  std::int64_t common = nA;
  while (common % nB != 0) common += nA;
  std::vector<std::int64_t> weights;
  for (std::size_t j = 0; j < a.size(); ++j)
    weights.push_back(a[j] * (common / nA) - b[j] * (common / nB));
  return weights;
}

void MeasurePair(const PairCase& c) {
  const std::vector<std::int64_t> weights = PairWeights(c);
  const LatticeLaw perDraw = DrawSumLaw(c.k, weights);
  for (const std::int64_t draws : c.draws) {
    const SumOfDraws law(perDraw, draws, 0);
    const double mean = law.Mean();
    const double sd = std::sqrt(law.Variance());
    double worst[3] = {0, 0, 0};
    int points = 0;
    // Sums some draws give: the least, then steps of the weights' span.
    const std::int64_t least = draws * perDraw.first;
    std::int64_t span = 0;
    for (std::size_t i = 0; i < perDraw.p.size(); ++i)
      if (perDraw.p[i] > 0) span = std::gcd(span, static_cast<std::int64_t>(i));
    const double top = static_cast<double>(draws * perDraw.Last());
    for (double at = mean - 8 * sd; at <= top;
         at += sd / 3 * (at > mean + 8 * sd ? 4 : 1)) {
      const std::int64_t s =
          least +
          std::max<std::int64_t>(
              0, static_cast<std::int64_t>((at - static_cast<double>(least)) /
                                           static_cast<double>(span)) *
                     span);
      const TwoSidedTail exact =
          TwoSidedDrawSumTail(c.k, weights, draws, s, 1e12);
      if (exact.p < 1e-300) break;
      if (exact.p >= 1) continue;
      const TwoSidedTail saddle =
          TwoSidedDrawSumTail(c.k, weights, draws, s, 0);
      const double error = std::fabs(saddle.p - exact.p) / exact.p;
      const int region = exact.p >= 1e-3 ? 0 : exact.p >= 1e-40 ? 1 : 2;
      worst[region] = std::max(worst[region], error);
      ++points;
    }
    std::printf("| %s | %lld | %lld | %d | %.2e | %.2e | %.2e |\n", c.name,
                static_cast<long long>(draws),
                static_cast<long long>(perDraw.p.size()), points, worst[0],
                worst[1], worst[2]);
    std::fflush(stdout);
  }
}

}  // namespace
}  // namespace prognoz::bench

int main(int argc, char** /*argv*/) {
  using prognoz::bench::Case;
  const bool quick = argc > 1;
  std::vector<Case> cases = {
      {"3 of 9, 4 combinations", 3, 9, 3, 4, {200, 1000}},
      {"6 of 49, 10 combinations", 6, 49, 6, 10, {100, 1000, 3000}},
      {"20 of 80, 30 of 10 numbers", 20, 80, 10, 30, {166, 1000, 3000}},
      {"20 of 80, 200 of 2 numbers", 20, 80, 2, 200, {300, 3000}},
  };
  if (!quick) {
    cases.push_back(
        {"6 of 49, 3000 combinations", 6, 49, 6, 3000, {10, 50, 200}});
    cases.push_back(
        {"20 of 80, 3000 of 10 numbers", 20, 80, 10, 3000, {10, 50, 100}});
  }
  std::printf(
      "| Forecast | draws | sd of the total | tails | worst error, chance >= "
      "10^-3 | 10^-3 to 10^-40 | 10^-40 to 10^-300 | exact / saddlepoint time "
      "|\n|---|---|---|---|---|---|---|---|\n");
  for (const Case& c : cases) prognoz::bench::Measure(c);

  using prognoz::bench::PairCase;
  std::vector<PairCase> pairs = {
      {"6 of 49, 40 against 11 of 6", 6, 49, 6, 40, 11, {1, 2, 5, 20, 200}},
      {"20 of 80, 30 against 7 of 10", 20, 80, 10, 30, 7, {1, 2, 5, 20}},
  };
  if (!quick) {
    pairs.push_back(
        {"6 of 49, 60 against 59 of 6", 6, 49, 6, 60, 59, {1, 2, 5, 20, 50}});
  }
  std::printf(
      "\n| Pair | draws | sums of one draw | tails | worst error, p >= 10^-3 | "
      "10^-3 to 10^-40 | 10^-40 to 10^-300 |\n|---|---|---|---|---|---|---|\n");
  for (const PairCase& c : pairs) prognoz::bench::MeasurePair(c);
  return 0;
}
