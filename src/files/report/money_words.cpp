#include "files/report/money_words.h"

#include "files/base/numbers.h"
#include "files/base/translation.h"

namespace prognoz {
namespace {

NumberStyle AmountStyleOf(Language language) {
  return WordsFor(language).amountStyle;
}

// The amount text with the currency after it, held to it.
std::string WithCurrency(const MoneyFigures& money, std::string amount) {
  if (money.currency.empty()) return amount;
  return amount + "\u00A0" + money.currency;
}

}  // namespace

MoneyWords MoneyWordsNow() {
  return {
      Message("Prizes"),
      Message("Prizes and the balance"),
      Message(
          "Each pair of a combination and a checked draw wins the prize of "
          "its hits in that draw, and stakes one ticket. Chance is a forecast "
          "of the same shape against draws taken at random: in each checked "
          "draw a combination wins on average the sum over the hit classes of "
          "the chance of h hits times the prize of h hits."),
      Message("Stakes"),
      Message("Won"),
      Message("Balance"),
      Message("Return"),
      Message("Winning pairs per hit class"),
      Message("Prize"),
      Message("Winning pairs"),
      Message("Prize not known"),
      Message("The biggest wins"),
      Message("No combination won a prize in a checked draw."),
      Message("The 20 combinations that won most"),
      Message("The balance over the checked draws"),
      Message("Balance"),
      Message("Expected by chance"),
      Message("After each checked draw: the prizes won so far less the stakes, "
              "beside what chance pays a forecast of the same shape less the "
              "same stakes."),
  };
}

std::string MoneyText(const MoneyFigures& money, MinorUnits amount,
                      Language language) {
  return WithCurrency(money, AmountText(amount, AmountStyleOf(language)));
}

std::string ExpectedMoneyText(const MoneyFigures& money, double amount,
                              Language language) {
  return WithCurrency(money,
                      RoundedAmountText(amount, AmountStyleOf(language)));
}

std::string AtLeastMoneyText(const MoneyFigures& money, MinorUnits amount,
                             Language language) {
  std::string text = MoneyText(money, amount, language);
  if (money.unknownPrizePairs == 0) return text;
  // TRANSLATORS: before a sum that leaves out the prizes not known.
  return Message("at least %s", text);
}

std::string PercentText(double percent, Language language) {
  return FixedText(percent, 2, WordsFor(language).numberStyle) + "\u00A0%";
}

std::string PrizesText(const MoneyFigures& money, Language language) {
  const std::string ticket = MoneyText(money, money.ticket, language);
  return money.perDraw
             ? Message(
                   "%1$s, the prizes of each draw; a ticket of %2$s per "
                   "combination and draw",
                   money.fileName, ticket)
             : Message(
                   "%1$s, a fixed prize table; a ticket of %2$s per "
                   "combination and draw",
                   money.fileName, ticket);
}

std::string BalanceSentence(const MoneyFigures& money, Language language) {
  std::string returned = "–";
  if (money.returnPercent) {
    returned = PercentText(*money.returnPercent, language);
    if (money.unknownPrizePairs > 0)
      returned = Message("at least %s", returned);
  }
  // TRANSLATORS: "Stakes 4,980.00 Ft, won 3,210.00 Ft, balance -1,770.00
  // Ft, return 64.46 %".
  return Message("Stakes %1$s, won %2$s, balance %3$s, return %4$s",
                 MoneyText(money, money.stakes, language),
                 AtLeastMoneyText(money, money.won, language),
                 AtLeastMoneyText(money, money.balance, language), returned);
}

std::string ChanceBalanceSentence(const ReportFigures& figures,
                                  Language language) {
  const MoneyFigures& money = *figures.money;
  if (!money.expectedWon) {
    return Message(
        "Expected prizes are not given: %s.",
        ChanceModelReason(figures.chanceModel, figures.lottery, language));
  }
  const std::optional<double> ratio = money.ObservedToExpected();
  // TRANSLATORS: "By chance: won 3,300.12 Ft, balance -1,679.88 Ft;
  // observed / expected 0.9727".
  return Message("By chance: won %1$s, balance %2$s; observed / expected %3$s",
                 ExpectedMoneyText(money, *money.expectedWon, language),
                 ExpectedMoneyText(money, *money.expectedBalance, language),
                 ratio ? FigureText(*ratio, WordsFor(language).numberStyle)
                       : std::string("–"));
}

std::string ChanceLawSentence(const MoneyFigures& money, Language language) {
  const ChancePayFigures& chance = *money.chance;
  const NumberStyle style = WordsFor(language).numberStyle;
  const std::string runs = CountText(chance.runs, style);
  const std::string median = MoneyText(money, chance.median, language);
  const std::string low = MoneyText(money, chance.low, language);
  const std::string high = MoneyText(money, chance.high, language);
  if (!chance.exact && chance.runsAtLeastWon == 0) {
    return Message(
        // TRANSLATORS: as below, when no simulated run paid as much as was
        // won: %4$s is the count of the runs, %5$s one over it.
        "By chance the prizes are %1$s at the median, %2$s–%3$s "
        "in 90 %% of runs, and as much as was won or more in "
        "none of %4$s simulated runs (below %5$s)",
        median, low, high, runs,
        PValueText(1 / static_cast<double>(chance.runs), style));
  }
  // TRANSLATORS: how the law of what chance pays was found, in brackets:
  // exactly, or by a simulation of %s runs of the checked draws.
  const std::string how =
      chance.exact
          ? Message("its exact law")
          : PluralMessage("a simulation of %s run", "a simulation of %s runs",
                          chance.runs, runs);
  return Message(
      // TRANSLATORS: "By chance the prizes are 2,400.00 EUR at the median,
      // 1,900.00–3,300.00 EUR in 90 % of runs, and as much as was won or more
      // with a chance of 0.62 (a simulation of 2000 runs)".
      "By chance the prizes are %1$s at the median, %2$s–%3$s "
      "in 90 %% of runs, and as much as was won or more with a "
      "chance of %4$s (%5$s)",
      median, low, high, PValueText(chance.atLeastWon, style), how);
}

std::string UnlikelyClassesSentence(const MoneyFigures& money,
                                    std::int64_t checkedDraws,
                                    Language language) {
  // Said where the mean misleads: the median falls short of it.
  if (!money.chance || money.chance->unlikelyHits == 0 || !money.expectedWon ||
      static_cast<double>(money.chance->median) >= *money.expectedWon)
    return "";
  const ChancePayFigures& chance = *money.chance;
  const NumberStyle style = WordsFor(language).numberStyle;
  const int hits = chance.unlikelyHits;
  const std::string classes =
      WithHits(hits, hits + 1 < static_cast<int>(money.classes.size()));
  return PluralMessage(
      // TRANSLATORS: "48 % of what chance pays on average comes from the prizes
      // with 5 or more hits, which a run of 300 draws sees with a chance of at
      // most 0.018: most runs pay less than the average."
      "%1$s %% of what chance pays on average comes from the prizes "
      "%2$s, which a run of %3$s draw sees with a chance of at most "
      "%4$s: most runs pay less than the average.",
      "%1$s %% of what chance pays on average comes from the prizes "
      "%2$s, which a run of %3$s draws sees with a chance of at most "
      "%4$s: most runs pay less than the average.",
      checkedDraws, FixedText(100 * chance.unlikelyShare, 0, style), classes,
      CountText(checkedDraws, style), PValueText(chance.unlikelySeen, style));
}

std::string UnknownPrizesSentence(const MoneyFigures& money) {
  const std::int64_t pairs = money.unknownPrizePairs;
  if (pairs == 0) return "";
  return PluralMessage(
      "The prize of %d pair is not known: the sums won are at "
      "least these, and what chance pays leaves out the prizes not "
      "known.",
      "The prizes of %d pairs are not known: the sums won are at "
      "least these, and what chance pays leaves out the prizes not "
      "known.",
      pairs, pairs);
}

std::string DrawsWithoutPrizesSentence(const MoneyFigures& money) {
  const std::int64_t draws = money.drawsWithoutPrizes;
  if (draws == 0) return "";
  return PluralMessage(
      "%1$d checked draw has no row in %2$s, so none of "
      "its prizes is known.",
      "%1$d checked draws have no row in %2$s, so none of "
      "their prizes is known.",
      draws, draws, money.fileName);
}

std::string MoneyWinText(const ReportFigures& figures,
                         const MoneyWinFigures& win, Language language) {
  const CombinationFigures& combination = figures.combinations[win.combination];
  const std::string numbers = NumberListText(combination.numbers);
  // TRANSLATORS: "combination 4 (3, 11, 17, 25, 38, 44), draw 117: 6 hits,
  // 2,753,665.00 Ft".
  return Message("combination %1$d (%2$s), draw %3$d: %4$s, %5$s",
                 combination.row, numbers, win.drawNumber,
                 PluralMessage("%d hit", "%d hits", win.hits, win.hits),
                 MoneyText(*figures.money, win.prize, language));
}

std::string ScaleUnitText(int thousands, const std::string& currency) {
  const bool bare = currency.empty();
  switch (thousands) {
    case 0:
      return currency;
    case 1:
      return bare ? Message("thousands") : Message("thousand %s", currency);
    case 2:
      return bare ? Message("millions") : Message("million %s", currency);
    case 3:
      return bare ? Message("billions") : Message("billion %s", currency);
    case 4:
      return bare ? Message("trillions") : Message("trillion %s", currency);
    default:
      return bare ? Message("quadrillions")
                  : Message("quadrillion %s", currency);
  }
}

}  // namespace prognoz
