// The money figures: the small 3-of-8 case worked by hand with a fixed
// table and with a file of draws, the expected prizes against every draw
// of small lotteries, and the sums past the range refused.
#include "files/report/money_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "files/base/prize_file.h"
#include "files/base/refusal.h"
#include "files/report/figures.h"
#include "files/report/report_case.h"

namespace prognoz {
namespace {

using tests::FiguresOf;
using tests::SmallReportInput;

PrizeTable TableOf(const std::string& text) {
  PrizeTable table;
  const Status read = ReadPrizeFile("prizes.csv", text, MaxNumbers, table);
  EXPECT_TRUE(read.Ok()) << MessagesText(read);
  return table;
}

ReportFigures WithPrizes(ReportInput input, const PrizeTable& table,
                         MinorUnits ticket) {
  input.prizes = ReportPrizes{std::make_shared<const PrizeTable>(table),
                              "prizes.csv", ticket, "Ft"};
  return FiguresOf(input);
}

using ClassRow = std::tuple<int, std::optional<MinorUnits>, std::int64_t,
                            MinorUnits, std::int64_t>;
std::vector<ClassRow> Classes(const MoneyFigures& money) {
  std::vector<ClassRow> rows;
  for (const MoneyClassFigures& c : money.classes)
    rows.emplace_back(c.hits, c.prize, c.winningPairs, c.won, c.unknownPairs);
  return rows;
}

using WinRow = std::tuple<std::size_t, std::int32_t, std::int32_t, MinorUnits>;
std::vector<WinRow> Wins(const MoneyFigures& money) {
  std::vector<WinRow> rows;
  for (const MoneyWinFigures& w : money.biggestWins)
    rows.emplace_back(w.combination, w.drawNumber, w.hits, w.prize);
  return rows;
}

// The small case's pairs: draw 104 gives combination 1 two hits and 2
// none; 105 one and two; 106 one and one. P(h) of 3 of 8, 3 compared:
// 10/56, 30/56, 15/56 and 1/56.
TEST(MoneyFigures, AFixedTableWithAPrizeForNoHit) {
  const PrizeTable table = TableOf("hits;prize\n0;1\n2;5,50\n3;100\n");
  const ReportFigures figures = WithPrizes(SmallReportInput(), table, 200);
  ASSERT_TRUE(figures.money.has_value());
  const MoneyFigures& money = *figures.money;
  EXPECT_FALSE(money.perDraw);
  EXPECT_EQ(money.overflow, MoneyOverflow::None);
  EXPECT_EQ(money.stakes, 3 * 2 * 200);
  EXPECT_EQ(money.won, 550 + 550 + 100);
  EXPECT_EQ(money.balance, 0);
  EXPECT_DOUBLE_EQ(money.returnPercent.value(), 100);
  EXPECT_EQ(money.unknownPrizePairs, 0);
  EXPECT_EQ(Classes(money), (std::vector<ClassRow>{{0, 100, 1, 100, 0},
                                                   {1, 0, 0, 0, 0},
                                                   {2, 550, 2, 1100, 0},
                                                   {3, 10000, 0, 0, 0}}));
  EXPECT_EQ(Wins(money),
            (std::vector<WinRow>{
                {0, 104, 2, 550}, {1, 105, 2, 550}, {1, 104, 0, 100}}));
  EXPECT_EQ(money.combinationWon, (std::vector<MinorUnits>{550, 650}));
  EXPECT_EQ(money.CombinationBalance(0), 550 - 600);
  ASSERT_EQ(money.draws.size(), 3U);
  EXPECT_EQ(money.draws[0].won, 650);
  EXPECT_EQ(money.draws[2].won, 0);
  // Each draw, each combination: (100 * 10 + 550 * 15 + 10000) / 56.
  const double perPair = (100.0 * 10 + 550.0 * 15 + 10000.0) / 56;
  EXPECT_NEAR(money.draws[1].expectedWon.value(), 2 * perPair, 1e-9);
  EXPECT_NEAR(money.expectedWon.value(), 6 * perPair, 1e-9);
  EXPECT_NEAR(money.expectedBalance.value(), 6 * perPair - 1200, 1e-9);
  EXPECT_NEAR(money.ObservedToExpected().value(), 1200 / (6 * perPair), 1e-12);
  EXPECT_FALSE(money.expectedLeavesOut);
}

TEST(MoneyFigures, AFileOfDrawsWithPrizesNotKnown) {
  // Draw 104: 2 hits pay 5.50; 105: 1 hit not known, 2 hits 3.00; 106 has
  // no row, so neither of its pairs is known.
  const PrizeTable table =
      TableOf("draw;hits;prize\n104;2;5.50\n105;1;\n105;2;3\n999;2;7\n");
  const ReportFigures figures = WithPrizes(SmallReportInput(), table, 100);
  const MoneyFigures& money = *figures.money;
  EXPECT_TRUE(money.perDraw);
  EXPECT_EQ(money.won, 550 + 300);
  EXPECT_EQ(money.stakes, 600);
  EXPECT_EQ(money.balance, 250);
  EXPECT_EQ(money.unknownPrizePairs, 3);
  EXPECT_EQ(money.drawsWithoutPrizes, 1);
  EXPECT_EQ(Classes(money),
            (std::vector<ClassRow>{{0, std::nullopt, 0, 0, 0},
                                   {1, std::nullopt, 0, 0, 3},
                                   {2, std::nullopt, 2, 850, 0},
                                   {3, std::nullopt, 0, 0, 0}}));
  EXPECT_EQ(money.draws[1].unknownPairs, 1);
  EXPECT_EQ(money.draws[2].unknownPairs, 2);
  // The classes not known, and draw 106, are left out of the expectation.
  EXPECT_TRUE(money.expectedLeavesOut);
  EXPECT_NEAR(money.draws[0].expectedWon.value(), 2 * 550.0 * 15 / 56, 1e-9);
  EXPECT_NEAR(money.draws[1].expectedWon.value(), 2 * 300.0 * 15 / 56, 1e-9);
  EXPECT_EQ(money.draws[2].expectedWon.value(), 0);
  EXPECT_NEAR(money.expectedWon.value(), 2 * 850.0 * 15 / 56, 1e-9);
}

// A K-of-N lottery whose history holds every K-subset of 1..N once, against
// `combinations`.
ReportInput EveryDrawOf(
    int k, int n, const std::vector<std::vector<std::int32_t>>& combinations) {
  ReportInput input;
  input.numbersPerDraw = k;
  input.numberRange = n;
  input.numbersPerCombination = static_cast<int>(combinations.front().size());
  for (std::size_t i = 0; i < combinations.size(); ++i)
    input.combinations.push_back({static_cast<int>(i) + 1, combinations[i]});
  std::vector<bool> chosen(static_cast<std::size_t>(n), false);
  std::fill(chosen.begin(), chosen.begin() + k, true);
  do {
    std::vector<std::int32_t> numbers;
    for (int x = 0; x < n; ++x)
      if (chosen[static_cast<std::size_t>(x)]) numbers.push_back(x + 1);
    const int row = static_cast<int>(input.draws.size()) + 1;
    input.draws.push_back({row, row, numbers});
  } while (std::prev_permutation(chosen.begin(), chosen.end()));
  return input;
}

// Every draw of a small lottery checked once: what the combinations won
// over all of them is what chance gives them on average, draw by draw.
TEST(MoneyFigures, ExpectedPrizesAreTheMeanOverEveryDraw) {
  struct Case {
    int k;
    int n;
    std::vector<std::vector<std::int32_t>> combinations;
    std::string table;
  };
  const Case cases[] = {
      {3, 7, {{1, 2, 3}, {2, 4, 6}}, "hits;prize\n0;0.50\n2;2\n3;10\n"},
      {3, 7, {{1, 2, 3, 4}, {4, 5, 6, 7}}, "hits;prize\n1;0.01\n3;123.45\n"},
      {4,
       9,
       {{1, 3, 5, 7, 9}, {2, 3, 4, 5, 6}, {9, 8, 7, 6, 1}},
       "hits;prize\n0;3\n2;1\n3;25\n4;1 000\n"},
      {2,
       12,
       {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},  // 10 compared
       "hits;prize\n0;7\n1;0,30\n2;40\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    const ReportInput input = EveryDrawOf(c.k, c.n, c.combinations);
    const PrizeTable table = TableOf(c.table);
    const ReportFigures figures = WithPrizes(input, table, 1);
    const MoneyFigures& money = *figures.money;
    ASSERT_TRUE(money.expectedWon.has_value());
    EXPECT_GT(money.won, 0);
    EXPECT_NEAR(*money.expectedWon, static_cast<double>(money.won),
                1e-9 * static_cast<double>(money.won));
  }
}

TEST(MoneyFigures, WithoutTheChanceModelNoExpectedPrizes) {
  ReportInput input = SmallReportInput();
  input.combinations[1].numbers = {3, 3, 5};  // a repeat
  const PrizeTable table = TableOf("hits;prize\n2;1\n");
  const ReportFigures figures = WithPrizes(input, table, 100);
  EXPECT_FALSE(figures.chanceModel.Applies());
  EXPECT_EQ(figures.money->expectedWon, std::nullopt);
  EXPECT_EQ(figures.money->expectedBalance, std::nullopt);
  EXPECT_EQ(figures.money->ObservedToExpected(), std::nullopt);
  EXPECT_EQ(figures.money->draws[0].expectedWon, std::nullopt);
  EXPECT_EQ(figures.money->won, 100 + 100);
}

TEST(MoneyFigures, TheBiggestWinsAreTenTheFirstMetFirstAmongEquals) {
  ReportInput input = SmallReportInput();
  input.combinations.clear();
  for (int row = 1; row <= 12; ++row)
    input.combinations.push_back({row, {1, 2, 3}});
  // Draw 104 gives each 2 hits, 105 and 106 one.
  const PrizeTable table =
      TableOf("draw;hits;prize\n104;2;5\n105;1;9\n106;1;9\n");
  const MoneyFigures money = *WithPrizes(input, table, 100).money;
  ASSERT_EQ(money.biggestWins.size(), BiggestWinsKept);
  for (std::size_t i = 0; i < BiggestWinsKept; ++i) {
    const MoneyWinFigures& win = money.biggestWins[i];
    EXPECT_EQ(std::tuple(win.combination, win.drawNumber, win.prize),
              std::tuple(i, 105, MinorUnits{900}))
        << i;
  }
  EXPECT_EQ(money.won, 12 * (500 + 900 + 900));
}

TEST(MoneyFigures, SumsPastTheRangeAreFlaggedNeverWrapped) {
  const MinorUnits half = MaxAmount / 2 + 1;
  // Two pairs of 2 hits at more than half the range each.
  const PrizeTable big =
      TableOf("hits;prize\n2;" + ShortAmountText(half) + "\n");
  EXPECT_EQ(WithPrizes(SmallReportInput(), big, 1).money->overflow,
            MoneyOverflow::Won);
  // Stakes of 3 draws times 2 combinations at a sixth of the range.
  const PrizeTable none = TableOf("hits;prize\n");
  EXPECT_EQ(WithPrizes(SmallReportInput(), none, MaxAmount / 6).money->overflow,
            MoneyOverflow::None);
  EXPECT_EQ(
      WithPrizes(SmallReportInput(), none, MaxAmount / 6 + 1).money->overflow,
      MoneyOverflow::Stakes);
  // Up to the range itself, summed exactly.
  const PrizeTable exact =
      TableOf("hits;prize\n2;" + ShortAmountText(MaxAmount / 2) + "\n");
  const MoneyFigures money = *WithPrizes(SmallReportInput(), exact, 1).money;
  EXPECT_EQ(money.overflow, MoneyOverflow::None);
  EXPECT_EQ(money.won, MaxAmount / 2 * 2);
}

}  // namespace
}  // namespace prognoz
