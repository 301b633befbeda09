#include "files/report/figures.h"

#include <algorithm>
#include <cassert>

namespace prognoz {
namespace {

ChanceModelVerdict Verdict(const ReportInput& input, int compared) {
  const int k = input.numbersPerDraw;
  const int n = input.numberRange;
  if (k < 1 || k > n) return {ChanceFault::DrawShape, 0, 0, k};
  if (compared > n) return {ChanceFault::ComparedShape, 0, 0, compared};
  for (const ReportCombination& combination : input.combinations) {
    const RowFault fault =
        FindRowFault(std::span(combination.numbers)
                         .first(static_cast<std::size_t>(compared)),
                     n);
    if (fault.kind == RowFault::Kind::Outside)
      return {ChanceFault::CombinationOutside, combination.row, 0,
              fault.number};
    if (fault.kind == RowFault::Kind::Repeat)
      return {ChanceFault::CombinationRepeat, combination.row, 0, fault.number};
  }
  for (const ReportDraw& draw : input.draws) {
    if (draw.numbers.size() != static_cast<std::size_t>(k))
      return {ChanceFault::DrawSize, draw.row, draw.drawNumber,
              static_cast<std::int32_t>(draw.numbers.size())};
    const RowFault fault = FindRowFault(draw.numbers, n);
    if (fault.kind == RowFault::Kind::Outside)
      return {ChanceFault::DrawOutside, draw.row, draw.drawNumber,
              fault.number};
    if (fault.kind == RowFault::Kind::Repeat)
      return {ChanceFault::DrawRepeat, draw.row, draw.drawNumber, fault.number};
  }
  return {};
}

// The expected figures, for a check the chance model applies to.
void AddExpectedFigures(const ReportInput& input, ReportFigures& figures) {
  const ChanceShape shape{
      input.numbersPerDraw, input.numberRange, figures.forecast.comparedNumbers,
      figures.forecast.combinations, figures.range.checkedDraws};
  const std::vector<double> probabilities = HitClassProbabilities(shape);
  const double pairs = static_cast<double>(shape.checkedDraws) *
                       static_cast<double>(shape.combinations);
  for (HitClassFigures& hitClass : figures.hitClasses)
    hitClass.expected =
        pairs * probabilities[static_cast<std::size_t>(hitClass.hits)];

  std::vector<std::int64_t> holders(
      static_cast<std::size_t>(shape.numberRange));
  for (const CombinationFigures& combination : figures.combinations)
    for (const std::int32_t number : combination.numbers)
      ++holders[static_cast<std::size_t>(number - 1)];
  figures.matches.test = TestTotalMatches(figures.matches.observed,
                                          TotalMatchMoments(shape, holders));
}

// Everything that does not depend on the hit counts.
ReportFigures FixedFigures(const ReportInput& input, int compared) {
  ReportFigures figures;
  figures.historyName = input.historyName;
  figures.forecastName = input.forecastName;
  figures.lottery = {input.numbersPerDraw, input.numberRange};
  figures.forecast = {static_cast<std::int64_t>(input.combinations.size()),
                      input.numbersPerCombination, compared};
  figures.topClass = std::max(0, std::min(input.numbersPerDraw, compared));
  if (!input.draws.empty()) {
    figures.range = {input.draws.front().row, input.draws.back().row,
                     static_cast<std::int64_t>(input.draws.size()),
                     input.draws.front().drawNumber,
                     input.draws.back().drawNumber};
  }
  for (const ReportCombination& combination : input.combinations) {
    assert(combination.numbers.size() >= static_cast<std::size_t>(compared));
    CombinationFigures& figure = figures.combinations.emplace_back();
    figure.row = combination.row;
    figure.numbers.assign(combination.numbers.begin(),
                          combination.numbers.begin() + compared);
  }
  const int range = std::max(0, input.numberRange);
  figures.numberFrequency.assign(static_cast<std::size_t>(range), 0);
  for (const ReportDraw& draw : input.draws) {
    DrawFigures& figure = figures.draws.emplace_back();
    figure.row = draw.row;
    figure.drawNumber = draw.drawNumber;
    for (const std::int32_t number : draw.numbers)
      if (number >= 1 && number <= range)
        ++figures.numberFrequency[static_cast<std::size_t>(number - 1)];
  }
  return figures;
}

// The one pass over every (combination, draw) pair. It touches only the
// draw's class counts, two arrays and, when a draw equals or beats a
// combination's best, that combination's list of best draws.
void CountPairs(const DrawHitsSource& drawHits, ReportFigures& figures) {
  const std::size_t combinationCount = figures.combinations.size();
  const int top = figures.topClass;
  std::vector<std::int64_t> matches(combinationCount);
  std::vector<std::int32_t> best(combinationCount, -1);
  std::int64_t total = 0;
  for (std::size_t d = 0; d < figures.draws.size(); ++d) {
    DrawFigures& draw = figures.draws[d];
    draw.classCounts.assign(static_cast<std::size_t>(top) + 1, 0);
    std::int64_t* counts = draw.classCounts.data();
    const std::span<const std::int32_t> hits = drawHits(d);
    assert(hits.size() == combinationCount);
    std::int64_t above = 0;
    for (std::size_t c = 0; c < combinationCount; ++c) {
      const std::int32_t h = hits[c];
      assert(h >= 0);
      if (h <= top) {
        ++counts[h];
      } else {
        ++above;
      }
      total += h;
      matches[c] += h;
      if (h < best[c]) continue;
      std::vector<std::int32_t>& bestDraws =
          figures.combinations[c].bestDrawNumbers;
      if (h > best[c]) {
        best[c] = h;
        bestDraws.clear();
      }
      bestDraws.push_back(draw.drawNumber);
    }
    draw.aboveTopClass = above;
    figures.aboveTopClass += above;
  }
  figures.matches.observed = total;
  for (std::size_t c = 0; c < combinationCount; ++c) {
    figures.combinations[c].matches = matches[c];
    figures.combinations[c].bestHits = std::max(best[c], 0);
  }
}

// The classes over all draws and the summary of the classes above 1.
void AddClassTotals(ReportFigures& figures) {
  const auto classes = static_cast<std::size_t>(figures.topClass) + 1;
  figures.hitClasses.resize(classes);
  for (std::size_t h = 0; h < classes; ++h) {
    figures.hitClasses[h].hits = static_cast<int>(h);
    for (const DrawFigures& draw : figures.draws)
      figures.hitClasses[h].observed += draw.classCounts[h];
  }
  const auto draws = static_cast<double>(figures.range.checkedDraws);
  for (std::size_t h = 2; h < classes; ++h) {
    const std::int64_t total = figures.hitClasses[h].observed;
    figures.summary.push_back(
        {static_cast<int>(h), total,
         draws > 0 ? static_cast<double>(total) / draws : 0});
  }
}

}  // namespace

ReportFigures BuildReportFigures(const ReportInput& input,
                                 const DrawHitsSource& drawHits) {
  const int compared =
      std::clamp(input.numbersPerCombination, 0, MaxComparedNumbers);
  ReportFigures figures = FixedFigures(input, compared);
  CountPairs(drawHits, figures);
  AddClassTotals(figures);
  figures.chanceModel = Verdict(input, compared);
  if (figures.chanceModel.Applies()) AddExpectedFigures(input, figures);
  return figures;
}

}  // namespace prognoz
