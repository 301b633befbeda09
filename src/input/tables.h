// The draw history and the forecast as the readers fill them: tables of
// fixed capacity, reserved once, zero at the start and never resized. Rows
// and columns are counted from 0 here; the 1-based row positions are what
// the console question and the hit listing show.
#pragma once

#include <cstdint>

namespace prognoz {

inline constexpr int MaxDraws = 3000;
inline constexpr int MaxCombinations = 3000;
inline constexpr int MaxNumbers = 20;
// Numbers of a combination that the hit counter compares at most.
inline constexpr int MaxComparedNumbers = 10;

// The numbers of one draw, or of one combination.
using NumberRow = std::int32_t[MaxNumbers];

struct DrawHistory {
  std::int32_t numbersPerDraw = 0;  // the K of a K-of-N lottery
  std::int32_t numberRange = 0;     // the N; shown in the lottery-type line
  std::int32_t drawCount = 0;       // draw records; 0 or less: none
  std::int32_t drawNumber[MaxDraws] = {};  // each row's own draw number
  NumberRow drawnNumbers[MaxDraws] = {};
};

struct ForecastSet {
  std::int32_t numbersPerCombination = 0;
  std::int32_t ignoredHeaderValue = 0;  // read, never used
  std::int32_t combinationCount = 0;    // combination records; 0 or less: none
  NumberRow combinations[MaxCombinations] = {};
};

}  // namespace prognoz
