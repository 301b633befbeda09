// HitCounter: compares every forecast combination with one draw, sorts the
// combinations into hit classes, writes the draw's hit listing to the
// report and gives the draw's `HitCounts`.
//
// The hit count of a combination is the number of (draw position,
// combination position) pairs that hold equal 32-bit values: a number
// repeated in the draw or in the combination counts once per pair, and 0 and
// negative numbers match like any other. At most the first
// MaxComparedNumbers numbers of a combination are compared, in every draw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "check/tables.h"

namespace prognoz {

class TextUnit;

// The combinations of one draw by hit class: for each class c from 0 to the
// draw's size K, the rows (from 1) of the combinations with exactly c hits,
// in ascending order. A combination with more hits than K (only possible
// with repeated numbers) is in no class.
class HitClasses {
 public:
  // The classes listed: K + 1, none when K is below 0.
  int Count() const { return count_; }
  // The rows of class `c`, 0 <= c < Count().
  std::span<const std::int32_t> Members(int c) const {
    return {members_ + firsts_[c],
            static_cast<std::size_t>(firsts_[c + 1] - firsts_[c])};
  }
  // The hit count of the combination at `row` (from 1).
  std::int32_t HitsOf(std::int32_t row) const { return hits_[row - 1]; }
  // How many combinations have exactly 2, 3, 4, 5 and 6 hits.
  HitCounts Counts() const;

 private:
  friend class HitCounter;

  const std::int32_t* members_ = nullptr;  // every class's rows, in turn
  const std::uint8_t* hits_ = nullptr;     // each combination's hit count
  int count_ = 0;                          // classes listed
  int firsts_[MaxNumbers + 2] = {};  // where each class begins in members_
};

class HitCounter {
 public:
  // Rows that the combination index cannot count are counted one by one:
  // through a table of the draw's multiplicities when the draw's numbers lie
  // within this many consecutive values, else pair by pair.
  static constexpr std::int32_t WindowSize = 4096;

  // How CountDrawHits lists the classes: the fastest way, which renders
  // each class straight from its rows' bits where every row is counted
  // through the combination index and the processor has the bit
  // instructions, else lists the classes ClassifyDraw sorts; or always the
  // second way. The bytes are the same.
  enum class Listing : std::uint8_t { Fastest, SortedClasses };

  // A counter of draws of `numbersPerDraw` numbers against `forecast`,
  // whose combinations it indexes once. The forecast and the storage must
  // outlive the counter, and the forecast must not change during its life.
  HitCounter(const ForecastSet& forecast, std::int32_t numbersPerDraw,
             HitCounterStorage& storage, Listing listing = Listing::Fastest);
  HitCounter(const HitCounter&) = delete;
  HitCounter& operator=(const HitCounter&) = delete;

  // The numbers of each combination that are compared with a draw:
  // `numbersPerCombination`, at most MaxComparedNumbers, at least 0.
  int ComparedNumbers() const { return compared_; }

  // Compares every combination with `draw` and sorts them into hit
  // classes. The classes last until the next call.
  const HitClasses& ClassifyDraw(const NumberRow& draw);

  // Compares every combination with `draw` and writes the draw's hit
  // listing on `report`: `HitListingHeader`, then `HitClassLine` and
  // `HitListLines` for each class. Returns the counts of 2 to 6 hits. The
  // classes of ClassifyDraw are not kept.
  HitCounts CountDrawHits(const NumberRow& draw, TextUnit& report);

  // Whether CountDrawHits renders the classes from their rows' bits.
  bool ListsFromRowSets() const { return fromRowSets_; }

 private:
  // CountDrawHits's listing, from the classes' row sets or from the
  // classes ClassifyDraw sorts.
  HitCounts ListFromRowSets(const NumberRow& draw, TextUnit& report);
  HitCounts ListSortedClasses(const NumberRow& draw, TextUnit& report);
  // A class's line and its list, whose `size` fields are rendered in the
  // storage's listing fields.
  void WriteClass(TextUnit& report, int hits, std::size_t size) const;
  // Counts the rows the index leaves out and adds them to their classes.
  void CountIrregularRows(const std::int32_t* draw);
  // Fills the multiplicity table and returns the draw's smallest number,
  // the start of its window; none when the draw is empty or too wide.
  std::optional<std::uint32_t> StartWindow(const std::int32_t* draw);
  std::int32_t CountInWindow(const std::int32_t* row,
                             std::uint32_t windowStart) const;
  std::int32_t CountPairs(const std::int32_t* row,
                          const std::int32_t* draw) const;
  // Lists the rows of each class in `classMembers` by their counts in
  // `combinationHits`, class after class, each in ascending order.
  void GatherClasses();

  const ForecastSet& forecast_;
  HitCounterStorage& storage_;
  int compared_ = 0;          // numbers of each combination compared
  int rowCount_ = 0;          // combinations, within the table
  int drawSize_ = 0;          // numbers of a draw, within the table
  HitClasses classes_;        // the classes of the last draw counted
  bool fromRowSets_ = false;  // CountDrawHits lists from row sets
  // Each class's size in the last draw listed from row sets, which sets
  // how many bits the next rendering takes at a time.
  std::int32_t classSizes_[MaxHitClasses] = {};
  // How often each value of the window from the draw's smallest number on
  // occurs in the draw; the last entry stands for every value outside it.
  // All zero between calls.
  std::uint8_t multiplicity_[WindowSize + 1] = {};
  // Blocks of rows that the sort into classes walks side by side.
  static constexpr int Lanes = 4;
  // The highest count a combination's byte holds.
  static constexpr int MaxCount = 255;
};

}  // namespace prognoz
