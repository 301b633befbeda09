// The tables of the check: the draw under check, the running results and
// the hit counter's working storage. Like the input tables they have fixed
// capacity and start at zero.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "input/tables.h"

namespace prognoz {

// The numbers compared of each combination of `numbersPerCombination`.
constexpr std::int32_t NumbersCompared(std::int32_t numbersPerCombination) {
  return std::clamp(numbersPerCombination, 0, MaxComparedNumbers);
}

// Combinations with exactly 2 to 6 hits against one draw.
struct HitCounts {
  std::int32_t exactly2 = 0;
  std::int32_t exactly3 = 0;
  std::int32_t exactly4 = 0;
  std::int32_t exactly5 = 0;
  std::int32_t exactly6 = 0;
};

// The number of hit classes 2 to 6 that the summary covers.
inline constexpr int SummaryClasses = 5;

struct CheckTotals {
  std::int32_t checkedCount = 0;             // draws checked so far
  HitCounts perDraw[MaxDraws] = {};          // entry p-1: the p-th checked draw
  std::int32_t totals[SummaryClasses] = {};  // per class 2 to 6
  float averages[SummaryClasses] = {};       // per class 2 to 6
};

// 64-bit words of a set of forecast rows, one bit per row; a multiple of 4,
// the words the hit counter counts at once.
inline constexpr int RowSetWords = (MaxCombinations + 255) / 256 * 4;
using RowSet = std::uint64_t[RowSetWords];

// Bit planes of rows' hit counts: plane k holds bit k of every row's count.
// A count reaches at most MaxNumbers, so five planes suffice.
inline constexpr int CountPlaneCount = 5;
static_assert(MaxNumbers < (1 << CountPlaneCount));
using CountPlanes = RowSet[CountPlaneCount];

// Hit classes a draw has at most: 0 to MaxNumbers.
inline constexpr int MaxHitClasses = MaxNumbers + 1;

// Bytes for the rendered list fields of one hit class: every row's field
// and the room that rendering writes past the last.
inline constexpr std::size_t ListingFieldBytes = std::size_t{16} * 1024;

// The hit counter's index of the forecast: for each value of a window, the
// rows holding it. Built from the compared numbers of the rows once per
// check.
struct CombinationIndex {
  static constexpr int WindowValues = 256;
  std::int32_t rowCount = 0;     // rows indexed
  std::int32_t compared = 0;     // numbers of each row indexed
  std::int32_t windowStart = 0;  // the smallest value of the window
  std::int32_t irregularCount = 0;
  // Entry v: the regular rows (distinct numbers, all inside the window)
  // holding start+v.
  RowSet holding[WindowValues] = {};
  std::int32_t irregularRows[MaxCombinations] = {};  // the other rows
};

// Working storage of the hit counter. Only one draw's contents matter,
// except the index, which lasts for the whole check.
struct HitCounterStorage {
  // Each row's hit count; one entry for every row of the index's words.
  std::uint8_t combinationHits[RowSetWords * 64] = {};
  // The rows (from 1) of every class in turn, then those above the last.
  std::int32_t classMembers[MaxCombinations] = {};
  // The regular rows' counts as bit planes, for the listing from row sets.
  CountPlanes countPlanes = {};
  // The rows of each hit class.
  RowSet classRows[MaxHitClasses] = {};
  // The list fields of one class, rendered before they are written.
  char listingFields[ListingFieldBytes] = {};
  CombinationIndex index;
};

// Everything the check keeps besides the input tables.
struct CheckTables {
  NumberRow currentDraw = {};  // the numbers of the draw under check
  CheckTotals checkTotals;
  HitCounterStorage hitCounter;
};

}  // namespace prognoz
