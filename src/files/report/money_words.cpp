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
  // Without a currency the bare number is returned, with no space left hanging at its end.
  if (money.currency.empty()) return amount;
  return amount + "\u00A0" + money.currency;
}

}  // namespace

MoneyWords MoneyWordsNow() {
  return {
      Message("Prizes"),
      Message("Prizes and the balance"),
      Message(
          "Each combination stakes one ticket in each checked draw and wins "
          "the prize of its hits in that draw; the return is the share of the "
          "stakes won back. By chance: what the same forecast wins on average "
          "in draws made at random."),
      Message("Stakes"),
      Message("Won"),
      Message("Balance"),
      Message("Return"),
      Message("Wins by hits"),
      Message("Prize"),
      Message("Wins"),
      Message("Prize not known"),
      Message("The biggest wins"),
      Message("No combination won a prize in a checked draw."),
      Message("This forecast"),
      Message("By chance, on average"),
      Message("The balance over the checked draws"),
      Message("This forecast"),
      Message("By chance, on average"),
      Message("After each checked draw: what the forecast has won so far less "
              "its stakes, beside what chance pays the same forecast on "
              "average less the same stakes."),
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
  const std::string won =
      ExpectedMoneyText(money, *money.expectedWon, language);
  const std::string balance =
      ExpectedMoneyText(money, *money.expectedBalance, language);
  const std::optional<double> ratio = money.ObservedToExpected();
  const std::string times =
      ratio ? FigureText(*ratio, WordsFor(language).numberStyle) : "–";
  if (money.expectedLeavesOut)
    return Message(
        // TRANSLATORS: "By chance, leaving out the prizes not known, the
        // same forecast wins 4.55 Ft on average, a balance of -1.45 Ft;
        // this one won 1.867 times that."
        "By chance, leaving out the prizes not known, the same forecast wins "
        "%1$s on average, a balance of %2$s; this one won %3$s times that.",
        won, balance, times);
  return Message(
      // TRANSLATORS: "By chance the same forecast wins 4.55 Ft on average, a
      // balance of -1.45 Ft; this one won 1.867 times that."
      "By chance the same forecast wins %1$s on average, a balance of %2$s; "
      "this one won %3$s times that.",
      won, balance, times);
}

std::string ChanceLawSentence(const MoneyFigures& money, Language language) {
  const ChancePayFigures& chance = *money.chance;
  const NumberStyle style = WordsFor(language).numberStyle;
  const std::string runs = CountText(chance.runs, style);
  const std::string median = MoneyText(money, chance.median, language);
  const std::string low = MoneyText(money, chance.low, language);
  const std::string high = MoneyText(money, chance.high, language);
  // TRANSLATORS: how the law of what chance pays was found, in brackets:
  // exactly, or by a simulation of %s runs of the checked draws.
  const std::string how =
      chance.exact
          ? Message("counted exactly")
          : PluralMessage("a simulation of %s run", "a simulation of %s runs",
                          chance.runs, runs);
  const std::string atLeast =
      !chance.exact && chance.runsAtLeastWon == 0
          // TRANSLATORS: after "…;", when no simulated run paid as much as
          // was won: %1$s is the count of the runs, %2$s one over it.
          ? Message(
                "none of %1$s simulated runs won as much as this forecast "
                "(a chance below %2$s)",
                runs, PValueText(1 / static_cast<double>(chance.runs), style))
          // TRANSLATORS: after "…;": "it wins as much as this forecast or
          // more with a chance of 0.62 (a simulation of 20000 runs)".
          : Message(
                "it wins as much as this forecast or more with a chance "
                "of %1$s (%2$s)",
                PValueText(chance.atLeastWon, style), how);
  if (money.expectedLeavesOut)
    return Message(
        // TRANSLATORS: as below, with the prizes not known left out.
        "Leaving out the prizes not known, luck wins %1$s or less half the "
        "time and from %2$s to %3$s 90 times in 100; %4$s",
        median, low, high, atLeast);
  return Message(
      // TRANSLATORS: "Luck wins 2,400.00 EUR or less half the time and from
      // 1,900.00 EUR to 3,300.00 EUR 90 times in 100; it wins as much as …".
      "Luck wins %1$s or less half the time and from %2$s to %3$s 90 times "
      "in 100; %4$s",
      median, low, high, atLeast);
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
      // TRANSLATORS: "48 % of chance's average comes from the prizes with 5
      // or more hits, which luck gives in 300 draws with a chance of at most
      // 0.018: most of the time luck wins less than its average."
      "%1$s %% of chance's average comes from the prizes %2$s, which luck "
      "gives in %3$s draw with a chance of at most %4$s: most of the time "
      "luck wins less than its average.",
      "%1$s %% of chance's average comes from the prizes %2$s, which luck "
      "gives in %3$s draws with a chance of at most %4$s: most of the time "
      "luck wins less than its average.",
      checkedDraws, FixedText(100 * chance.unlikelyShare, 0, style), classes,
      CountText(checkedDraws, style), PValueText(chance.unlikelySeen, style));
}

std::string UnknownPrizesSentence(const MoneyFigures& money) {
  const std::int64_t pairs = money.unknownPrizePairs;
  if (pairs == 0) return "";
  return PluralMessage(
      "The prize is not known for %d combination in its draw: the sums won "
      "are at least these.",
      "The prize is not known for %d combinations in their draws: the sums "
      "won are at least these.",
      pairs, pairs);
}

std::string DrawsWithoutPrizesSentence(const MoneyFigures& money,
                                       Language language) {
  const std::int64_t without = money.drawsWithoutPrizes;
  if (without == 0) return "";
  const auto checked = static_cast<std::int64_t>(money.draws.size());
  const NumberStyle style = WordsFor(language).numberStyle;
  return PluralMessage(
      // TRANSLATORS: "Only 120 of the 300 checked draws have prizes in
      // prizes.csv; for the others no prize is known."
      "Only %1$s of the %2$s checked draw has prizes in %3$s; for the "
      "others no prize is known.",
      "Only %1$s of the %2$s checked draws have prizes in %3$s; for the "
      "others no prize is known.",
      checked, CountText(checked - without, style), CountText(checked, style),
      money.fileName);
}

std::string MostWonHeading(std::size_t shown, Language language) {
  const auto count = static_cast<std::int64_t>(shown);
  return PluralMessage("The combination that won most",
                       "The %s combinations that won most", count,
                       CountText(count, WordsFor(language).numberStyle));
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
