// The words of the report's text and page and the sentences that carry
// figures. The words are the installed catalog's (files/base/translation.h);
// the language given, the same, chooses how figures are written and the
// page's lang attribute.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "files/base/chance/chance_words.h"
#include "files/base/language.h"
#include "files/base/numbers.h"
#include "files/report/figures.h"

namespace prognoz {

// The fixed words, in UTF-8.
struct ReportWords {
  std::string languageTag;  // the page's lang attribute
  NumberStyle numberStyle;  // how the text and the page write figures
  NumberStyle amountStyle;  // and amounts of money
  std::string title;
  std::string lottery;
  std::string checkedDraws;
  std::string forecast;
  std::string files;
  std::string terms;  // what a hit is and what "by chance" means
  std::string chanceHeading;
  std::string chanceExplanation;  // what the table counts and compares
  std::string hits;
  std::string observed;  // a column: how many times it was seen
  std::string expected;  // a column: what chance gives on average
  std::string ratio;
  std::string totalMatches;
  std::string sd;
  std::string z;
  std::string p;
  std::string chanceRange;  // the column of chance's 95 % range of T
  std::string rareIntro;    // before the text's lines of the rare wins
  std::string moreFigures;  // what a closed box of further figures holds
  std::string memoryNote;
  std::string drawChartHeading;
  std::string drawChartNone;    // when no class above 1 exists
  std::string drawChartLegend;  // before the legend's colours
  std::string drawAxis;
  std::string drawsAxis;
  std::string classChartHeading;
  std::string classAxis;
  std::string pairsAxis;
  std::string frequencyHeading;
  std::string numberAxis;
  std::string timesDrawnAxis;
  std::string combination;
  std::string numbers;
  std::string matches;
  std::string bestHits;
  std::string bestDraws;
  std::string summaryHeading;
  std::string total;
  std::string averagePerDraw;
  std::string drawNumber;
  std::string rareHeading;
  std::string rareExplanation;  // what a rare win is and its test
  std::string rareNone;         // when no class is rare enough
  std::string rareDraws;
  std::string rarePerDraw;
  std::string rareExpected;
  std::string runChartHeading;
  std::string runLine;  // the legend of the run
  std::string runBand;  // the legend of chance's band
  std::string runNote;  // under the chart: how to read the band
};

ReportWords WordsFor(Language language);

// The rows, draw numbers and count of the checked draws.
std::string RangeText(const RangeFigures& range, Language language);
// The combinations, their size and how many numbers of each are compared.
std::string ForecastText(const ForecastFigures& forecast, Language language);
// Whether the forecast did better than chance at the 5 % level by the one
// verdict over all the tests, naming the rare class that decided it; or
// why chance cannot be judged.
std::string VerdictSentence(const ReportFigures& figures, Language language);
// "h hits" or "h or more hits", as a table's cell ("6", "5 or more").
std::string HitsLabel(int hits, bool orMore, Language language);
// The draws of a rare class: "Draws with 5 or more hits" (the top class
// has no "or more").
std::string RareClassTitle(const RareWinTest& test, int topClass,
                           Language language);
// One rare class's test: "Draws with 5 or more hits: 3; expected by chance
// 0.03704, p 8.4 · 10⁻⁶", with "at most" before both figures where q_h is
// the union bound.
std::string RareWinText(const RareWinTest& test, int topClass,
                        Language language);
// A figure of a rare class as a cell shows it: "at most 0.03704" where q_h
// is the union bound.
std::string RareFigureText(const RareWinTest& test, double figure,
                           Language language);
// How the verdict's p weighs the tests.
std::string VerdictNote(const ReportFigures& figures, Language language);
// Why the verdict's p is above the best single test's when several tests
// were made, or why it is 1; "" with one test or without the model.
std::string VerdictChecksSentence(const ReportFigures& figures,
                                  Language language);
// Before a verdict of better, when a combination holds a checked draw
// whole: that the verdict holds only for a forecast made before those
// draws; "" otherwise.
std::string HindsightNote(const ReportFigures& figures, Language language);
// The few words under the total matches on how p and the range were found.
std::string MatchesMethodNote(const MatchTest& test);
// The total matches beside chance: "All hits together: 7; by chance 6.750
// on average, and 95 times in 100 from 4 to 10"; the observed count alone
// without the model.
std::string TotalMatchesSentence(const MatchFigures& matches,
                                 Language language);
// What p is and the total matches' p: "p, the chance that luck alone gives
// as many hits or more: 0.555 (exact)". Needs matches.test.
std::string MatchesPSentence(const MatchFigures& matches, Language language);
// The heading of the best combinations, with their count.
std::string BestHeading(std::size_t shown, Language language);
// The heading of the top wins: "Wins with 5 or more hits".
std::string TopWinsHeading(const ReportFigures& figures, Language language);
// Instead of the table of top wins when there are none.
std::string TopWinsNone(const ReportFigures& figures, Language language);
// One win: "combination 4 (3, 11, 17, 25, 38, 44), draw 117: 6 hits".
std::string TopWinText(const ReportFigures& figures, const TopWinFigures& win,
                       Language language);
// The pairs counted in no class; "" when there are none.
std::string AboveTopClassSentence(const ReportFigures& figures,
                                  Language language);
// "and 37 more", closing a list cut short.
std::string MoreText(std::size_t more, Language language);
// Instead of the report when the history `historyName` holds no draw: that
// there is nothing to check and no file is written.
std::string NoDrawsText(const std::string& historyName, Language language);
// The same when the forecast `forecastName` holds no combination.
std::string NoCombinationsText(const std::string& forecastName,
                               Language language);

}  // namespace prognoz
