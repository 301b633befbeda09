// The words of the report's text and page, in Russian or English, and the
// sentences that carry figures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "files/report/figures.h"

namespace prognoz {

enum class ReportLanguage { Russian, English };

// The fixed words; every one is UTF-8.
struct ReportWords {
  const char* languageTag;  // the page's lang attribute
  const char* title;
  const char* lottery;
  const char* checkedDraws;
  const char* forecast;
  const char* files;
  const char* chanceHeading;
  const char* chanceExplanation;  // what the table counts and compares
  const char* hits;
  const char* observed;
  const char* expected;
  const char* ratio;
  const char* totalMatches;
  const char* expectedInText;  // "expected by chance" within a sentence
  const char* sdInText;        // "sd" within a sentence
  const char* sd;
  const char* z;
  const char* p;
  const char* memoryNote;
  const char* drawChartHeading;
  const char* drawChartNone;  // when no class above 1 exists
  const char* drawAxis;
  const char* combinationsAxis;
  const char* classChartHeading;
  const char* classAxis;
  const char* pairsAxis;
  const char* frequencyHeading;
  const char* numberAxis;
  const char* timesDrawnAxis;
  const char* bestHeading;
  const char* row;
  const char* numbers;
  const char* matches;
  const char* bestHits;
  const char* bestDraws;
  const char* summaryHeading;
  const char* total;
  const char* averagePerDraw;
};

const ReportWords& WordsFor(ReportLanguage language);

// "6 of 49".
std::string LotteryText(const LotteryFigures& lottery, ReportLanguage language);
// The rows, draw numbers and count of the checked draws.
std::string RangeText(const RangeFigures& range, ReportLanguage language);
// The combinations, their size and how many numbers of each are compared.
std::string ForecastText(const ForecastFigures& forecast,
                         ReportLanguage language);
// Why the chance model does not apply, naming the row; "" when it does.
std::string ChanceModelReason(const ChanceModelVerdict& verdict,
                              const LotteryFigures& lottery,
                              ReportLanguage language);
// Whether the forecast did better than chance at the 5 % level, or why that
// cannot be said.
std::string VerdictSentence(const ReportFigures& figures,
                            ReportLanguage language);
// The pairs counted in no class; "" when there are none.
std::string AboveTopClassSentence(const ReportFigures& figures,
                                  ReportLanguage language);
// "and 37 more", closing a list cut short.
std::string MoreText(std::size_t more, ReportLanguage language);
// Instead of the report when the history `historyName` holds no draw: that
// there is nothing to check and no file is written.
std::string NoDrawsText(const std::string& historyName,
                        ReportLanguage language);

}  // namespace prognoz
