#include "files/report/figures.h"

#include <algorithm>
#include <cassert>

#include "files/base/chance/forecast_tests.h"

namespace prognoz {
namespace {

ChanceModelVerdict Verdict(const ReportInput& input, int compared) {
  const ChanceModelVerdict shape =
      ShapeFault(input.numbersPerDraw, input.numberRange, compared);
  if (!shape.Applies()) return shape;
  for (const ReportCombination& combination : input.combinations) {
    const ChanceModelVerdict fault =
        CombinationFault(combination.row,
                         std::span(combination.numbers)
                             .first(static_cast<std::size_t>(compared)),
                         input.numberRange);
    if (!fault.Applies()) return fault;
  }
  for (const ReportDraw& draw : input.draws) {
    const ChanceModelVerdict fault =
        DrawFault(draw.row, draw.drawNumber, draw.numbers, input.numbersPerDraw,
                  input.numberRange);
    if (!fault.Applies()) return fault;
  }
  return {};
}

ChanceShape ShapeOf(const ReportInput& input, const ReportFigures& figures) {
  return {input.numbersPerDraw, input.numberRange,
          figures.forecast.comparedNumbers, figures.forecast.combinations,
          figures.range.checkedDraws};
}

// The expected figures and the tests, for a check the chance model
// applies to.
void AddExpectedFigures(const ReportInput& input, ReportFigures& figures) {
  const ChanceShape shape = ShapeOf(input, figures);
  std::vector<std::vector<std::int32_t>> compared;
  for (const CombinationFigures& combination : figures.combinations)
    compared.push_back(combination.numbers);
  std::vector<std::int64_t> reaching(figures.hitClasses.size());
  for (const DrawFigures& draw : figures.draws)
    AddDrawReach(draw.classCounts, reaching);
  ForecastTests tests =
      TestForecast(shape, compared, figures.matches.observed, reaching);
  const double pairs = static_cast<double>(shape.checkedDraws) *
                       static_cast<double>(shape.combinations);
  for (HitClassFigures& hitClass : figures.hitClasses)
    hitClass.expected =
        pairs *
        tests.classProbabilities[static_cast<std::size_t>(hitClass.hits)];
  figures.matches.test = tests.matches;
  figures.rareWins = std::move(tests.rareWins);
  figures.verdict = tests.verdict;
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

// The wins of every class above 0 as CountPairs meets them, in draw and
// combination order, each class apart, so that a flood of a lower class
// cannot crowd out a higher one; and the draws held whole. Which classes
// are shown is chosen once the rare classes are known.
class WinCollector {
 public:
  WinCollector(const ReportInput& input, ReportFigures& figures)
      : input_(input),
        figures_(figures),
        classes_(static_cast<std::size_t>(std::max(figures.topClass, 0)) + 2) {}

  // Takes the pair of combination `c` and draw `d`, with `hits` hits, at
  // least 1.
  void Add(std::size_t c, std::size_t d, std::int32_t hits) {
    // Pairs above the top class, which only repeated numbers give, share
    // the last list.
    const auto slot =
        std::min(static_cast<std::size_t>(hits), classes_.size() - 1);
    std::vector<TopWinFigures>& kept = classes_[slot];
    if (kept.size() < TopWinsKept)
      kept.push_back({c, figures_.draws[d].drawNumber, hits});
    highest_ = std::max(highest_, hits);
    const std::vector<std::int32_t>& drawn = input_.draws[d].numbers;
    if (hits < static_cast<std::int32_t>(drawn.size()) || drawn.empty()) return;
    const std::span<const std::int32_t> compared =
        figures_.combinations[c].numbers;
    if (compared.size() < drawn.size() || !HoldsDraw(compared, drawn)) return;
    HeldDrawFigures& held = figures_.heldDraws;
    if (held.pairs++ == 0)
      held = {1, figures_.combinations[c].row, figures_.draws[d].drawNumber};
  }

  // Puts the wins shown first into the figures: those of the rare classes
  // when some pair reached one, else those of the highest class hit, 2 at
  // least where a combination can have 2; most hits first. The rare
  // classes and the class totals must be known.
  void Finish() {
    const int lowestRare =
        figures_.rareWins.empty() ? 0 : figures_.rareWins.front().hits;
    const bool rareReached = lowestRare > 0 && highest_ >= lowestRare;
    // Pairs above the top class count with the top class; single hits
    // come first only where no more is possible.
    const int top = std::max(figures_.topClass, 1);
    figures_.topWinHits =
        rareReached ? lowestRare : std::clamp(highest_, std::min(2, top), top);
    std::vector<TopWinFigures>& above = classes_.back();
    std::stable_sort(above.begin(), above.end(),
                     [](const TopWinFigures& a, const TopWinFigures& b) {
                       return a.hits > b.hits;
                     });
    figures_.topWins.clear();
    figures_.topWinCount = figures_.aboveTopClass;
    for (std::size_t h = classes_.size(); h-- > 0;) {
      if (static_cast<int>(h) < figures_.topWinHits) break;
      if (h + 1 < classes_.size())
        figures_.topWinCount += figures_.hitClasses[h].observed;
      for (const TopWinFigures& win : classes_[h]) {
        if (figures_.topWins.size() == TopWinsKept) break;
        figures_.topWins.push_back(win);
      }
    }
  }

 private:
  const ReportInput& input_;  // for the draws' numbers
  ReportFigures& figures_;
  // Entry h: the first wins of h hits; the last, those above the top class.
  std::vector<std::vector<TopWinFigures>> classes_;
  std::int32_t highest_ = 0;  // the most hits of any pair
};

// The one pass over every (combination, draw) pair. It touches only the
// draw's class counts, two arrays and, when a draw equals or beats a
// combination's best, that combination's list of best draws; and it hands
// every pair with a hit to the win collector, and each draw's hits to the
// money collector when there are prizes.
void CountPairs(const DrawHitsSource& drawHits, ReportFigures& figures,
                WinCollector& wins, MoneyCollector* money) {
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
    std::int64_t drawMatches = 0;
    for (std::size_t c = 0; c < combinationCount; ++c) {
      const std::int32_t h = hits[c];
      assert(h >= 0);
      if (h <= top) {
        ++counts[h];
      } else {
        ++above;
      }
      drawMatches += h;
      if (h > 0) wins.Add(c, d, h);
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
    if (money != nullptr) money->AddDraw(d, hits);
    draw.aboveTopClass = above;
    draw.matches = drawMatches;
    figures.aboveTopClass += above;
    total += drawMatches;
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
  const int compared = NumbersCompared(input.numbersPerCombination);
  ReportFigures figures = FixedFigures(input, compared);
  std::optional<MoneyCollector> money;
  if (input.prizes) money.emplace(input, figures);
  WinCollector wins(input, figures);
  CountPairs(drawHits, figures, wins, money ? &*money : nullptr);
  AddClassTotals(figures);
  figures.chanceModel = Verdict(input, compared);
  if (figures.chanceModel.Applies()) AddExpectedFigures(input, figures);
  wins.Finish();
  if (money) {
    figures.money =
        money->Finish(figures.chanceModel.Applies()
                          ? HitClassProbabilities(ShapeOf(input, figures))
                          : std::vector<double>());
  }
  return figures;
}

}  // namespace prognoz
