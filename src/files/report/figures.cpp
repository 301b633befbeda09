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

ChanceShape ShapeOf(const ReportInput& input, const ReportFigures& figures) {
  return {input.numbersPerDraw, input.numberRange,
          figures.forecast.comparedNumbers, figures.forecast.combinations,
          figures.range.checkedDraws};
}

// The expected figures, for a check the chance model applies to.
void AddExpectedFigures(const ReportInput& input, ReportFigures& figures) {
  const ChanceShape shape = ShapeOf(input, figures);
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

  // Entry h: the draws in which some combination had h or more hits.
  std::vector<std::int64_t> reaching(figures.hitClasses.size());
  for (const DrawFigures& draw : figures.draws) {
    std::int64_t reached = 0;
    for (std::size_t h = draw.classCounts.size(); h-- > 0;) {
      reached += draw.classCounts[h];
      if (reached > 0) ++reaching[h];
    }
  }
  figures.rareWins =
      TestRareWins(shape, AtLeastProbabilities(probabilities), reaching);
  figures.verdict = CombineTests(figures.matches.test->p, figures.rareWins);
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

// Whether the compared numbers of `combination` hold every number of
// `draw`.
bool HoldsDraw(std::span<const std::int32_t> combination,
               std::span<const std::int32_t> draw) {
  return std::all_of(draw.begin(), draw.end(), [&](std::int32_t number) {
    return std::find(combination.begin(), combination.end(), number) !=
           combination.end();
  });
}

// The wins of the top two classes as CountPairs meets them, in draw and
// combination order, the top class's apart, so that a flood of the lower
// class cannot crowd out the top one; and the draws held whole.
class TopWinCollector {
 public:
  TopWinCollector(const ReportInput& input, ReportFigures& figures)
      : input_(input), figures_(figures) {}

  // Takes the pair of combination `c` and draw `d`, with `hits` hits, at
  // least topWinHits.
  void Add(std::size_t c, std::size_t d, std::int32_t hits) {
    ++figures_.topWinCount;
    std::vector<TopWinFigures>& kept = hits >= figures_.topClass ? top_ : next_;
    if (kept.size() < TopWinsKept)
      kept.push_back({c, figures_.draws[d].drawNumber, hits});
    const std::span<const std::int32_t> compared =
        figures_.combinations[c].numbers;
    const std::vector<std::int32_t>& drawn = input_.draws[d].numbers;
    if (hits < static_cast<std::int32_t>(drawn.size()) || drawn.empty() ||
        compared.size() < drawn.size() || !HoldsDraw(compared, drawn))
      return;
    HeldDrawFigures& held = figures_.heldDraws;
    if (held.pairs++ == 0)
      held = {1, figures_.combinations[c].row, figures_.draws[d].drawNumber};
  }

  // Puts the kept wins into the figures, most hits first.
  void Finish() {
    std::stable_sort(top_.begin(), top_.end(),
                     [](const TopWinFigures& a, const TopWinFigures& b) {
                       return a.hits > b.hits;
                     });
    top_.insert(top_.end(), next_.begin(), next_.end());
    if (top_.size() > TopWinsKept) top_.resize(TopWinsKept);
    figures_.topWins = std::move(top_);
  }

 private:
  const ReportInput& input_;  // for the draws' numbers
  ReportFigures& figures_;
  std::vector<TopWinFigures> top_;   // of the top class and above
  std::vector<TopWinFigures> next_;  // of the class below it
};

// The one pass over every (combination, draw) pair. It touches only the
// draw's class counts, two arrays and, when a draw equals or beats a
// combination's best, that combination's list of best draws; and it hands
// the wins of the top two classes to the collector, and each draw's hits to
// the money collector when there are prizes.
void CountPairs(const ReportInput& input, const DrawHitsSource& drawHits,
                ReportFigures& figures, MoneyCollector* money) {
  const std::size_t combinationCount = figures.combinations.size();
  const int top = figures.topClass;
  figures.topWinHits = std::max(1, top - 1);
  TopWinCollector wins(input, figures);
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
      if (h >= figures.topWinHits) wins.Add(c, d, h);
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
  wins.Finish();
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
  CountPairs(input, drawHits, figures, money ? &*money : nullptr);
  AddClassTotals(figures);
  figures.chanceModel = Verdict(input, compared);
  if (figures.chanceModel.Applies()) AddExpectedFigures(input, figures);
  if (money) {
    figures.money =
        money->Finish(figures.chanceModel.Applies()
                          ? HitClassProbabilities(ShapeOf(input, figures))
                          : std::vector<double>());
  }
  return figures;
}

}  // namespace prognoz
