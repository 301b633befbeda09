// The real level of the report's verdict under chance: for each shape of
// lottery and forecast, a random forecast (from a fixed seed) against many
// histories of random draws, each judged by the report's own verdict
// (CombineTests over the exact law of the total and the rare classes'
// chances); the share of histories called "better at the 5 % level" is
// the verdict's real level, beside that of the verdict before it
// (Bonferroni over the normal law's p and the union bound). A sample of
// the histories is also built into whole report figures, and their verdict
// must be the same.
//
//   build/bench/bench/verdict_level [SCALE [SHAPE]]
//
// SCALE (default 1) multiplies the histories of every shape; SHAPE, when
// given, keeps only the shapes whose name holds it.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "files/base/chance/binomial_law.h"
#include "files/base/chance/chance_model.h"
#include "files/base/chance/draw_sum_law.h"
#include "files/base/chance/random_stream.h"
#include "files/report/figures.h"

namespace prognoz::bench {
namespace {

struct Shape {
  const char* name;
  int k, n, m;
  int combinations;
  int draws;
  int histories;
  int crossChecked;  // histories also built into whole figures
};

// `size` distinct numbers of 1..n at random, as a row holds them.
std::vector<std::int32_t> RandomSet(RandomStream& random, int n, int size,
                                    std::vector<std::int32_t>& scratch) {
  scratch.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) scratch[static_cast<std::size_t>(i)] = i + 1;
  for (int i = 0; i < size; ++i)
    std::swap(scratch[static_cast<std::size_t>(i)],
              scratch[static_cast<std::size_t>(i) +
                      random.Below(static_cast<std::size_t>(n - i))]);
  return {scratch.begin(), scratch.begin() + size};
}

struct Level {
  std::int64_t better = 0;      // the report's verdict
  std::int64_t bonferroni = 0;  // the verdict before it
  std::int64_t disagree = 0;    // cross-checks that differ
  std::int64_t crossChecked = 0;
};

void Measure(const Shape& shape, double scale) {
  RandomStream random(0x5eed0000u + static_cast<std::uint64_t>(
                                        shape.k * 1000 + shape.combinations));
  std::vector<std::int32_t> scratch;
  std::vector<std::vector<std::int32_t>> forecast;
  for (int c = 0; c < shape.combinations; ++c)
    forecast.push_back(RandomSet(random, shape.n, shape.m, scratch));

  // The chance model of the forecast, as the report builds it.
  const ChanceShape chance{shape.k, shape.n, shape.m, shape.combinations,
                           shape.draws};
  std::vector<std::int64_t> holders(static_cast<std::size_t>(shape.n));
  std::vector<std::vector<std::size_t>> holding(
      static_cast<std::size_t>(shape.n));
  for (std::size_t c = 0; c < forecast.size(); ++c)
    for (const std::int32_t x : forecast[c]) {
      ++holders[static_cast<std::size_t>(x - 1)];
      holding[static_cast<std::size_t>(x - 1)].push_back(c);
    }
  const SumOfDraws total(DrawSumLaw(shape.k, holders), shape.draws);
  const MatchMoments moments = TotalMatchMoments(chance, holders);
  const std::vector<double> atLeast =
      AtLeastProbabilities(HitClassProbabilities(chance));
  const int top = static_cast<int>(atLeast.size()) - 1;
  const ReachCounter reach(shape.k, shape.n, forecast);
  const std::vector<std::int64_t> none(atLeast.size(), 0);
  std::vector<RareWinTest> rare = TestRareWins(chance, atLeast, none, reach);
  // The classes the verdict before tested: NC P(>= h) <= 0.01.
  std::vector<int> oldClasses;
  for (int h = 1; h <= top; ++h)
    if (atLeast[static_cast<std::size_t>(h)] > 0 &&
        shape.combinations * atLeast[static_cast<std::size_t>(h)] <=
            RareClassBound)
      oldClasses.push_back(h);

  std::unordered_map<std::int64_t, TailValue> tails;
  const auto tailOf = [&](std::int64_t t) {
    const auto found = tails.find(t);
    if (found != tails.end()) return found->second;
    return tails[t] = total.UpperTail(t);
  };

  const auto histories = static_cast<std::int64_t>(
      std::max(1.0, std::round(shape.histories * scale)));
  Level level;
  std::vector<int> hits(forecast.size(), 0);
  std::vector<std::size_t> touched;
  std::vector<std::vector<std::int32_t>> drawn;
  for (std::int64_t history = 0; history < histories; ++history) {
    std::int64_t matches = 0;
    std::vector<std::int64_t> reaching(atLeast.size(), 0);
    const bool cross = history < shape.crossChecked;
    drawn.clear();
    for (int d = 0; d < shape.draws; ++d) {
      std::vector<std::int32_t> draw =
          RandomSet(random, shape.n, shape.k, scratch);
      int most = 0;
      for (const std::int32_t x : draw) {
        matches += holders[static_cast<std::size_t>(x - 1)];
        for (const std::size_t c : holding[static_cast<std::size_t>(x - 1)]) {
          if (hits[c]++ == 0) touched.push_back(c);
          most = std::max(most, hits[c]);
        }
      }
      for (const std::size_t c : touched) hits[c] = 0;
      touched.clear();
      for (int h = 1; h <= most; ++h) ++reaching[static_cast<std::size_t>(h)];
      if (cross) drawn.push_back(std::move(draw));
    }

    MatchTest test;
    test.expected = moments.expected;
    test.sd = std::sqrt(moments.variance);
    test.z = (static_cast<double>(matches) - test.expected) / test.sd;
    const TailValue tail = tailOf(matches);
    test.p = tail.p;
    test.method = tail.method;
    for (RareWinTest& r : rare) {
      r.draws = reaching[static_cast<std::size_t>(r.hits)];
      r.p = BinomialUpperTail(shape.draws, r.perDraw, r.draws);
    }
    const CombinedVerdict verdict =
        CombineTests(test, total, rare, shape.draws);
    if (verdict.Better()) ++level.better;

    double least = 0.5 * std::erfc(test.z / std::sqrt(2.0));
    for (const int h : oldClasses)
      least = std::min(
          least, BinomialUpperTail(
                     shape.draws,
                     shape.combinations * atLeast[static_cast<std::size_t>(h)],
                     reaching[static_cast<std::size_t>(h)]));
    if (std::min(1.0, static_cast<double>(oldClasses.size() + 1) * least) <
        VerdictLevel)
      ++level.bonferroni;

    if (cross) {
      // The same history through the report's whole figures.
      ReportInput input;
      input.numbersPerDraw = shape.k;
      input.numberRange = shape.n;
      input.numbersPerCombination = shape.m;
      for (std::size_t d = 0; d < drawn.size(); ++d)
        input.draws.push_back({static_cast<int>(d) + 1,
                               static_cast<std::int32_t>(d) + 1, drawn[d]});
      for (std::size_t c = 0; c < forecast.size(); ++c)
        input.combinations.push_back({static_cast<int>(c) + 1, forecast[c]});
      std::vector<std::int32_t> pairHits(forecast.size());
      const ReportFigures figures =
          BuildReportFigures(input, [&](std::size_t d) {
            for (std::size_t c = 0; c < forecast.size(); ++c) {
              int count = 0;
              for (const std::int32_t x : forecast[c])
                for (const std::int32_t y : drawn[d]) count += x == y;
              pairHits[c] = count;
            }
            return std::span<const std::int32_t>(pairHits);
          });
      ++level.crossChecked;
      if (figures.verdict->Better() != verdict.Better() ||
          std::fabs(figures.verdict->p - verdict.p) > 1e-12 * verdict.p)
        ++level.disagree;
    }
  }

  const auto n = static_cast<double>(histories);
  const double rate = static_cast<double>(level.better) / n;
  const double error = 1.96 * std::sqrt(rate * (1 - rate) / n);
  std::string classes;
  for (const RareWinTest& r : rare) {
    if (!classes.empty()) classes += ", ";
    classes += std::to_string(r.hits);
    if (r.method != ReachMethod::Exact) classes += " (bound)";
  }
  std::printf(
      "| %s | %lld | %.2f %% ± %.2f | %.2f %% | %s | %s | %lld of %lld |\n",
      shape.name, static_cast<long long>(histories), 100 * rate, 100 * error,
      100 * static_cast<double>(level.bonferroni) / n,
      classes.empty() ? "none" : classes.c_str(),
      total.CentralMethod() == TailMethod::Exact ? "exact" : "saddlepoint",
      static_cast<long long>(level.crossChecked - level.disagree),
      static_cast<long long>(level.crossChecked));
  std::fflush(stdout);
}

}  // namespace
}  // namespace prognoz::bench

int main(int argc, char** argv) {
  const double scale = argc > 1 ? std::atof(argv[1]) : 1;
  if (!(scale > 0)) {
    std::fprintf(stderr, "usage: verdict_level [SCALE]\n");
    return 2;
  }
  using prognoz::bench::Shape;
  const Shape shapes[] = {
      {"6 of 49, 1 × 1", 6, 49, 6, 1, 1, 400000, 200},
      {"6 of 49, 10 × 100", 6, 49, 6, 10, 100, 100000, 200},
      {"6 of 49, 3000 × 3000", 6, 49, 6, 3000, 3000, 4000, 3},
      {"5 of 90, 1 × 5", 5, 90, 5, 1, 5, 400000, 200},
      {"20 of 80, 10 numbers, 30 × 166", 20, 80, 10, 30, 166, 40000, 50},
      {"20 of 80, 2 numbers, 200 × 300", 20, 80, 2, 200, 300, 20000, 20},
  };
  std::printf(
      "| Shape (combinations × draws) | histories | real level, 95 %% interval "
      "| before (Bonferroni, normal p) | rare classes | total's law | "
      "cross-checked agree |\n|---|---|---|---|---|---|---|\n");
  const std::string only = argc > 2 ? argv[2] : "";
  for (const Shape& shape : shapes)
    if (std::string(shape.name).find(only) != std::string::npos)
      prognoz::bench::Measure(shape, scale);
  return 0;
}
