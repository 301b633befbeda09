// The words of the comparison's text and page and the sentences that carry
// its figures, in the installed catalog's language; the language given,
// the same, chooses how figures are written and the page's lang attribute.
#pragma once

#include <string>

#include "files/base/language.h"
#include "files/base/numbers.h"
#include "files/compare/comparison.h"

namespace prognoz {

// The fixed words, in UTF-8.
struct ComparisonWords {
  std::string languageTag;  // the page's lang attribute
  NumberStyle numberStyle;  // how the text and the page write figures
  std::string title;
  std::string lottery;
  std::string history;
  std::string forecasts;
  std::string forecastsHeading;
  std::string forecast;  // the columns of the forecasts' table
  std::string shape;
  std::string checkedDraws;
  std::string ratio;
  std::string chanceRange;
  std::string ratioAndRange;  // the page's column of both
  std::string rareWins;
  std::string p;
  std::string adjustedP;
  std::string verdict;
  std::string pairsHeading;
  std::string matrixHeading;
  std::string matrixNote;  // how to read the matrix
  std::string forecastA;   // the columns of the pairs' table
  std::string forecastB;
  std::string difference;
  std::string draws;
  std::string result;
  std::string chartHeading;
  std::string drawAxis;
  std::string memoryNote;
};

ComparisonWords ComparisonWordsFor(Language language);

// The history's rows and draw numbers: "Tyraji.txt, rows 1–300, draw
// numbers 1–300".
std::string HistoryText(const ComparisonFigures& figures, Language language);
// "40 × 6", with the numbers compared where fewer are: "40 × 12 (10
// compared)".
std::string ShapeText(const ComparedForecast& forecast, Language language);
// "300 (rows 1–300)", the count first.
std::string CheckedDrawsText(const ComparedForecast& forecast,
                             Language language);
// Observed / expected matches, "–" where chance cannot be judged.
std::string RatioText(const ComparedForecast& forecast, Language language);
// Chance's 95 % range of the total matches as ratios to the expected
// total, beside the observed ratio: "0.9850–1.015"; "–" where chance
// cannot be judged or expects nothing.
std::string ChanceRatioRangeText(const ComparedForecast& forecast,
                                 Language language);
// The rare classes' tests: "6 hits: 1 draw, p 0.0030; ...", "none".
std::string RareWinsText(const ComparedForecast& forecast, Language language);
// The verdict's p and its adjusted p, "at most" before each that bounds
// the exact one; "–" where chance cannot be judged.
std::string VerdictPText(const ComparedForecast& forecast, Language language);
std::string AdjustedPText(const ComparedForecast& forecast, Language language);
// "better than chance", "not shown better than chance", or why chance
// cannot be judged.
std::string VerdictWords(const ComparisonFigures& figures,
                         const ComparedForecast& forecast, Language language);
// The caution of a forecast that holds a checked draw, after its name; ""
// when it holds none.
std::string ForecastCaution(const ComparedForecast& forecast,
                            Language language);
// What the table of forecasts shows, why the p are adjusted and how.
std::string ForecastsExplanation(const ComparisonFigures& figures,
                                 Language language);
// How each forecast's p was found.
std::string ForecastsMethodNote(const ComparisonFigures& figures);
// What the pairs' tests are and how their p are adjusted.
std::string PairsExplanation(const ComparisonFigures& figures,
                             Language language);
// The difference of a pair per compared number and draw, signed.
std::string DifferenceText(const ComparedPair& pair, Language language);
// A pair's two-sided p with how it was found: "0.0012 (exact)"; "–" for a
// pair not judged.
std::string PairPText(const ComparedPair& pair, Language language);
// "edge did better than random (p = 0.0012)", with the adjusted p; "no
// difference shown"; or why the pair is not judged.
std::string PairResult(const ComparisonFigures& figures,
                       const ComparedPair& pair, Language language);
// The line of the text under a table: over how many the p were adjusted
// and what passes; `pairs` for the pairs' table.
std::string AdjustedOverText(const ComparisonFigures& figures, bool pairs);
// How the pairs' p were found.
std::string PairsMethodNote(const ComparisonFigures& figures);
// The note under the chart, naming the forecast whose band it shows.
std::string ChartNote(const ComparisonFigures& figures, std::size_t widest);
// Instead of the comparison when the history holds no draw.
std::string NoDrawsToCompare(const std::string& historyName);

}  // namespace prognoz
