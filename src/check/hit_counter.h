// HitCounter: compares every forecast combination with one draw, writes the
// draw's hit listing to the report and returns the draw's `HitCounts`.
//
// The hit count of a combination is the number of (draw position,
// combination position) pairs that hold equal 32-bit values: a number
// repeated in the draw or in the combination counts once per pair, and 0 and
// negative numbers match like any other.
#pragma once

#include <cstdint>

#include "run/work_tables.h"

namespace prognoz {

class TextUnit;

class HitCounter {
 public:
  // Combinations compare at most this many of their numbers with a draw.
  static constexpr std::int32_t ComparedNumbers = 10;
  // Draws whose numbers lie within this many consecutive values are counted
  // through a table of their multiplicities; wider draws number by number.
  static constexpr std::int32_t WindowSize = 4096;

  // The report and the storage must outlive the counter.
  HitCounter(TextUnit& report, HitCounterStorage& storage);
  HitCounter(const HitCounter&) = delete;
  HitCounter& operator=(const HitCounter&) = delete;

  // One draw. Lowers `numbersPerCombination` to ComparedNumbers when it is
  // greater, before counting, so every draw compares the same numbers of
  // each combination. Writes `HitListingHeader`, then `HitClassLine` and
  // `HitListLines` for each hit class 0 to `numbersPerDraw`, and sets the
  // five counts of combinations with exactly 2 to 6 hits. Arguments 2 to 5
  // are only read.
  void CountDrawHits(std::int32_t& numbersPerCombination,
                     const std::int32_t& combinationCount,
                     const NumberRow (&combinations)[MaxCombinations],
                     const std::int32_t& numbersPerDraw,
                     const NumberRow& currentDraw, std::int32_t& exactly2,
                     std::int32_t& exactly3, std::int32_t& exactly4,
                     std::int32_t& exactly5, std::int32_t& exactly6);

 private:
  // Fill `combinationHits` for the first `rowCount` combinations: through
  // the multiplicity table when every draw number lies within WindowSize
  // values from `low`, the draw's smallest number; else pair by pair.
  void CountInWindow(const NumberRow* rows, int rowCount, int compared,
                     const std::int32_t* draw, int drawSize, std::int32_t low);
  void CountByComparison(const NumberRow* rows, int rowCount, int compared,
                         const std::int32_t* draw, int drawSize);
  // Puts the combinations of classes 0 to `classes`-1 into `classMembers`,
  // class after class, each in ascending order; `firsts` receives where
  // each class begins.
  void GatherClasses(int rowCount, int classes, int* firsts);

  TextUnit& report_;
  HitCounterStorage& storage_;
  // How often each value of the window occurs in the draw under count; the
  // last entry stands for every value outside it. All zero between calls.
  std::uint8_t multiplicity_[WindowSize + 1] = {};
};

}  // namespace prognoz
