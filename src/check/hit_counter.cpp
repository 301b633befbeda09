#include "check/hit_counter.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <span>

#include "check/bit_instructions.h"
#include "check/class_row_sets.h"
#include "check/combination_index.h"
#include "check/layouts.h"
#include "input/table_rows.h"
#include "textio/record_writer.h"

namespace prognoz {

namespace {

// The class line without a walk over its list: the class and its size.
constexpr FixedRecord HitClassRecord(HitClassLine);
static_assert(HitClassRecord.FieldCount() == 2 &&
                  HitClassRecord.FieldWidth(0) >= 2 &&
                  HitClassRecord.FieldWidth(1) >= 4,
              "the class line shows the class and its size, which always fit");

// The counts of 2 to 6 hits from the sizes of the `classes` classes.
HitCounts CountsOf(const std::int32_t* sizes, int classes) {
  const auto size = [&](int c) { return c < classes ? sizes[c] : 0; };
  return {size(2), size(3), size(4), size(5), size(6)};
}

}  // namespace

HitCounts HitClasses::Counts() const {
  std::int32_t sizes[MaxHitClasses] = {};
  for (int c = 0; c < count_; ++c) sizes[c] = firsts_[c + 1] - firsts_[c];
  return CountsOf(sizes, count_);
}

HitCounter::HitCounter(const ForecastSet& forecast, std::int32_t numbersPerDraw,
                       HitCounterStorage& storage, Listing listing)
    : forecast_(forecast),
      storage_(storage),
      compared_(NumbersCompared(forecast.numbersPerCombination)),
      rowCount_(RowsOf(forecast)),
      drawSize_(NumbersPerRow(numbersPerDraw)) {
  classes_.members_ = storage_.classMembers;
  classes_.hits_ = storage_.combinationHits;
  classes_.count_ = numbersPerDraw < 0 ? 0 : drawSize_ + 1;
  BuildIndex(storage_.index, forecast_.combinations, rowCount_, compared_);
  fromRowSets_ = listing == Listing::Fastest &&
                 storage_.index.irregularCount == 0 && HasBitInstructions();
}

const HitClasses& HitCounter::ClassifyDraw(const NumberRow& draw) {
  CountRegularRows(storage_.index, draw, drawSize_, storage_.countPlanes,
                   storage_.combinationHits);
  CountIrregularRows(draw);
  GatherClasses();
  return classes_;
}

HitCounts HitCounter::CountDrawHits(const NumberRow& draw, TextUnit& report) {
  return fromRowSets_ ? ListFromRowSets(draw, report)
                      : ListSortedClasses(draw, report);
}

HitCounts HitCounter::ListFromRowSets(const NumberRow& draw, TextUnit& report) {
  const int highest =
      CountRegularPlanes(storage_.index, draw, drawSize_, storage_.countPlanes);
  const std::uint32_t withRows = SplitIntoClasses(
      storage_.countPlanes, highest, rowCount_, storage_.classRows);
  RecordWriter::Write(report, HitListingHeader, forecast_.combinationCount);
  const int words = (rowCount_ + 63) / 64;
  // No row counts more than `highest`: the classes above it are empty.
  std::int32_t sizes[MaxHitClasses] = {};
  for (int c = 0; c < classes_.count_; ++c) {
    if (c <= highest && ((withRows >> c) & 1) != 0) {
      sizes[c] = static_cast<std::int32_t>(RenderClassFields(
          storage_.classRows[c], words, StepsFor(classSizes_[c], words),
          storage_.listingFields));
    }
    if (c <= highest) classSizes_[c] = sizes[c];
    WriteClass(report, c, static_cast<std::size_t>(sizes[c]));
  }
  return CountsOf(sizes, classes_.count_);
}

HitCounts HitCounter::ListSortedClasses(const NumberRow& draw,
                                        TextUnit& report) {
  const HitClasses& classes = ClassifyDraw(draw);
  RecordWriter::Write(report, HitListingHeader, forecast_.combinationCount);
  for (int c = 0; c < classes.Count(); ++c) {
    const std::span<const std::int32_t> members = classes.Members(c);
    RenderRowFields(members.data(), members.size(), storage_.listingFields);
    WriteClass(report, c, members.size());
  }
  return classes.Counts();
}

void HitCounter::WriteClass(TextUnit& report, int hits,
                            std::size_t size) const {
  RecordWriter::Write(report, HitClassRecord, hits,
                      static_cast<std::int32_t>(size));
  RecordWriter::WriteFieldTexts(report, HitListLines, storage_.listingFields,
                                size);
}

void HitCounter::CountIrregularRows(const std::int32_t* draw) {
  const CombinationIndex& index = storage_.index;
  if (index.irregularCount == 0) return;
  const std::optional<std::uint32_t> windowStart = StartWindow(draw);
  for (int n = 0; n < index.irregularCount; ++n) {
    const std::int32_t row = index.irregularRows[n];
    const std::int32_t* numbers = forecast_.combinations[row];
    const std::int32_t count = windowStart
                                   ? CountInWindow(numbers, *windowStart)
                                   : CountPairs(numbers, draw);
    // At most MaxComparedNumbers times MaxNumbers pairs: fits a byte.
    storage_.combinationHits[row] = static_cast<std::uint8_t>(count);
  }
  if (windowStart) {
    for (int j = 0; j < drawSize_; ++j) {
      multiplicity_[static_cast<std::uint32_t>(draw[j]) - *windowStart] = 0;
    }
  }
}

std::optional<std::uint32_t> HitCounter::StartWindow(const std::int32_t* draw) {
  if (drawSize_ == 0) return std::nullopt;
  const auto [low, high] = std::minmax_element(draw, draw + drawSize_);
  if (std::int64_t{*high} - std::int64_t{*low} >= WindowSize) {
    return std::nullopt;
  }
  const auto windowStart = static_cast<std::uint32_t>(*low);
  for (int j = 0; j < drawSize_; ++j) {
    ++multiplicity_[static_cast<std::uint32_t>(draw[j]) - windowStart];
  }
  return windowStart;
}

std::int32_t HitCounter::CountInWindow(const std::int32_t* row,
                                       std::uint32_t windowStart) const {
  std::int32_t count = 0;
  for (int l = 0; l < compared_; ++l) {
    // A number outside the window wraps to an offset of at least WindowSize
    // and reads the always-zero last entry.
    const std::uint32_t offset =
        static_cast<std::uint32_t>(row[l]) - windowStart;
    count += multiplicity_[std::min<std::uint32_t>(offset, WindowSize)];
  }
  return count;
}

std::int32_t HitCounter::CountPairs(const std::int32_t* row,
                                    const std::int32_t* draw) const {
  std::int32_t count = 0;
  for (int l = 0; l < compared_; ++l) {
    count +=
        static_cast<std::int32_t>(std::count(draw, draw + drawSize_, row[l]));
  }
  return count;
}

void HitCounter::GatherClasses() {
  // A counting sort of the rows by their counts, ascending within each
  // count; counts above the highest class (only with repeated numbers)
  // come after the classes and are not listed. Regular rows count at most
  // the draw's size, so without other rows fewer counts need a cursor.
  const int counts =
      storage_.index.irregularCount == 0 ? drawSize_ + 1 : MaxCount + 1;
  // The rows in Lanes blocks, the last also taking the remainder, walked
  // side by side with a cursor per block and count, so that rows of one
  // class in a row do not each wait for the previous one's cursor.
  const int laneRows = rowCount_ / Lanes;
  const std::uint8_t* hits[Lanes];
  for (int lane = 0; lane < Lanes; ++lane) {
    hits[lane] =
        storage_.combinationHits + static_cast<std::ptrdiff_t>(lane) * laneRows;
  }
  const int tail = rowCount_ - Lanes * laneRows;  // the last lane's extra rows
  // Per block of rows and count, where its next row goes in classMembers.
  std::int32_t cursors[Lanes][MaxCount + 1];
  for (auto& lane : cursors) std::fill_n(lane, counts, 0);
  // Calls visit(lane, i) for row i of every lane, the lanes side by side,
  // then for the last lane's extra rows.
  const auto walkRows = [laneRows, tail](auto visit) {
    for (int i = 0; i < laneRows; ++i) {
      for (int lane = 0; lane < Lanes; ++lane) visit(lane, i);
    }
    for (int i = laneRows; i < laneRows + tail; ++i) visit(Lanes - 1, i);
  };
  walkRows([&](int lane, int i) { ++cursors[lane][hits[lane][i]]; });
  std::int32_t first = 0;
  for (int count = 0; count < counts; ++count) {
    if (count <= classes_.count_) classes_.firsts_[count] = first;
    for (auto& lane : cursors) {
      const std::int32_t rows = lane[count];
      lane[count] = first;
      first += rows;
    }
  }
  for (int c = counts; c <= classes_.count_; ++c) classes_.firsts_[c] = first;
  std::int32_t* members = storage_.classMembers;
  walkRows([&](int lane, int i) {
    members[cursors[lane][hits[lane][i]]++] = lane * laneRows + i + 1;
  });
}

}  // namespace prognoz
