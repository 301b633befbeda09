// ComparisonFigures: several forecasts checked against the same draws,
// each judged against chance by the report's own tests, the verdicts
// adjusted over the forecasts by Holm's step-down, and every pair tested
// for a difference, adjusted over the pairs. What the comparison's text,
// page, JSON and CSV show, and the builder that gathers it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "files/base/chance/chance_model.h"
#include "files/base/chance/forecast_tests.h"
#include "files/base/chance/signed_draw_sum.h"

namespace prognoz {

struct DrawHistory;
struct ForecastSet;

// The most forecasts and the fewest one comparison takes.
inline constexpr int MostComparedForecasts = 20;
inline constexpr int FewestComparedForecasts = 2;

// A forecast to compare as the command found it.
struct ComparisonEntry {
  std::string name;             // as given, or its file's
  std::string fileName;         // its file, as messages name it
  const ForecastSet* forecast;  // must outlive the builder's call
  std::int32_t fromRow = 1;     // its first checked row of the history
};

// One forecast over its checked draws, from fromRow to the last row.
struct ComparedForecast {
  std::string name;
  std::string fileName;
  std::int64_t combinations = 0;  // NC
  int numbersPerCombination = 0;  // M
  int comparedNumbers = 0;        // M' = min(M, 10)
  int fromRow = 0;
  int toRow = 0;
  std::int32_t firstDrawNumber = 0;
  std::int32_t lastDrawNumber = 0;
  std::int64_t checkedDraws = 0;  // D
  int topClass = 0;               // min(K, M')
  std::int64_t observed = 0;      // T, every hit of every pair
  // Entry d: the matches of the checked draw d, in row order.
  std::vector<std::int64_t> drawMatches;
  // Entry j - 1: the combinations whose compared numbers hold j.
  std::vector<std::int64_t> holders;
  ChanceModelVerdict chanceModel;
  std::optional<ForecastTests> tests;  // where the chance model applies
  HeldDrawFigures heldDraws;
  // Holm's adjustment of the verdict's p over the forecasts judged; 1
  // where chance cannot be judged.
  double adjustedP = 1;

  // Better than chance: the adjusted p below the verdict's level.
  bool Better() const { return tests && adjustedP < VerdictLevel; }
  // The compared numbers of all combinations, NC M'.
  std::int64_t NumbersCompared() const {
    return combinations * comparedNumbers;
  }
};

// Two forecasts, a before b in the order given.
struct ComparedPair {
  std::size_t a = 0;
  std::size_t b = 0;
  int fromRow = 0;         // the later of their first rows
  std::int64_t draws = 0;  // the draws both checked
  bool judged = false;     // chance applies to both, each compares numbers
  double statistic = 0;    // A's matches less B's, per compared number and
                           // draw
  TwoSidedTail tail;       // its two-sided p
  double adjustedP = 1;    // Holm's over the pairs judged
  std::optional<std::size_t> better;  // the one that did better, if shown

  bool DifferenceShown() const { return better.has_value(); }
};

struct ComparisonFigures {
  std::string historyName;
  LotteryFigures lottery;
  int firstRow = 0;  // the earliest first row of the forecasts
  int lastRow = 0;
  // Entry i: the draw number of row firstRow + i.
  std::vector<std::int32_t> drawNumbers;
  std::vector<ComparedForecast> forecasts;  // in the order given
  std::vector<ComparedPair> pairs;          // (0, 1), (0, 2), ..., (1, 2), ...
  int forecastsJudged = 0;                  // those Holm adjusts over
  int pairsJudged = 0;
};

// Checks each forecast of `entries` against the draws of `history` from
// its first row, as the report checks one, tests it and every pair, and
// adjusts both sets of p. The history must have rows, each entry's first
// row among them and its forecast combinations.
ComparisonFigures CompareForecasts(const DrawHistory& history,
                                   const std::string& historyName,
                                   std::span<const ComparisonEntry> entries);

}  // namespace prognoz
