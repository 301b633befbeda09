#include "check/hit_counter.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "check/check_lines.h"
#include "textio/record_writer.h"

namespace prognoz {
namespace {

// Hit counts of `rowCount` combinations whose first `Compared` numbers are
// looked up in the draw's multiplicity table. A number outside the window
// wraps to an offset of at least WindowSize and reads the always-zero last
// entry, so each lookup is one subtraction, one clamp and one load.
template <int Compared>
void CountRowsInWindow(const NumberRow* rows, int rowCount,
                       std::uint32_t windowStart,
                       const std::uint8_t* multiplicity, std::int32_t* hits) {
  constexpr std::uint32_t outside = HitCounter::WindowSize;
  for (int i = 0; i < rowCount; ++i) {
    const std::int32_t* row = rows[i];
    std::int32_t count = 0;
    for (int l = 0; l < Compared; ++l) {
      const std::uint32_t offset =
          static_cast<std::uint32_t>(row[l]) - windowStart;
      count += multiplicity[std::min(offset, outside)];
    }
    hits[i] = count;
  }
}

using WindowCounter = void (*)(const NumberRow*, int, std::uint32_t,
                               const std::uint8_t*, std::int32_t*);

// One unrolled counter per number of compared numbers, 1 to ComparedNumbers.
template <std::size_t... Index>
constexpr auto MakeWindowCounters(std::index_sequence<Index...>) {
  return std::array<WindowCounter, sizeof...(Index)>{
      &CountRowsInWindow<static_cast<int>(Index) + 1>...};
}
constexpr auto WindowCounters =
    MakeWindowCounters(std::make_index_sequence<HitCounter::ComparedNumbers>());

}  // namespace

HitCounter::HitCounter(TextUnit& report, HitCounterStorage& storage)
    : report_(report), storage_(storage) {}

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
  if (numbersPerCombination > ComparedNumbers) {
    numbersPerCombination = ComparedNumbers;
  }

  // Bounds within the tables; the readers keep the counts within them.
  const int compared = std::max(numbersPerCombination, 0);
  const int rowCount = std::clamp(combinationCount, 0, MaxCombinations);
  const int drawSize = std::clamp(numbersPerDraw, 0, MaxNumbers);
  const int classes = numbersPerDraw < 0 ? 0 : drawSize + 1;

  std::int32_t* hits = storage_.combinationHits;
  if (compared == 0 || drawSize == 0) {
    std::fill_n(hits, rowCount, 0);
  } else {
    const auto [low, high] =
        std::minmax_element(currentDraw, currentDraw + drawSize);
    const std::int64_t spread = std::int64_t{*high} - std::int64_t{*low};
    if (spread < WindowSize) {
      CountInWindow(combinations, rowCount, compared, currentDraw, drawSize,
                    *low);
    } else {
      CountByComparison(combinations, rowCount, compared, currentDraw,
                        drawSize);
    }
  }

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

void HitCounter::CountInWindow(const NumberRow* rows, int rowCount,
                               int compared, const std::int32_t* draw,
                               int drawSize, std::int32_t low) {
  const auto windowStart = static_cast<std::uint32_t>(low);
  for (int j = 0; j < drawSize; ++j) {
    ++multiplicity_[static_cast<std::uint32_t>(draw[j]) - windowStart];
  }
  WindowCounters[static_cast<std::size_t>(compared - 1)](
      rows, rowCount, windowStart, multiplicity_, storage_.combinationHits);
  for (int j = 0; j < drawSize; ++j) {
    multiplicity_[static_cast<std::uint32_t>(draw[j]) - windowStart] = 0;
  }
}

void HitCounter::CountByComparison(const NumberRow* rows, int rowCount,
                                   int compared, const std::int32_t* draw,
                                   int drawSize) {
  for (int i = 0; i < rowCount; ++i) {
    std::int32_t count = 0;
    for (int l = 0; l < compared; ++l) {
      const std::int32_t number = rows[i][l];
      for (int j = 0; j < drawSize; ++j) count += number == draw[j] ? 1 : 0;
    }
    storage_.combinationHits[i] = count;
  }
}

void HitCounter::GatherClasses(int rowCount, int classes, int* firsts) {
  std::int32_t* counts = storage_.classCounts;
  std::fill_n(counts, classes, 0);
  const std::int32_t* hits = storage_.combinationHits;
  for (int i = 0; i < rowCount; ++i) {
    // A count above the highest class (only with repeated numbers) is in
    // no class.
    if (hits[i] < classes) ++counts[hits[i]];
  }
  int next[MaxNumbers + 1];
  int start = 0;
  for (int c = 0; c < classes; ++c) {
    firsts[c] = next[c] = start;
    start += counts[c];
  }
  // Rows in ascending order, so each class comes out ascending.
  for (int i = 0; i < rowCount; ++i) {
    if (hits[i] < classes) storage_.classMembers[next[hits[i]]++] = i + 1;
  }
}

}  // namespace prognoz
