// The figures the builder gathers: the small 3-of-8 case in full, the
// checks that keep the chance model out, hits above the top class, the
// best draws and the empty check.
#include "files/report/figures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "files/report/report_case.h"

namespace prognoz {
namespace {

using tests::FiguresOf;
using tests::SmallReportInput;

using Numbers = std::vector<std::int32_t>;
using Counts = std::vector<std::int64_t>;

Counts Observed(const ReportFigures& figures) {
  Counts observed;
  for (const HitClassFigures& hitClass : figures.hitClasses) {
    // Checks that the classes come in order from 0 hits without gaps, so callers may read an index
    // in the returned list as a hit count.
    EXPECT_EQ(hitClass.hits, static_cast<int>(observed.size()));
    observed.push_back(hitClass.observed);
  }
  return observed;
}

// The expected counts, -1 for one that is absent.
std::vector<double> Expected(const ReportFigures& figures) {
  std::vector<double> expected;
  // A real expected count is never below zero, so -1 cannot be mistaken for one.
  for (const HitClassFigures& hitClass : figures.hitClasses)
    expected.push_back(hitClass.expected.value_or(-1));
  return expected;
}

void ExpectNear(const std::vector<double>& actual,
                const std::vector<double>& expected) {
  // The loop indexes both lists by the size of the first, so unequal sizes must stop here.
  // ASSERT_EQ leaves only this helper; the calling test runs on.
  ASSERT_EQ(actual.size(), expected.size());
  // The tolerance is absolute. Near 6.75 neighbouring doubles lie about 8.9e-16 apart, so a figure
  // of that size may be off by one step and no more.
  for (std::size_t i = 0; i < actual.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], 1e-15) << "entry " << i;
}

using DrawRow = std::tuple<int, std::int32_t, Counts, std::int64_t>;
// Flattens the draws into tuples, so that whole lists compare with ==. The matches of a draw are
// left out here; the test of the top wins' order checks them.
std::vector<DrawRow> Draws(const ReportFigures& figures) {
  std::vector<DrawRow> draws;
  for (const DrawFigures& draw : figures.draws)
    draws.emplace_back(draw.row, draw.drawNumber, draw.classCounts,
                       draw.aboveTopClass);
  return draws;
}

using CombinationRow =
    std::tuple<int, Numbers, std::int64_t, std::int32_t, Numbers>;
// The numbers in a row are the compared ones only: a combination of 12 numbers shows up here with
// 10.
std::vector<CombinationRow> Combinations(const ReportFigures& figures) {
  std::vector<CombinationRow> combinations;
  for (const CombinationFigures& c : figures.combinations)
    combinations.emplace_back(c.row, c.numbers, c.matches, c.bestHits,
                              c.bestDrawNumbers);
  return combinations;
}

TEST(ReportFigures, SmallCaseLotteryRangeAndForecast) {
  const ReportFigures figures = FiguresOf(SmallReportInput());
  EXPECT_EQ(std::tuple(figures.historyName, figures.forecastName),
            std::tuple("Tyraji.txt", "Prognoz.txt"));
  EXPECT_EQ(std::tuple(figures.lottery.numbersPerDraw,
                       figures.lottery.numberRange, figures.topClass),
            std::tuple(3, 8, 3));
  const RangeFigures& range = figures.range;
  // Rows and draw numbers are separate things: rows 4 to 6 of the history hold draws 104 to 106.
  EXPECT_EQ(std::tuple(range.fromRow, range.toRow, range.checkedDraws,
                       range.firstDrawNumber, range.lastDrawNumber),
            std::tuple(4, 6, 3, 104, 106));
  const ForecastFigures& forecast = figures.forecast;
  EXPECT_EQ(std::tuple(forecast.combinations, forecast.numbersPerCombination,
                       forecast.comparedNumbers),
            std::tuple(2, 3, 3));
}

TEST(ReportFigures, SmallCaseHitClassesAndDraws) {
  const ReportFigures figures = FiguresOf(SmallReportInput());
  // Two combinations against three draws make 6 pairs, and 1 + 3 + 2 + 0 accounts for them. Draw
  // 104 gives 2 and 0 hits, draw 105 gives 1 and 2, draw 106 gives 1 and 1.
  EXPECT_EQ(Observed(figures), (Counts{1, 3, 2, 0}));
  // P(h) = C(3, h) C(5, 3 - h) / 56: 10, 30, 15 and 1 in 56, of 6 pairs.
  ExpectNear(Expected(figures), {60.0 / 56, 180.0 / 56, 90.0 / 56, 6.0 / 56});
  EXPECT_EQ(figures.aboveTopClass, 0);
  EXPECT_EQ(Draws(figures), (std::vector<DrawRow>{{4, 104, {1, 0, 1, 0}, 0},
                                                  {5, 105, {0, 1, 1, 0}, 0},
                                                  {6, 106, {0, 2, 0, 0}, 0}}));
}

TEST(ReportFigures, SmallCaseMatchesAgainstChance) {
  const ReportFigures figures = FiguresOf(SmallReportInput());
  EXPECT_TRUE(figures.chanceModel.Applies());
  EXPECT_EQ(figures.matches.observed, 7);
  ASSERT_TRUE(figures.matches.test.has_value());
  const MatchTest& test = *figures.matches.test;
  // E[T] = 3 * 2 * 3 * 3/8; holders 1, 1, 2, 1, 1 of numbers 1 to 5 give
  // Var[T] = 3 * (15/64 * 8 - 15/448 * 28) = 2.8125. A draw gives 0..4
  // matches in 1, 12, 21, 16 and 6 of its 56 draws; over three draws
  // P(T >= 7) = 97426 / 56^3 (the normal law's 0.4407 was wrong), and T
  // lies in 4..10 with 95 % of the chance, P(T <= 3) = 0.0218 and P(T <=
  // 9) = 0.9498.
  ExpectNear({test.expected, test.sd, test.z, test.p},
             {6.75, 1.6770509831248424, 0.14907119849998599, 97426.0 / 175616});
  EXPECT_EQ(test.method, TailMethod::Exact);
  EXPECT_EQ(std::tuple(test.chanceLow, test.chanceHigh), std::tuple(4, 10));
}

TEST(ReportFigures, SmallCaseCombinationsFrequencyAndSummary) {
  const ReportFigures figures = FiguresOf(SmallReportInput());
  // Combination 1 hits 2, 1 and 1 over the three draws, 4 in all with its best in draw 104.
  // Combination 2 hits 0, 2 and 1.
  EXPECT_EQ(Combinations(figures),
            (std::vector<CombinationRow>{{1, {1, 2, 3}, 4, 2, {104}},
                                         {2, {3, 4, 5}, 3, 2, {105}}}));
  // Index 0 stands for number 1. Number 2 is in draws 104 and 106, hence its 2; the counts add up
  // to 9, three draws of three numbers.
  EXPECT_EQ(figures.numberFrequency, (Counts{1, 2, 1, 1, 1, 1, 1, 1}));
  ASSERT_EQ(figures.summary.size(), 2u);
  // The summary starts at 2 hits and ends at the top class. The average is per checked draw: 2
  // wins over 3 draws give 2/3.
  EXPECT_EQ(std::tuple(figures.summary[0].hits, figures.summary[0].total,
                       figures.summary[1].hits, figures.summary[1].total),
            std::tuple(2, 2, 3, 0));
  ExpectNear({figures.summary[0].average, figures.summary[1].average},
             {2.0 / 3, 0});
}

// One way to break the chance model and the verdict expected for it. The change is a plain
// function pointer, so the lambdas in the table cannot capture anything.
struct BreakCase {
  const char* what;
  void (*change)(ReportInput&);
  ChanceFault fault;
  // The row of the combination or draw at fault, or 0 when the fault lies in the shape of the
  // lottery or the forecast.
  int row;
  // Set only for a fault in a draw; 0 otherwise.
  std::int32_t drawNumber;
  // The offending value: a number from the row, or a count where the count is at fault, such as 2
  // for a draw left with two numbers.
  std::int32_t number;
};

void ExpectBreak(const BreakCase& c) {
  SCOPED_TRACE(c.what);
  // A fresh input for each case, so that one case's change cannot reach the next.
  ReportInput input = SmallReportInput();
  c.change(input);
  const ReportFigures figures = FiguresOf(input);
  const ChanceModelVerdict& verdict = figures.chanceModel;
  EXPECT_FALSE(verdict.Applies());
  EXPECT_EQ(std::tuple(verdict.fault, verdict.row, verdict.drawNumber,
                       verdict.number),
            std::tuple(c.fault, c.row, c.drawNumber, c.number));
  EXPECT_FALSE(figures.matches.test.has_value());
  // The length is taken from the figures themselves, because a case may change the lottery's shape
  // and with it the top class.
  EXPECT_EQ(Expected(figures),
            std::vector<double>(figures.hitClasses.size(), -1));
}

TEST(ReportFigures, ChanceModelNamesTheFirstRowThatBreaksIt) {
  const BreakCase cases[] = {
      {"more numbers per draw than the range holds",
       [](ReportInput& in) { in.numbersPerDraw = 9; }, ChanceFault::DrawShape,
       0, 0, 9},
      {"no numbers per draw", [](ReportInput& in) { in.numbersPerDraw = 0; },
       ChanceFault::DrawShape, 0, 0, 0},
      {"more compared numbers than the range holds",
       [](ReportInput& in) {
         // Lowering the range alone would break the draw shape too, 3 numbers out of 2. With one
         // number per draw only the compared count is a faulty shape. Rows are now at fault as
         // well, since 3 lies outside 1 to 2, so the case also shows that shapes are checked
         // before rows.
         in.numberRange = 2;
         in.numbersPerDraw = 1;
       },
       ChanceFault::ComparedShape, 0, 0, 3},
      {"a combination number outside the range",
       [](ReportInput& in) { in.combinations[1].numbers[2] = 9; },
       ChanceFault::CombinationOutside, 2, 0, 9},
      {"a combination number below 1",
       [](ReportInput& in) { in.combinations[0].numbers[0] = 0; },
       ChanceFault::CombinationOutside, 1, 0, 0},
      {"a number repeated in a combination",
       [](ReportInput& in) { in.combinations[1].numbers[2] = 3; },
       ChanceFault::CombinationRepeat, 2, 0, 3},
      {"a combination's fault before a draw's",
       [](ReportInput& in) {
         in.draws[0].numbers[0] = 2;
         // The combination becomes {5, 4, 5}. The verdict has room for one fault, and the
         // combinations are looked at before the draws.
         in.combinations[1].numbers[0] = 5;
       },
       ChanceFault::CombinationRepeat, 2, 0, 5},
      {"a draw of too few numbers",
       [](ReportInput& in) { in.draws[1].numbers.pop_back(); },
       ChanceFault::DrawSize, 5, 105, 2},
      {"a drawn number outside the range",
       [](ReportInput& in) { in.draws[2].numbers[1] = 80; },
       ChanceFault::DrawOutside, 6, 106, 80},
      {"a number repeated in a draw",
       [](ReportInput& in) { in.draws[1].numbers[2] = 3; },
       ChanceFault::DrawRepeat, 5, 105, 3},
  };
  for (const BreakCase& c : cases) ExpectBreak(c);
}

TEST(ReportFigures, OnlyTheFirstTenNumbersAreComparedOrChecked) {
  ReportInput input;
  input.numbersPerDraw = 20;
  input.numberRange = 80;
  input.numbersPerCombination = 12;
  Numbers drawn;
  for (std::int32_t x = 1; x <= 20; ++x) drawn.push_back(x);
  input.draws = {{1, 7, drawn}};
  // The 11th and 12th numbers are not compared: their repeat and their
  // value outside the range do not matter.
  input.combinations = {{1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 99}}};
  const ReportFigures figures = FiguresOf(input);
  EXPECT_EQ(std::tuple(figures.forecast.comparedNumbers, figures.topClass),
            std::tuple(10, 10));
  // Were the second 1 compared as well, the combination would have 11 matches; 10 shows that the
  // row is cut before counting.
  EXPECT_EQ(Combinations(figures),
            (std::vector<CombinationRow>{
                {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, 10, {7}}}));
  EXPECT_TRUE(figures.chanceModel.Applies());
}

TEST(ReportFigures, HitsAboveTheTopClassAreInNoClassButInTheMatches) {
  ReportInput input = SmallReportInput();
  input.draws[0].numbers = {1, 1, 2};              // 1 twice in draw 104
  input.combinations[0].numbers = {1, 1, 3};       // and in combination 1:
  const ReportFigures figures = FiguresOf(input);  // 4 hits there
  EXPECT_EQ(figures.topClass, 3);
  // The two 1s of the combination meet the two of the draw in four pairs. That is above class 3,
  // so the pair is counted apart, and the class counts add up to one less than the number of
  // combinations.
  EXPECT_EQ(Draws(figures).front(), DrawRow(4, 104, {1, 0, 0, 0}, 1));
  EXPECT_EQ(figures.aboveTopClass, 1);
  EXPECT_EQ(Combinations(figures).front(),
            CombinationRow(1, {1, 1, 3}, 4 + 1 + 0, 4, {104}));
  // The terms run draw by draw, combination 1 before combination 2. Summing over the hit classes
  // instead would lose the 4.
  EXPECT_EQ(figures.matches.observed, 4 + 0 + 1 + 2 + 0 + 1);
  EXPECT_FALSE(figures.chanceModel.Applies());
}

TEST(ReportFigures, BestDrawsAreEveryDrawWithTheMostHitsInRowOrder) {
  ReportInput input = SmallReportInput();
  input.combinations.push_back({3, {6, 7, 8}});  // one hit in every draw
  input.combinations.push_back({4, {3, 5, 7}});  // 0, then 2, then 1
  input.combinations.push_back({5, {4, 6, 8}});  // 1, 1, 1: ties kept
  const ReportFigures figures = FiguresOf(input);
  const std::vector<CombinationRow> combinations = Combinations(figures);
  ASSERT_EQ(combinations.size(), 5u);
  EXPECT_EQ(combinations[2],
            CombinationRow(3, {6, 7, 8}, 3, 1, {104, 105, 106}));
  // Draw 105 stands alone: neither the lower count before it nor the one after it joins the list.
  EXPECT_EQ(combinations[3], CombinationRow(4, {3, 5, 7}, 3, 2, {105}));
  EXPECT_EQ(combinations[4],
            CombinationRow(5, {4, 6, 8}, 3, 1, {104, 105, 106}));
}

using WinRow = std::tuple<int, std::int32_t, std::int32_t>;
// The top wins as (combination row, draw number, hits).
std::vector<WinRow> Wins(const ReportFigures& figures) {
  std::vector<WinRow> wins;
  // win.combination is an index into figures.combinations, counted from 0, and not the row number
  // shown to the reader.
  for (const TopWinFigures& win : figures.topWins)
    wins.emplace_back(figures.combinations[win.combination].row, win.drawNumber,
                      win.hits);
  return wins;
}

TEST(ReportFigures, TopWinsMostHitsFirstThenInDrawAndCombinationOrder) {
  ReportInput input = SmallReportInput();
  input.combinations.push_back({3, {2, 5, 8}});  // draw 106
  input.combinations.push_back({4, {6, 2, 1}});  // draw 104, in another order
  input.combinations.push_back({5, {3, 7, 4}});  // draw 105, later
  const ReportFigures figures = FiguresOf(input);
  // No class is rare (P(3) = 1/56): the pairs of the highest class hit.
  EXPECT_TRUE(figures.rareWins.empty());
  EXPECT_EQ(figures.topWinHits, 3);
  EXPECT_EQ(Wins(figures),
            (std::vector<WinRow>{{4, 104, 3}, {5, 105, 3}, {3, 106, 3}}));
  EXPECT_EQ(figures.topWinCount, 3);
  const HeldDrawFigures& held = figures.heldDraws;
  EXPECT_EQ(std::tuple(held.pairs, held.combinationRow, held.drawNumber),
            std::tuple(3, 4, 104));
  std::vector<std::int64_t> matches;
  for (const DrawFigures& draw : figures.draws) matches.push_back(draw.matches);
  EXPECT_EQ(matches,
            (Counts{2 + 0 + 1 + 3 + 0, 1 + 2 + 0 + 0 + 3, 1 + 1 + 3 + 1 + 0}));
}

// 4 of 40 and one combination: classes 3 and 4 are rare (P(>= 3) =
// 145/91390), class 2 is not (3925/91390). 1001 draws of 3 hits, then one
// of 4 (held whole) and one of 2.
ReportInput FloodOfTheLowerRareClass() {
  ReportInput input;
  input.numbersPerDraw = 4;
  input.numberRange = 40;
  input.numbersPerCombination = 4;
  input.combinations = {{1, {1, 2, 3, 4}}};
  for (int row = 1; row <= 1001; ++row)
    input.draws.push_back({row, row, {1, 2, 3, 5}});
  input.draws.push_back({1002, 1002, {4, 3, 2, 1}});
  input.draws.push_back({1003, 1003, {1, 2, 6, 7}});
  return input;
}

TEST(ReportFigures, AFloodOfTheLowerRareClassKeepsTheTopWins) {
  const ReportFigures figures = FiguresOf(FloodOfTheLowerRareClass());
  ASSERT_EQ(figures.rareWins.size(), 2u);
  EXPECT_EQ(figures.topWinHits, 3);
  ASSERT_EQ(figures.topWins.size(), TopWinsKept);
  EXPECT_EQ(Wins(figures).front(), WinRow(1, 1002, 4));
  EXPECT_EQ(Wins(figures).back(), WinRow(1, 999, 3));
  EXPECT_EQ(figures.topWinCount, 1002);
  EXPECT_EQ(figures.heldDraws.pairs, 1);
}

TEST(ReportFigures, WithoutARareWinTheHighestClassHitComesFirst) {
  // 2-number combinations of 20 of 80 (a 2-number KENO ticket): no class
  // is rare; the 2-hit pairs come first, never the 1-hit ones.
  ReportInput input;
  input.numbersPerDraw = 20;
  input.numberRange = 80;
  input.numbersPerCombination = 2;
  for (int row = 1; row <= 30; ++row) {
    std::vector<std::int32_t> drawn;
    for (std::int32_t x = 1; x <= 20; ++x) drawn.push_back((x + row) % 80 + 1);
    input.draws.push_back({row, row, drawn});
  }
  for (int c = 1; c <= 40; ++c)
    input.combinations.push_back({c, {2 * c - 1, 2 * c}});
  const ReportFigures figures = FiguresOf(input);
  EXPECT_TRUE(figures.rareWins.empty());
  EXPECT_EQ(figures.topWinHits, 2);
  EXPECT_EQ(figures.topWinCount, figures.hitClasses[2].observed);
  for (const TopWinFigures& win : figures.topWins) EXPECT_EQ(win.hits, 2);
}

TEST(ReportFigures, FewerComparedNumbersThanDrawnHoldNoDraw) {
  // 20 of 80 with 10 compared: all ten in the draw is the top class, not
  // the draw held whole.
  ReportInput input;
  input.numbersPerDraw = 20;
  input.numberRange = 80;
  input.numbersPerCombination = 10;
  Numbers drawn;
  for (std::int32_t x = 1; x <= 20; ++x) drawn.push_back(x);
  input.draws = {{1, 7, drawn}};
  input.combinations = {{1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}};
  const ReportFigures figures = FiguresOf(input);
  EXPECT_EQ(Wins(figures), (std::vector<WinRow>{{1, 7, 10}}));
  // The rare classes of one ticket: 7 to 10 hits.
  EXPECT_EQ(figures.topWinHits, 7);
  EXPECT_EQ(figures.heldDraws.pairs, 0);
}

TEST(ReportFigures, RareWinsAndTheVerdictWhereTheModelApplies) {
  // One combination {1 2 3} of 3 of 30 held whole by 2 of 10 draws: only
  // class 3 is rare, q_3 = 1/4060, and p_3 = P(Binomial(10, q_3) >= 2)
  // decides, four times over. The verdict adds the chance that the total
  // matches reach a tail as small as that, P(T >= 12) = 4.66e-6 (in
  // integers: the 10-fold law of 2925, 1053, 81 and 1 ways in 4060).
  const ReportFigures held = FiguresOf(tests::HeldDrawsInput());
  ASSERT_EQ(held.rareWins.size(), 1u);
  const RareWinTest& rare = held.rareWins[0];
  EXPECT_EQ(std::tuple(rare.hits, rare.draws, rare.method),
            std::tuple(3, 2, ReachMethod::Exact));
  EXPECT_NEAR(rare.perDraw * 4060, 1, 1e-13);
  ASSERT_TRUE(held.verdict.has_value());
  EXPECT_EQ(held.verdict->decidedBy, VerdictTest::RareWins);
  EXPECT_EQ(held.verdict->decidingHits, 3);
  EXPECT_TRUE(held.verdict->bound);
  EXPECT_NEAR(held.verdict->p, 4.663769140704937e-06 + rare.p, 1e-15);
  EXPECT_TRUE(held.verdict->Better());

  ReportInput broken = SmallReportInput();
  broken.draws[0].numbers[0] = 9;  // outside 1..8
  const ReportFigures outside = FiguresOf(broken);
  EXPECT_TRUE(outside.rareWins.empty());
  EXPECT_FALSE(outside.verdict.has_value());
}

// One ticket {1 .. m} of K of N and one draw holding `hits` of it.
struct TicketCase {
  int k, n, m, hits;
  double p;        // P(>= hits), exactly
  int lowestRare;  // the lowest class with P(>= h) <= 0.01
  bool better;
};

ReportInput TicketInput(const TicketCase& c) {
  ReportInput input;
  input.numbersPerDraw = c.k;
  input.numberRange = c.n;
  input.numbersPerCombination = c.m;
  Numbers combination;
  for (int x = 1; x <= c.m; ++x) combination.push_back(x);
  input.combinations = {{1, combination}};
  Numbers drawn;
  for (int x = 1; x <= c.hits; ++x) drawn.push_back(x);
  for (int x = c.n; static_cast<int>(drawn.size()) < c.k; --x)
    drawn.push_back(x);
  input.draws = {{1, 1, drawn}};
  return input;
}

// The verdict: decided by the total, its p that p and the chance of the
// lowest rare class.
void ExpectTheTicketsVerdict(const ReportFigures& figures,
                             const TicketCase& c) {
  ASSERT_FALSE(figures.rareWins.empty());
  const RareWinTest& lowest = figures.rareWins.front();
  EXPECT_EQ(lowest.hits, c.lowestRare);
  const CombinedVerdict& verdict = *figures.verdict;
  EXPECT_EQ(verdict.decidedBy, VerdictTest::Matches);
  EXPECT_NEAR(verdict.p, c.p + lowest.perDraw, 1e-12);
  EXPECT_EQ(verdict.Better(), c.better);
}

void ExpectTheTicketsPAndVerdict(const TicketCase& c) {
  SCOPED_TRACE(::testing::Message()
               << c.k << " of " << c.n << ", " << c.hits << " of " << c.m);
  const ReportFigures figures = FiguresOf(TicketInput(c));
  const MatchTest& test = *figures.matches.test;
  EXPECT_NEAR(test.p, c.p, 1e-12 * c.p);
  EXPECT_EQ(test.method, TailMethod::Exact);
  EXPECT_EQ(figures.topWinHits, c.hits);
  ExpectTheTicketsVerdict(figures, c);
}

TEST(ReportFigures, OneTicketInOneDrawHasItsExactPAndVerdict) {
  // The commonest check of all. The verdict before this gave 0.0058,
  // 0.0033 and 0.00029 for the better ones (the normal law's p times the
  // tests); the exact p is P(>= h hits), and the verdict adds the chance of
  // reaching the lowest rare class, which the ticket did not.
  const TicketCase cases[] = {
      {6, 49, 6, 3, 260624.0 / 13983816, 4, true},
      {6, 49, 6, 2, 2111774.0 / 13983816, 4, false},
      {20, 80, 10, 6, 0.013232189891521641, 7, true},
      {5, 90, 5, 2, 0.023295632591650902, 3, true},
  };
  for (const TicketCase& c : cases) ExpectTheTicketsPAndVerdict(c);
}

TEST(ReportFigures, NoDrawsGiveZerosAndNoEvidence) {
  ReportInput input = SmallReportInput();
  input.draws.clear();
  const ReportFigures figures = FiguresOf(input);
  EXPECT_EQ(std::tuple(figures.range.fromRow, figures.range.toRow,
                       figures.range.checkedDraws),
            std::tuple(0, 0, 0));
  EXPECT_EQ(Combinations(figures).front(),
            CombinationRow(1, {1, 2, 3}, 0, 0, {}));
  // The expected counts are present and zero, not absent: a check without draws does not break the
  // chance model.
  ExpectNear(Expected(figures), {0, 0, 0, 0});
  ASSERT_TRUE(figures.matches.test.has_value());
  // With nothing checked, p is 1, which speaks for nothing, and the average is a plain 0. A 0/0
  // here would give NaN, which EXPECT_NEAR rejects.
  ExpectNear({figures.matches.test->expected, figures.matches.test->p,
              figures.summary[0].average},
             {0, 1, 0});
}

}  // namespace
}  // namespace prognoz
