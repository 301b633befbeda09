/*
 * Lays the comparison out as plain text: header lines, cautions, the table of forecasts with a
 * verdict line for each, the table of pairs and a closing note. ComparisonText joins the parts,
 * and the two table builders collect rows of ready cells that AlignedTable sets in columns. The
 * cell texts come from the functions that the HTML page uses too, so both outputs word a figure
 * alike.
 */
#include "files/compare/text.h"

#include <vector>

#include "files/base/aligned_table.h"
#include "files/base/chance/chance_words.h"
#include "files/compare/words.h"

namespace prognoz {
namespace {

using Rows = std::vector<std::vector<std::string>>;

std::string ForecastsTable(const ComparisonFigures& figures,
                           Language language) {
  const ComparisonWords words = ComparisonWordsFor(language);
  // The first row is the heading; each row pushed below must list its cells in this order.
  Rows rows = {{words.forecast, words.shape, words.checkedDraws, words.ratio,
                words.chanceRange, words.p, words.adjustedP}};
  // Verdicts are gathered in the same loop but printed under the table, as they are sentences too
  // long for a column.
  std::string verdicts;
  for (const ComparedForecast& forecast : figures.forecasts) {
    rows.push_back(
        {forecast.name, ShapeText(forecast, language),
         CheckedDrawsText(forecast, language), RatioText(forecast, language),
         ChanceRatioRangeText(forecast, language),
         VerdictPText(forecast, language), AdjustedPText(forecast, language)});
    verdicts +=
        "  " + forecast.name + ": " + VerdictWords(figures, forecast, language);
    // Without tests there are no rare wins to report, and the verdict already says why.
    if (forecast.tests)
      verdicts +=
          ". " + words.rareWins + ": " + RareWinsText(forecast, language);
    verdicts += "\n";
  }
  return AlignedTable(rows, "l") + words.verdict + ":\n" + verdicts +
         AdjustedOverText(figures, false) + "\n";
}

std::string PairsTable(const ComparisonFigures& figures, Language language) {
  const ComparisonWords words = ComparisonWordsFor(language);
  Rows rows = {{words.forecastA, words.forecastB, words.difference, words.draws,
                words.p, words.result}};
  for (const ComparedPair& pair : figures.pairs) {
    rows.push_back(
        {figures.forecasts[pair.a].name, figures.forecasts[pair.b].name,
         DifferenceText(pair, language),
         CountText(pair.draws, words.numberStyle), PairPText(pair, language),
         PairResult(figures, pair, language)});
  }
  // One alignment letter for each of the six columns, so the letters must change with the heading.
  return AlignedTable(rows, "llrrrl") + AdjustedOverText(figures, true) + "\n";
}

}  // namespace

std::string ComparisonText(const ComparisonFigures& figures,
                           Language language) {
  const ComparisonWords words = ComparisonWordsFor(language);
  std::string text =
      words.lottery + ": " + LotteryText(figures.lottery, language) + "\n" +
      words.history + ": " + HistoryText(figures, language) + "\n";
  for (const ComparedForecast& forecast : figures.forecasts) {
    const std::string caution = ForecastCaution(forecast, language);
    // An empty caution adds nothing, not even a blank line.
    if (!caution.empty()) text += caution + "\n";
  }
  text += "\n" + words.forecastsHeading + ":\n" +
          ForecastsTable(figures, language) + "\n" + words.pairsHeading +
          ":\n" + PairsTable(figures, language) + "\n" + words.memoryNote +
          "\n";
  return text;
}

}  // namespace prognoz
