#include "files/base/chance/draw_sum_law.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace prognoz {
namespace {

// The numbers of one weight.
struct WeightGroup {
  std::int64_t weight = 0;
  int count = 0;
};

std::vector<WeightGroup> GroupsOf(std::vector<std::int64_t> weights) {
  std::sort(weights.begin(), weights.end());
  std::vector<WeightGroup> groups;
  for (const std::int64_t weight : weights) {
    if (groups.empty() || groups.back().weight != weight)
      groups.push_back({weight, 0});
    ++groups.back().count;
  }
  return groups;
}

// The weights in rising order, and the span of each row of the programme:
// row t spans low[t] .. high[t], since any t numbers sum to at least the t
// smallest weights and at most the t greatest.
struct RowSpans {
  std::vector<std::int64_t> sorted;
  std::vector<std::int64_t> low;
  std::vector<std::int64_t> high;
};

RowSpans SpansOf(int numbersPerDraw, std::span<const std::int64_t> weights) {
  const auto k = static_cast<std::size_t>(numbersPerDraw);
  assert(numbersPerDraw >= 1 && k <= weights.size());
  RowSpans spans{{weights.begin(), weights.end()},
                 std::vector<std::int64_t>(k + 1, 0),
                 std::vector<std::int64_t>(k + 1, 0)};
  std::sort(spans.sorted.begin(), spans.sorted.end());
  for (std::size_t t = 1; t <= k; ++t) {
    spans.low[t] = spans.low[t - 1] + spans.sorted[t - 1];
    spans.high[t] = spans.high[t - 1] + spans.sorted[spans.sorted.size() - t];
  }
  return spans;
}

}  // namespace

double DrawSumLawWork(int numbersPerDraw,
                      std::span<const std::int64_t> weights) {
  const auto k = static_cast<std::size_t>(numbersPerDraw);
  RowSpans spans = SpansOf(numbersPerDraw, weights);
  double work = 0;
  for (std::size_t t = 0; t <= k; ++t)
    work += static_cast<double>(spans.high[t] - spans.low[t] + 1);
  for (const WeightGroup& group : GroupsOf(std::move(spans.sorted)))
    for (std::size_t t = 1; t <= k; ++t)
      work += static_cast<double>(
                  std::min(t, static_cast<std::size_t>(group.count))) *
              static_cast<double>(spans.high[t] - spans.low[t] + 1);
  return work;
}

LatticeLaw DrawSumLaw(int numbersPerDraw,
                      std::span<const std::int64_t> weights) {
  const auto k = static_cast<std::size_t>(numbersPerDraw);
  RowSpans spans = SpansOf(numbersPerDraw, weights);
  const std::vector<std::int64_t>& low = spans.low;
  const std::vector<std::int64_t>& high = spans.high;
  std::vector<std::vector<double>> ways(k + 1);
  for (std::size_t t = 0; t <= k; ++t)
    ways[t].assign(static_cast<std::size_t>(high[t] - low[t] + 1), 0);
  ways[0][0] = 1;

  for (const WeightGroup& group : GroupsOf(std::move(spans.sorted))) {
    // C(count, i): the ways to take i numbers of the group.
    std::vector<double> choose(static_cast<std::size_t>(group.count) + 1, 1);
    for (std::size_t i = 1; i < choose.size(); ++i)
      choose[i] = choose[i - 1] * static_cast<double>(group.count - i + 1) /
                  static_cast<double>(i);
    // From the most numbers taken down, so that the rows read below are
    // still those before the group.
    for (std::size_t t = k; t >= 1; --t) {
      std::vector<double>& target = ways[t];
      const std::size_t most = std::min(t, choose.size() - 1);
      for (std::size_t i = 1; i <= most; ++i) {
        const std::vector<double>& source = ways[t - i];
        const double factor = choose[i];
        // Source entry j is the sum low[t-i] + j; with i numbers of the
        // group it becomes the sum low[t-i] + j + i*weight of row t.
        const std::int64_t shift =
            low[t - i] + static_cast<std::int64_t>(i) * group.weight - low[t];
        const std::int64_t begin = std::max<std::int64_t>(0, -shift);
        const std::int64_t end = std::min<std::int64_t>(
            static_cast<std::int64_t>(source.size()),
            static_cast<std::int64_t>(target.size()) - shift);
        for (std::int64_t j = begin; j < end; ++j)
          target[static_cast<std::size_t>(j + shift)] +=
              factor * source[static_cast<std::size_t>(j)];
      }
    }
  }

  LatticeLaw law{low[k], std::move(ways[k])};
  double total = 0;
  for (const double w : law.p) total += w;
  for (double& w : law.p) w /= total;
  TrimEnds(law, 0);
  return law;
}

}  // namespace prognoz
