/*
 * Adds up in whole minor units what a forecast stakes and wins over the checked draws, and sets
 * beside it what chance would pay. The constructor sizes the figures and works out the stakes,
 * AddDraw takes the hits of one draw at a time, and Finish derives the balance, the return and the
 * expected prizes. The running state sits in money_, whose arrays share the indexes of the draws
 * and combinations in the report figures. Finish reads the sum won, so it must come after the last
 * AddDraw. An overflow is kept as a flag, which stops further counting and leaves the expectation
 * out.
 */
#include "files/report/money_figures.h"

#include <algorithm>

#include "files/report/figures.h"

namespace prognoz {

std::optional<double> MoneyFigures::ObservedToExpected() const {
  // Dividing by an expectation of 0 would give no usable number. Won 300 against 200 expected
  // gives 1.5.
  if (!expectedWon || *expectedWon <= 0) return std::nullopt;
  return static_cast<double>(won) / *expectedWon;
}

MinorUnits MoneyFigures::CombinationBalance(std::size_t combination) const {
  // Each combination's stakes are at most the whole stakes, which fit.
  const auto draws = static_cast<std::int64_t>(this->draws.size());
  // Won 500 with a ticket of 200 over 3 draws gives 500 - 600 = -100.
  return combinationWon[combination] - ticket * draws;
}

MoneyCollector::MoneyCollector(const ReportInput& input,
                               const ReportFigures& figures)
    : figures_(figures), table_(*input.prizes->table) {
  const ReportPrizes& prizes = *input.prizes;
  money_.fileName = prizes.fileName;
  money_.perDraw = table_.perDraw;
  money_.ticket = prizes.ticket;
  money_.currency = prizes.currency;
  money_.classes.resize(static_cast<std::size_t>(figures.topClass) + 1);
  for (std::size_t h = 0; h < money_.classes.size(); ++h) {
    MoneyClassFigures& figure = money_.classes[h];
    figure.hits = static_cast<int>(h);
    // PrizeNotKnown is a marker and not an amount, so it must not reach the optional, whose value
    // the page prints as a prize. A prize of 0 is known and is kept.
    if (!table_.perDraw && table_.fixed.at(h) != PrizeNotKnown)
      figure.prize = table_.fixed.at(h);
  }
  money_.combinationWon.assign(figures.combinations.size(), 0);
  money_.draws.resize(figures.draws.size());
  // Multiplied in two steps, so that an overflow is caught at either one: 300 draws at 200 give
  // 60000 for a combination, and 5 combinations give 300000.
  const std::optional<MinorUnits> perCombination = AmountTimes(
      prizes.ticket, static_cast<std::int64_t>(figures.draws.size()));
  const std::optional<MinorUnits> stakes =
      perCombination
          ? AmountTimes(*perCombination,
                        static_cast<std::int64_t>(figures.combinations.size()))
          : std::nullopt;
  // After an overflow the stakes stay 0, AddDraw ignores its draws and Finish gives neither a
  // return nor an expectation.
  if (stakes) {
    money_.stakes = *stakes;
  } else {
    money_.overflow = MoneyOverflow::Stakes;
  }
}

void MoneyCollector::AddDraw(std::size_t d,
                             std::span<const std::int32_t> hits) {
  if (money_.overflow != MoneyOverflow::None) return;
  const ClassPrizes* prizes = table_.PrizesOf(figures_.draws[d].drawNumber);
  DrawMoneyFigures& draw = money_.draws[d];
  const auto classes = static_cast<std::int32_t>(money_.classes.size());
  // Counted once per call, so a draw must be passed only once. Its pairs still go through the
  // loop, where they count as not known.
  if (prizes == nullptr) ++money_.drawsWithoutPrizes;
  for (std::size_t c = 0; c < hits.size(); ++c) {
    const std::int32_t h = hits[c];
    // Hits past the end of the row pay a known 0, which differs from a prize not known: a row of 4
    // prizes covers 0 to 3 hits, so 4 hits win nothing.
    const MinorUnits prize = prizes == nullptr ? PrizeNotKnown
                             : h < static_cast<std::int32_t>(prizes->size())
                                 ? (*prizes)[static_cast<std::size_t>(h)]
                                 : 0;
    if (prize == PrizeNotKnown) {
      ++draw.unknownPairs;
      // Hits above topClass have no entry in the classes, yet they still count for the draw and
      // the totals.
      if (h < classes)
        ++money_.classes[static_cast<std::size_t>(h)].unknownPairs;
      continue;
    }
    if (prize == 0) continue;
    const std::optional<MinorUnits> won = AmountSum(money_.won, prize);
    if (!won) {
      money_.overflow = MoneyOverflow::Won;
      return;
    }
    // Every sum below is a part of the whole, which fits.
    money_.won = *won;
    draw.won += prize;
    money_.combinationWon[c] += prize;
    if (h < classes) {
      MoneyClassFigures& figure = money_.classes[static_cast<std::size_t>(h)];
      ++figure.winningPairs;
      figure.won += prize;
    }
    AddWin(c, d, h, prize);
  }
  money_.unknownPrizePairs += draw.unknownPairs;
}

void MoneyCollector::AddWin(std::size_t c, std::size_t d, std::int32_t hits,
                            MinorUnits prize) {
  std::vector<MoneyWinFigures>& wins = money_.biggestWins;
  // A full list refuses an equal prize too, because the win met earlier keeps its place.
  if (wins.size() == BiggestWinsKept && prize <= wins.back().prize) return;
  // After the wins of the same prize: those met first stay first.
  const auto at =
      std::upper_bound(wins.begin(), wins.end(), prize,
                       [](MinorUnits value, const MoneyWinFigures& win) {
                         // The list runs downwards, so the comparison is turned round: in 500,
                         // 300, 100 a new 300 lands just before the 100.
                         return value > win.prize;
                       });
  wins.insert(at, {c, figures_.draws[d].drawNumber, hits, prize});
  if (wins.size() > BiggestWinsKept) wins.pop_back();
}

MoneyFigures MoneyCollector::Finish(std::span<const double> probabilities) {
  money_.balance = money_.won - money_.stakes;
  if (money_.stakes > 0)
    money_.returnPercent = 100.0 * static_cast<double>(money_.won) /
                           static_cast<double>(money_.stakes);
  if (probabilities.empty() || money_.overflow != MoneyOverflow::None)
    return money_;
  const auto combinations = static_cast<double>(figures_.combinations.size());
  double expected = 0;
  for (std::size_t d = 0; d < money_.draws.size(); ++d) {
    const ClassPrizes* prizes = table_.PrizesOf(figures_.draws[d].drawNumber);
    double perCombination = 0;
    for (std::size_t h = 0; h < probabilities.size(); ++h) {
      const MinorUnits prize = prizes == nullptr ? PrizeNotKnown : (*prizes)[h];
      if (prize == PrizeNotKnown) {
        money_.expectedLeavesOut = true;
        continue;
      }
      // With chances 0.9 and 0.1 and prizes 0 and 500 this comes to 50 per combination, so 4
      // combinations expect 200 in the draw.
      perCombination += probabilities[h] * static_cast<double>(prize);
    }
    const double drawExpected = combinations * perCombination;
    money_.draws[d].expectedWon = drawExpected;
    expected += drawExpected;
  }
  money_.expectedWon = expected;
  money_.expectedBalance = expected - static_cast<double>(money_.stakes);
  money_.chance = ChanceLaw(probabilities);
  return money_;
}

ChancePayFigures MoneyCollector::ChanceLaw(
    std::span<const double> probabilities) const {
  std::vector<std::vector<MinorUnits>> prizes;
  for (const DrawFigures& draw : figures_.draws) {
    const ClassPrizes* known = table_.PrizesOf(draw.drawNumber);
    // The row starts as zeros and is added even for a draw without prizes, so the rows stay in
    // step with the draws.
    std::vector<MinorUnits>& row = prizes.emplace_back(probabilities.size(), 0);
    for (std::size_t h = 0; known != nullptr && h < row.size(); ++h)
      row[h] = std::max<MinorUnits>((*known)[h], 0);  // not known: left out
  }
  std::vector<std::vector<std::int32_t>> combinations;
  for (const CombinationFigures& combination : figures_.combinations)
    combinations.push_back(combination.numbers);
  ChancePayInput input;
  input.numbersPerDraw = figures_.lottery.numbersPerDraw;
  input.numberRange = figures_.lottery.numberRange;
  input.combinations = combinations;
  input.probabilities = probabilities;
  input.prizes = prizes;
  input.rareWins = figures_.rareWins;
  return ChancePays(input, money_.won);
}

}  // namespace prognoz
