#include "check/hit_counter.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <span>

#include "check/check_lines.h"
#include "check/combination_index.h"
#include "textio/record_writer.h"

namespace prognoz {

HitCounter::HitCounter(TextUnit& report, HitCounterStorage& storage)
    : report_(report), storage_(storage) {
  // A table may have changed since an earlier counter indexed it.
  storage_.index.table = nullptr;
}

void HitCounter::CountDrawHits(std::int32_t& numbersPerCombination,
                               const std::int32_t& combinationCount,
                               const NumberRow (&combinations)[MaxCombinations],
                               const std::int32_t& numbersPerDraw,
                               const NumberRow& currentDraw,
                               std::int32_t& exactly2, std::int32_t& exactly3,
                               std::int32_t& exactly4, std::int32_t& exactly5,
                               std::int32_t& exactly6) {
  // The cap comes before the count, so the first draw of a run compares the
  // same numbers of a combination as every later one.
  if (numbersPerCombination > MaxComparedNumbers) {
    numbersPerCombination = MaxComparedNumbers;
  }

  // Bounds within the tables; the readers keep the counts within them.
  const int compared = std::max(numbersPerCombination, 0);
  const int rowCount = std::clamp(combinationCount, 0, MaxCombinations);
  const int drawSize = std::clamp(numbersPerDraw, 0, MaxNumbers);
  const int classes = numbersPerDraw < 0 ? 0 : drawSize + 1;

  CombinationIndex& index = storage_.index;
  if (index.table != combinations || index.rowCount != rowCount ||
      index.compared != compared) {
    BuildIndex(index, combinations, rowCount, compared);
  }
  ClassifyRegularRows(index, currentDraw, drawSize, classes,
                      storage_.classRows);
  CountIrregularRows(combinations, compared, currentDraw, drawSize, classes);
  int firsts[MaxNumbers + 1];
  GatherClasses(rowCount, classes, firsts);

  RecordWriter::Write(report_, HitListingHeader, combinationCount);
  for (int c = 0; c < classes; ++c) {
    const std::int32_t members = storage_.classCounts[c];
    RecordWriter::Write(report_, HitClassLine, c, members);
    RecordWriter::Write(
        report_, HitListLines,
        std::span<const std::int32_t>(storage_.classMembers + firsts[c],
                                      static_cast<std::size_t>(members)));
  }

  const auto classCount = [&](int c) {
    return c < classes ? storage_.classCounts[c] : 0;
  };
  exactly2 = classCount(2);
  exactly3 = classCount(3);
  exactly4 = classCount(4);
  exactly5 = classCount(5);
  exactly6 = classCount(6);
}

void HitCounter::CountIrregularRows(const NumberRow* rows, int compared,
                                    const std::int32_t* draw, int drawSize,
                                    int classes) {
  const CombinationIndex& index = storage_.index;
  if (index.irregularCount == 0) return;
  const std::optional<std::uint32_t> windowStart = StartWindow(draw, drawSize);
  for (int n = 0; n < index.irregularCount; ++n) {
    const std::int32_t row = index.irregularRows[n];
    const std::int32_t count =
        windowStart ? CountInWindow(rows[row], compared, *windowStart)
                    : CountPairs(rows[row], compared, draw, drawSize);
    storage_.combinationHits[row] = count;
    // A count above the highest class (only with repeated numbers) is in
    // no class.
    if (count < classes) {
      storage_.classRows[count][row / 64] |= std::uint64_t{1} << (row % 64);
    }
  }
  if (windowStart) {
    for (int j = 0; j < drawSize; ++j) {
      multiplicity_[static_cast<std::uint32_t>(draw[j]) - *windowStart] = 0;
    }
  }
}

std::optional<std::uint32_t> HitCounter::StartWindow(const std::int32_t* draw,
                                                     int drawSize) {
  if (drawSize == 0) return std::nullopt;
  const auto [low, high] = std::minmax_element(draw, draw + drawSize);
  if (std::int64_t{*high} - std::int64_t{*low} >= WindowSize) {
    return std::nullopt;
  }
  const auto windowStart = static_cast<std::uint32_t>(*low);
  for (int j = 0; j < drawSize; ++j) {
    ++multiplicity_[static_cast<std::uint32_t>(draw[j]) - windowStart];
  }
  return windowStart;
}

std::int32_t HitCounter::CountInWindow(const std::int32_t* row, int compared,
                                       std::uint32_t windowStart) const {
  std::int32_t count = 0;
  for (int l = 0; l < compared; ++l) {
    // A number outside the window wraps to an offset of at least WindowSize
    // and reads the always-zero last entry.
    const std::uint32_t offset =
        static_cast<std::uint32_t>(row[l]) - windowStart;
    count += multiplicity_[std::min<std::uint32_t>(offset, WindowSize)];
  }
  return count;
}

std::int32_t HitCounter::CountPairs(const std::int32_t* row, int compared,
                                    const std::int32_t* draw, int drawSize) {
  std::int32_t count = 0;
  for (int l = 0; l < compared; ++l) {
    count +=
        static_cast<std::int32_t>(std::count(draw, draw + drawSize, row[l]));
  }
  return count;
}

void HitCounter::GatherClasses(int rowCount, int classes, int* firsts) {
  if (classes == 0) std::fill_n(storage_.combinationHits, rowCount, 0);
  const int words = (rowCount + 63) / 64;
  int next = 0;
  for (int c = 0; c < classes; ++c) {
    firsts[c] = next;
    const RowSet& rows = storage_.classRows[c];
    for (int w = 0; w < words; ++w) {
      for (std::uint64_t bits = rows[w]; bits != 0; bits &= bits - 1) {
        const int row = w * 64 + std::countr_zero(bits);
        storage_.classMembers[next++] = row + 1;
        storage_.combinationHits[row] = c;
      }
    }
    storage_.classCounts[c] = next - firsts[c];
  }
}

}  // namespace prognoz
