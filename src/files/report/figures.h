// ReportFigures: everything the report's page, JSON, CSV and text show, and
// the builder that gathers them from the checked draws, the forecast and the
// hit counts of every (combination, draw) pair.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "check/tables.h"
#include "files/base/chance/chance_model.h"
#include "files/report/money_figures.h"

namespace prognoz {

// One checked draw as the history holds it.
struct ReportDraw {
  int row = 0;                        // 1-based row of the history
  std::int32_t drawNumber = 0;        // the draw's own number
  std::vector<std::int32_t> numbers;  // its K numbers
};

// One combination as the forecast holds it.
struct ReportCombination {
  int row = 0;                        // 1-based row of the forecast
  std::vector<std::int32_t> numbers;  // all M numbers read
};

// What the builder reads besides the hit counts.
struct ReportInput {
  std::string historyName;  // the files' names as the page shows them
  std::string forecastName;
  int numbersPerDraw = 0;         // K
  int numberRange = 0;            // N
  int numbersPerCombination = 0;  // M; at most MaxComparedNumbers compared
  std::vector<ReportDraw> draws;  // the checked draws, in row order
  std::vector<ReportCombination> combinations;  // in row order, M numbers
  std::optional<ReportPrizes> prizes;           // none: no money figures
};

// Gives the hit count of every combination, in row order, against the
// checked draw `checkedDraw` (an index into ReportInput::draws). Called once
// per draw, in order; the span must stay valid until the next call.
using DrawHitsSource =
    std::function<std::span<const std::int32_t>(std::size_t checkedDraw)>;

// One hit class over all checked draws.
struct HitClassFigures {
  int hits = 0;
  std::int64_t observed = 0;       // (combination, draw) pairs with `hits`
  std::optional<double> expected;  // by chance; none without the model
};

// One checked draw's classes.
struct DrawFigures {
  int row = 0;
  std::int32_t drawNumber = 0;
  std::vector<std::int64_t> classCounts;  // combinations with 0..top hits
  std::int64_t aboveTopClass = 0;  // combinations with more hits than top
  std::int64_t matches = 0;        // the hits of every combination, summed
};

// A win shown first: a combination and a checked draw in which it had
// topWinHits or more hits.
struct TopWinFigures {
  std::size_t combination = 0;  // index into ReportFigures::combinations
  std::int32_t drawNumber = 0;
  std::int32_t hits = 0;
};

// The most top wins the figures keep; the count goes on past them.
inline constexpr std::size_t TopWinsKept = 1000;

// The total of all hits against chance.
struct MatchFigures {
  std::int64_t observed = 0;      // T
  std::optional<MatchTest> test;  // none without the model
};

// One combination over all checked draws.
struct CombinationFigures {
  int row = 0;
  std::vector<std::int32_t> numbers;          // the compared ones
  std::int64_t matches = 0;                   // its hits summed over the draws
  std::int32_t bestHits = 0;                  // its most hits in one draw
  std::vector<std::int32_t> bestDrawNumbers;  // where it had them, in order
};

// A class of the summary, which covers 2 .. top hits.
struct SummaryClassFigures {
  int hits = 0;
  std::int64_t total = 0;  // pairs over the checked draws
  double average = 0;      // per checked draw; 0 without draws
};

// The checked stretch of the history; all 0 without draws.
struct RangeFigures {
  int fromRow = 0;
  int toRow = 0;
  std::int64_t checkedDraws = 0;  // D
  std::int32_t firstDrawNumber = 0;
  std::int32_t lastDrawNumber = 0;
};

struct ForecastFigures {
  std::int64_t combinations = 0;  // NC
  int numbersPerCombination = 0;  // M
  int comparedNumbers = 0;        // M' = min(M, 10)
};

struct ReportFigures {
  std::string historyName;
  std::string forecastName;
  LotteryFigures lottery;
  RangeFigures range;
  ForecastFigures forecast;
  // The highest hit class, min(K, M'); every list of classes ends there.
  int topClass = 0;
  std::vector<HitClassFigures> hitClasses;  // 0 .. topClass
  // Pairs with more hits than topClass, which only repeated numbers give;
  // they are in no class, and counted in the matches.
  std::int64_t aboveTopClass = 0;
  std::vector<DrawFigures> draws;
  MatchFigures matches;
  std::vector<CombinationFigures> combinations;
  std::vector<std::int64_t> numberFrequency;  // entry x-1: times x was drawn
  ChanceModelVerdict chanceModel;
  std::vector<SummaryClassFigures> summary;  // 2 .. topClass
  // The wins shown first: those of the rare classes when some pair reached
  // one, else those of the highest class any pair reached, 2 or more where
  // the top class is; topWinHits is their least hits; the wins, most hits
  // first, then in draw order and in combination order, TopWinsKept at
  // most, the higher classes kept first; and their count.
  int topWinHits = 1;
  std::vector<TopWinFigures> topWins;
  std::int64_t topWinCount = 0;
  HeldDrawFigures heldDraws;
  // Where the chance model applies: the rare classes' tests, in rising
  // class, and the one verdict over them and the total matches.
  std::vector<RareWinTest> rareWins;
  std::optional<CombinedVerdict> verdict;
  // With prizes: the stakes, the prizes won and the balance, beside chance.
  std::optional<MoneyFigures> money;
};

// Gathers the figures in one pass over the hit counts, which must hold one
// count (0 or more) per combination for each draw.
ReportFigures BuildReportFigures(const ReportInput& input,
                                 const DrawHitsSource& drawHits);

}  // namespace prognoz
