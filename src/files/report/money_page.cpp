/*
 * Builds the HTML of the report's money section as one string from figures that are already worked
 * out. MoneySection sets the order of the parts and calls a helper for each table, while the
 * sentences come from the money words. It reads figures.money without testing it, so the caller
 * must have set it. Whether money.expectedWon is present decides if the columns and sentences on
 * chance appear. Amounts in the summary and class tables are given twice, as text for the reader
 * and as a plain value for the cell's data, and the two must come from the same figure.
 */
#include "files/report/money_page.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

#include "files/base/escape.h"
#include "files/base/numbers.h"
#include "files/base/page_cells.h"
#include "files/base/translation.h"
#include "files/report/charts.h"
#include "files/report/money_words.h"

namespace prognoz {
namespace {

// The text is escaped here, but the id and the class go into the markup as they are, so pass only
// plain names for them. Without a class the attribute is left out.
std::string Paragraph(const char* id, const std::string& text,
                      const char* cssClass = nullptr) {
  std::string html = std::string("<p id=\"") + id + "\"";
  if (cssClass != nullptr) html += std::string(" class=\"") + cssClass + "\"";
  return html + ">" + HtmlText(text) + "</p>\n";
}

// The shown text comes in ready made, so a caller can put "at least" before it while the plain
// value stays a bare amount.
std::string AmountCell(const std::string& id, const std::string& shown,
                       MinorUnits amount, const std::string& label = "") {
  return Cell(id, HtmlText(shown), PlainAmountText(amount), label);
}

// An expectation is a floating point number, so both the shown text and the plain value are
// rounded, the latter in the plain number style.
std::string ExpectedCell(const std::string& id, const MoneyFigures& money,
                         double amount, Language language) {
  return Cell(id, HtmlText(ExpectedMoneyText(money, amount, language)),
              RoundedAmountText(amount, PlainNumbers));
}

// The stakes, the prizes won, the balance and the return, beside what
// chance pays where the model applies.
std::string MoneyTable(const ReportFigures& figures, Language language,
                       const MoneyWords& words) {
  const MoneyFigures& money = *figures.money;
  const ReportWords& report = WordsFor(language);
  // Finish sets expectedWon and expectedBalance together, so this one test covers reading both
  // below.
  const bool chance = money.expectedWon.has_value();
  std::string table = TableOpen("money-table", false) + "<thead>" +
                      (chance ? HeadingRow({"", words.observed, words.expected})
                              : HeadingRow({"", words.observed})) +
                      "</thead>\n<tbody>\n";
  // Drops the expected cell when there is no chance column, so that a row has as many cells as the
  // heading.
  const auto row = [&](const std::string& label, const std::string& observed,
                       const std::string& expected) {
    table += "<tr><th>" + HtmlText(label) + "</th>" + observed +
             (chance ? expected : std::string()) + "</tr>\n";
  };
  // Chance plays the same tickets, so both columns show the same stakes.
  row(words.stakes,
      AmountCell("money-stakes", MoneyText(money, money.stakes, language),
                 money.stakes),
      AmountCell("money-expected-stakes",
                 MoneyText(money, money.stakes, language), money.stakes));
  // The arguments are worked out before row can drop the expected cell, so the optional has to be
  // tested here as well.
  row(words.won,
      AmountCell("money-won", AtLeastMoneyText(money, money.won, language),
                 money.won),
      chance ? ExpectedCell("money-expected-won", money, *money.expectedWon,
                            language)
             : std::string());
  // The stakes are exact, so when prizes not known make the sum won a lower bound, the balance is
  // one too.
  row(words.balance,
      AmountCell("money-balance",
                 AtLeastMoneyText(money, money.balance, language),
                 money.balance),
      chance ? ExpectedCell("money-expected-balance", money,
                            *money.expectedBalance, language)
             : std::string());
  // A missing percent shows a dash with "null" as its plain value, which keeps it apart from a
  // real return of 0.
  const auto percentCell = [&](const char* id, std::optional<double> percent,
                               bool atLeast) {
    if (!percent) return Cell(id, "–", "null");
    std::string shown = PercentText(*percent, language);
    if (atLeast) shown = Message("at least %s", shown);
    return Cell(id, HtmlText(shown), RealText(*percent));
  };
  std::optional<double> expectedReturn;
  // Stakes of 0 would divide by zero, so the return is then left empty. Expected prizes of 455 on
  // stakes of 600 give 75.83 %.
  if (chance && money.stakes > 0)
    expectedReturn =
        100 * *money.expectedWon / static_cast<double>(money.stakes);
  row(words.returned,
      percentCell("money-return", money.returnPercent,
                  money.unknownPrizePairs > 0),
      percentCell("money-expected-return", expectedReturn, false));
  // The ratio compares the two columns and belongs under the first, so the row is written by hand,
  // with an empty last cell to fill the third column. It is a dash when the expectation is 0.
  if (chance) {
    const std::optional<double> ratio = money.ObservedToExpected();
    table += "<tr><th>" + HtmlText(report.ratio) + "</th>" +
             (ratio ? FigureCell("money-ratio", *ratio, report.numberStyle)
                    : std::string("<td id=\"money-ratio\">–</td>")) +
             "<td></td></tr>\n";
  }
  return Boxed(table + "</tbody>\n</table>\n");
}

std::string ClassTable(const MoneyFigures& money, Language language,
                       const MoneyWords& words) {
  const ReportWords& report = WordsFor(language);
  // Only a fixed table has one prize per class. In a file of draws the prize can change from draw
  // to draw, so the column is left out.
  const bool fixed = !money.perDraw;
  std::vector<std::string> heading = {report.hits};
  if (fixed) heading.push_back(words.prize);
  // The headings must stay in the order in which the loop below writes its cells.
  heading.insert(heading.end(),
                 {words.winningPairs, words.won, words.unknownPairs});
  std::string table = TableStart("money-classes", true, heading);
  for (const MoneyClassFigures& figure : money.classes) {
    // The ids of the row's cells build on this one: 3 hits give money-h3, and its prize cell is
    // money-h3-prize.
    const std::string id = "money-h" + IntegerText(figure.hits);
    table += "<tr id=\"" + id + "\"><th" + LabelAttribute(report.hits) + ">" +
             IntegerText(figure.hits) + "</th>";
    if (fixed) {
      // This tests whether the prize is known, not whether it is above 0, so a known prize of 0 is
      // shown as an amount and only a missing one as a dash.
      table += figure.prize
                   ? AmountCell(id + "-prize",
                                MoneyText(money, *figure.prize, language),
                                *figure.prize, words.prize)
                   : "<td id=\"" + id + "-prize\"" +
                         LabelAttribute(words.prize) + ">–</td>";
    }
    // The sum won carries no "at least" here; the count of pairs not known in the last cell tells
    // when it is incomplete.
    table += CountCell(id + "-pairs", figure.winningPairs, report.numberStyle,
                       words.winningPairs) +
             AmountCell(id + "-won", MoneyText(money, figure.won, language),
                        figure.won, words.won) +
             CountCell(id + "-unknown", figure.unknownPairs, report.numberStyle,
                       words.unknownPairs) +
             "</tr>\n";
  }
  return Boxed(table + "</tbody>\n</table>\n");
}

std::string BiggestWins(const ReportFigures& figures, Language language,
                        const MoneyWords& words) {
  const MoneyFigures& money = *figures.money;
  const ReportWords& report = WordsFor(language);
  std::string html = "<h3>" + HtmlText(words.biggestHeading) + "</h3>\n";
  if (money.biggestWins.empty())
    return html + Paragraph("biggest-wins-none", words.biggestNone);
  std::string table = TableStart("biggest-wins", true,
                                 {report.combination, report.numbers,
                                  report.drawNumber, report.hits, words.prize});
  // AddWin has already put the wins in order and limited their number, so they are written as they
  // come.
  for (const MoneyWinFigures& win : money.biggestWins) {
    // The win holds an index into the combinations, while the reader is shown the combination's
    // own row number.
    const CombinationFigures& combination =
        figures.combinations[win.combination];
    table += "<tr class=\"biggest-win\">" +
             TextCell("combination", report.combination,
                      IntegerText(combination.row)) +
             TextCell("numbers", report.numbers,
                      NumberListText(combination.numbers)) +
             TextCell("draw", report.drawNumber, IntegerText(win.drawNumber)) +
             TextCell("hits", report.hits, IntegerText(win.hits)) +
             TextCell("prize", words.prize,
                      HtmlText(MoneyText(money, win.prize, language))) +
             "</tr>\n";
  }
  return html + Boxed(table + "</tbody>\n</table>\n");
}

// The combinations that won anything, the most first, the lower row first
// among equals.
std::string MostWon(const ReportFigures& figures, Language language,
                    const MoneyWords& words) {
  const MoneyFigures& money = *figures.money;
  const ReportWords& report = WordsFor(language);
  // Holds indexes and not amounts, so that the numbers, the sum won and the balance of a
  // combination can be looked up together after sorting.
  std::vector<std::size_t> order;
  for (std::size_t c = 0; c < money.combinationWon.size(); ++c)
    if (money.combinationWon[c] > 0) order.push_back(c);
  // With no winner the heading is left out along with the table.
  if (order.empty()) return "";
  const std::size_t shown = std::min(order.size(), MostWonShown);
  // Only the rows to be shown need sorting; the rest stay in no particular order.
  std::partial_sort(
      order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown),
      order.end(), [&](std::size_t a, std::size_t b) {
        // Equal sums fall back to the index, since partial_sort does not keep equal items in their
        // order. Sums of 500, 900 and 500 give the order 1, 0, 2.
        if (money.combinationWon[a] != money.combinationWon[b])
          return money.combinationWon[a] > money.combinationWon[b];
        return a < b;
      });
  std::string table = TableStart(
      "most-won", true,
      {report.combination, report.numbers, words.won, words.balance});
  for (std::size_t i = 0; i < shown; ++i) {
    const std::size_t c = order[i];
    const CombinationFigures& combination = figures.combinations[c];
    // The balance can be negative even here: 500 won over 10 draws with a ticket of 200 leaves
    // -1500.
    table +=
        "<tr class=\"combination\">" +
        TextCell("row", report.combination, IntegerText(combination.row)) +
        TextCell("numbers", report.numbers,
                 NumberListText(combination.numbers)) +
        TextCell(
            "won", words.won,
            HtmlText(MoneyText(money, money.combinationWon[c], language))) +
        TextCell(
            "balance", words.balance,
            HtmlText(MoneyText(money, money.CombinationBalance(c), language))) +
        "</tr>\n";
  }
  // The heading takes the number of rows shown, not the number of winners, so its wording matches
  // the table.
  return "<h3>" + HtmlText(MostWonHeading(shown, language)) + "</h3>\n" +
         Boxed(table + "</tbody>\n</table>\n");
}

}  // namespace

std::string MoneySection(const ReportFigures& figures, Language language) {
  const MoneyFigures& money = *figures.money;
  const MoneyWords words = MoneyWordsNow();
  std::string html = "<section id=\"money\">\n<h2>" + HtmlText(words.heading) +
                     "</h2>\n<p>" + HtmlText(PrizesText(money, language)) +
                     "</p>\n";
  // The sentence is empty when no checked draw lacks prizes, and an empty paragraph must not be
  // written.
  const std::string noRows = DrawsWithoutPrizesSentence(money, language);
  if (!noRows.empty()) html += Paragraph("money-no-rows", noRows, "note");
  html += "<p>" + HtmlText(words.explanation) + "</p>\n" +
          MoneyTable(figures, language, words);
  // One function words both cases: without an expectation it gives the reason why, so only the id
  // and the note style differ.
  html += money.expectedWon
              ? Paragraph("money-expected",
                          ChanceBalanceSentence(figures, language))
              : Paragraph("money-no-model",
                          ChanceBalanceSentence(figures, language), "note");
  // ChanceLawSentence reads money.chance without testing it, and its text ends without a full
  // stop, which is added here.
  if (money.chance)
    html += Paragraph("money-chance", ChanceLawSentence(money, language) + ".");
  // Empty unless the median of what chance pays lies below its mean, as when rare big prizes lift
  // the average: a median of 2400 against a mean of 4000 qualifies if such a class was found.
  const std::string unlikely =
      UnlikelyClassesSentence(money, figures.range.checkedDraws, language);
  if (!unlikely.empty()) html += Paragraph("money-unlikely", unlikely);
  const std::string unknown = UnknownPrizesSentence(money);
  if (!unknown.empty()) html += Paragraph("money-unknown", unknown, "note");
  html += "<h3>" + HtmlText(words.classesHeading) + "</h3>\n" +
          ClassTable(money, language, words);
  html += BiggestWins(figures, language, words);
  // The chart is markup already, so it is added without HtmlText, which would turn its tags into
  // visible text.
  html += "<h3>" + HtmlText(words.chartHeading) + "</h3>\n" +
          BalanceChartSvg(figures, language) +
          Paragraph("balance-note", words.chartNote, "note");
  // Adds nothing when no combination won, so the section can end with the chart's note.
  html += MostWon(figures, language, words);
  return html + "</section>\n";
}

}  // namespace prognoz
