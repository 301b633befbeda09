// HitCounter: compares every forecast combination with one draw, writes the
// draw's hit listing to the report and returns the draw's `HitCounts`.
//
// The hit count of a combination is the number of (draw position,
// combination position) pairs that hold equal 32-bit values: a number
// repeated in the draw or in the combination counts once per pair, and 0 and
// negative numbers match like any other.
#pragma once

#include <cstdint>
#include <optional>

#include "check/check_tables.h"

namespace prognoz {

class TextUnit;

class HitCounter {
 public:
  // Rows that the combination index cannot count are counted one by one:
  // through a table of the draw's multiplicities when the draw's numbers lie
  // within this many consecutive values, else pair by pair.
  static constexpr std::int32_t WindowSize = 4096;

  // The report and the storage must outlive the counter.
  HitCounter(TextUnit& report, HitCounterStorage& storage);
  HitCounter(const HitCounter&) = delete;
  HitCounter& operator=(const HitCounter&) = delete;

  // One draw. Lowers `numbersPerCombination` to MaxComparedNumbers when it
  // is greater, before counting, so every draw compares the same numbers of
  // each combination. Writes `HitListingHeader`, then `HitClassLine` and
  // `HitListLines` for each hit class 0 to `numbersPerDraw`, and sets the
  // five counts of combinations with exactly 2 to 6 hits. Arguments 2 to 5
  // are only read.
  //
  // The first call indexes the combinations; later calls with the same
  // table, `combinationCount` and capped `numbersPerCombination` use the
  // index again, so the table's numbers must not change during the
  // counter's life (the forecast never changes once it is read).
  void CountDrawHits(std::int32_t& numbersPerCombination,
                     const std::int32_t& combinationCount,
                     const NumberRow (&combinations)[MaxCombinations],
                     const std::int32_t& numbersPerDraw,
                     const NumberRow& currentDraw, std::int32_t& exactly2,
                     std::int32_t& exactly3, std::int32_t& exactly4,
                     std::int32_t& exactly5, std::int32_t& exactly6);

 private:
  // Counts the rows the index leaves out and adds them to their classes.
  void CountIrregularRows(const NumberRow* rows, int compared,
                          const std::int32_t* draw, int drawSize, int classes);
  // Fills the multiplicity table and returns the draw's smallest number,
  // the start of its window; none when the draw is empty or too wide.
  std::optional<std::uint32_t> StartWindow(const std::int32_t* draw,
                                           int drawSize);
  std::int32_t CountInWindow(const std::int32_t* row, int compared,
                             std::uint32_t windowStart) const;
  static std::int32_t CountPairs(const std::int32_t* row, int compared,
                                 const std::int32_t* draw, int drawSize);
  // Lists the rows of each class in `classMembers`, class after class, each
  // in ascending order, and sets `classCounts` and `combinationHits`;
  // `firsts` receives where each class begins.
  void GatherClasses(int rowCount, int classes, int* firsts);

  TextUnit& report_;
  HitCounterStorage& storage_;
  // How often each value of the window from the draw's smallest number on
  // occurs in the draw; the last entry stands for every value outside it.
  // All zero between calls.
  std::uint8_t multiplicity_[WindowSize + 1] = {};
};

}  // namespace prognoz
