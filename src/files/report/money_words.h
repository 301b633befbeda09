// The words of the money figures in the report's text and page, through
// the message calls: the companion installs the catalog of the report's
// language before the report is made, so the messages speak it; the
// numbers follow `language`'s style.
#pragma once

#include <cstddef>
#include <string>

#include "files/report/figures.h"
#include "files/report/words.h"

namespace prognoz {

// The fixed words, in the installed catalog's language.
struct MoneyWords {
  std::string prizes;       // the overview's term
  std::string heading;      // of the page's section
  std::string explanation;  // what is summed and what chance pays
  std::string stakes;
  std::string won;
  std::string balance;
  std::string returned;  // won ÷ stakes
  std::string classesHeading;
  std::string prize;
  std::string winningPairs;
  std::string unknownPairs;
  std::string biggestHeading;
  std::string biggestNone;  // when nothing was won
  std::string observed;     // the money table's column of this forecast
  std::string expected;     // and of chance's
  std::string chartHeading;
  std::string balanceLine;  // the chart's legend
  std::string expectedLine;
  std::string chartNote;  // under the chart
};

MoneyWords MoneyWordsNow();

// `amount` in `language`'s style, the currency after it when one is given:
// "2,753,665.00 Ft", "2 753 665,00 Ft".
std::string MoneyText(const MoneyFigures& money, MinorUnits amount,
                      Language language);
// The same of an amount computed in floating point, rounded to the minor
// unit.
std::string ExpectedMoneyText(const MoneyFigures& money, double amount,
                              Language language);
// MoneyText with "at least" before it when a prize was not known.
std::string AtLeastMoneyText(const MoneyFigures& money, MinorUnits amount,
                             Language language);
// A percentage with two decimals: "64.46 %".
std::string PercentText(double percent, Language language);

// The prize file and the ticket: "prizes.csv, the prizes of each draw; a
// ticket of 1.00 Ft per combination and draw".
std::string PrizesText(const MoneyFigures& money, Language language);
// The stakes, the prizes won, the balance and the return.
std::string BalanceSentence(const MoneyFigures& money, Language language);
// What chance pays and its balance, with the ratio of won to it, saying
// so when it leaves out prizes not known; or why no expected prizes are
// given.
std::string ChanceBalanceSentence(const ReportFigures& figures,
                                  Language language);
// What chance pays as a law: its median, its 5-95 % range and the chance
// that it pays as much as was won or more, and how that was found (exact,
// or a simulation of so many runs), saying so when it leaves out prizes
// not known. Needs money.chance.
std::string ChanceLawSentence(const MoneyFigures& money, Language language);
// That much of what chance pays on average lies in classes a run is
// unlikely to see, and so most runs pay less; "" when that is not so or
// the median of what chance pays is not below its mean.
std::string UnlikelyClassesSentence(const MoneyFigures& money,
                                    std::int64_t checkedDraws,
                                    Language language);
// The pairs whose prize was not known, and that the sums won are at
// least those shown; "" when every prize was known.
std::string UnknownPrizesSentence(const MoneyFigures& money);
// How many of the checked draws a file of draws has prizes for, when it
// has none for some; "" when it has them all.
std::string DrawsWithoutPrizesSentence(const MoneyFigures& money,
                                       Language language);
// The heading of the combinations that won most, with their count.
std::string MostWonHeading(std::size_t shown, Language language);
// One win: "combination 4 (3, 11, 17, 25, 38, 44), draw 117: 6 hits,
// 2,753,665.00 Ft".
std::string MoneyWinText(const ReportFigures& figures,
                         const MoneyWinFigures& win, Language language);
// The unit of the balance chart's scale, its amounts divided by 1000 to
// the power `thousands`: the currency, "thousand Ft", "millions"; "" for
// units without a currency.
std::string ScaleUnitText(int thousands, const std::string& currency);

}  // namespace prognoz
