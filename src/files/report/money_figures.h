// What the forecast would have won and cost: the stakes, the prizes of
// every (combination, draw) pair from a prize file, the balance, and beside
// them what chance pays a forecast of the same shape. Amounts are whole
// minor units summed exactly; only the expected prizes, which multiply by
// the probabilities of the hit classes, are in floating point.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "files/base/money_amount.h"
#include "files/base/prize_file.h"
#include "files/report/money_chance.h"

namespace prognoz {

struct ReportInput;
struct ReportFigures;

// The prizes of a check.
struct ReportPrizes {
  // The prize file as read, never null; shared by every copy of the
  // prizes, so that the figures hold what they read.
  std::shared_ptr<const PrizeTable> table;
  std::string fileName;   // as the page names it
  MinorUnits ticket = 0;  // the stake of one combination in one draw
  std::string currency;   // shown after every amount; may be empty
};

// One hit class over the checked draws.
struct MoneyClassFigures {
  int hits = 0;
  // A fixed table's prize of the class; none for a file of draws, or when
  // the table does not know it.
  std::optional<MinorUnits> prize;
  std::int64_t winningPairs = 0;  // pairs with a known prize above 0
  MinorUnits won = 0;             // their prizes
  std::int64_t unknownPairs = 0;  // pairs whose prize is not known
};

// A single win: a combination's prize in a checked draw.
struct MoneyWinFigures {
  std::size_t combination = 0;  // index into ReportFigures::combinations
  std::int32_t drawNumber = 0;
  std::int32_t hits = 0;
  MinorUnits prize = 0;
};

// One checked draw.
struct DrawMoneyFigures {
  MinorUnits won = 0;             // the known prizes of its pairs
  std::int64_t unknownPairs = 0;  // its pairs whose prize is not known
  // What chance pays in it, in minor units, its classes not known left
  // out; none without the chance model.
  std::optional<double> expectedWon;
};

// The biggest single wins kept, and the combinations a table of the most
// won shows.
inline constexpr std::size_t BiggestWinsKept = 10;

// A sum past MaxAmount, which refuses the report.
enum class MoneyOverflow { None, Stakes, Won };

struct MoneyFigures {
  std::string fileName;
  bool perDraw = false;  // a file of draws, else a fixed table
  MinorUnits ticket = 0;
  std::string currency;
  MinorUnits stakes = 0;                // D * NC * ticket
  MinorUnits won = 0;                   // the known prizes of every pair
  MinorUnits balance = 0;               // won - stakes
  std::optional<double> returnPercent;  // won / stakes, none for no stakes
  std::int64_t unknownPrizePairs = 0;
  std::int64_t drawsWithoutPrizes = 0;     // checked draws a file has no row of
  std::vector<MoneyClassFigures> classes;  // 0 .. topClass
  // The biggest single wins, the biggest first, then in draw and in
  // combination order; BiggestWinsKept at most.
  std::vector<MoneyWinFigures> biggestWins;
  std::vector<MinorUnits> combinationWon;  // per combination, in row order
  std::vector<DrawMoneyFigures> draws;     // per checked draw
  // By chance, where the model applies: the expected prizes in minor
  // units, Σ over the checked draws of NC · Σ_h P(h) · prize(h), and the
  // expected balance; the classes and draws whose prize is not known are
  // left out of them, and `expectedLeavesOut` says whether any was.
  std::optional<double> expectedWon;
  std::optional<double> expectedBalance;
  bool expectedLeavesOut = false;
  // What chance pays as a law, where the model applies: its median and
  // range, and the chance that it pays at least `won`.
  std::optional<ChancePayFigures> chance;
  MoneyOverflow overflow = MoneyOverflow::None;

  // won / expectedWon; none without the expectation or when it is 0.
  std::optional<double> ObservedToExpected() const;
  // What a combination won less its stakes, D * ticket.
  MinorUnits CombinationBalance(std::size_t combination) const;
};

// Gathers the money figures draw by draw, as the check meets the hits.
class MoneyCollector {
 public:
  // `input.prizes` must be given; `figures` holds the draws and
  // combinations, and topClass. Both must outlive the collector.
  MoneyCollector(const ReportInput& input, const ReportFigures& figures);

  // Takes the hits of every combination, in row order, in the checked draw
  // `d`.
  void AddDraw(std::size_t d, std::span<const std::int32_t> hits);

  // The figures, with the expected prizes and the law of what chance pays
  // when `probabilities` (P(h) for h = 0 .. topClass) are given; the
  // figures' rare classes must be known by then.
  MoneyFigures Finish(std::span<const double> probabilities);

 private:
  void AddWin(std::size_t c, std::size_t d, std::int32_t hits,
              MinorUnits prize);
  ChancePayFigures ChanceLaw(std::span<const double> probabilities) const;

  const ReportFigures& figures_;
  const PrizeTable& table_;  // the input's
  MoneyFigures money_;
};

}  // namespace prognoz
