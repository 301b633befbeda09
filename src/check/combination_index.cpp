#include "check/combination_index.h"

#include <algorithm>
#include <iterator>

namespace prognoz {
namespace {

// Bit planes of the regular rows' counts: plane k holds bit k of every
// row's count. A count reaches at most MaxNumbers, so five planes suffice.
constexpr int CountPlanes = 5;
static_assert(MaxNumbers < (1 << CountPlanes));

int WordsFor(int rowCount) { return (rowCount + 63) / 64; }

// Offset of `value` in the window; WindowValues or more when outside.
std::uint32_t WindowOffset(const CombinationIndex& index, std::int32_t value) {
  return static_cast<std::uint32_t>(value) -
         static_cast<std::uint32_t>(index.windowStart);
}

}  // namespace

void BuildIndex(CombinationIndex& index, const NumberRow* rows, int rowCount,
                int compared) {
  index.rowCount = rowCount;
  index.compared = compared;
  std::int32_t lowest = 0;
  for (int i = 0; i < rowCount; ++i) {
    for (int l = 0; l < compared; ++l) {
      lowest = i == 0 && l == 0 ? rows[i][l] : std::min(lowest, rows[i][l]);
    }
  }
  index.windowStart = lowest;
  std::fill(std::begin(index.regular), std::end(index.regular), 0);
  for (RowSet& set : index.holding)
    std::fill(std::begin(set), std::end(set), 0);

  index.irregularCount = 0;
  for (int i = 0; i < rowCount; ++i) {
    std::uint64_t seen[CombinationIndex::WindowValues / 64] = {};
    bool regular = true;
    for (int l = 0; l < compared && regular; ++l) {
      const std::uint32_t offset = WindowOffset(index, rows[i][l]);
      const std::uint64_t bit = std::uint64_t{1} << (offset % 64);
      regular = offset < CombinationIndex::WindowValues &&
                (seen[offset / 64] & bit) == 0;
      if (regular) seen[offset / 64] |= bit;
    }
    if (!regular) {
      index.irregularRows[index.irregularCount++] = i;
      continue;
    }
    const std::uint64_t rowBit = std::uint64_t{1} << (i % 64);
    index.regular[i / 64] |= rowBit;
    for (int l = 0; l < compared; ++l) {
      index.holding[WindowOffset(index, rows[i][l])][i / 64] |= rowBit;
    }
  }
}

void ClassifyRegularRows(const CombinationIndex& index,
                         const std::int32_t* draw, int drawSize, int classes,
                         RowSet* classRows) {
  const int words = WordsFor(index.rowCount);
  std::uint64_t planes[CountPlanes][RowSetWords];
  for (auto& plane : planes) std::fill_n(plane, words, 0);

  // Adds, per draw position, one to the count of every row holding its
  // number: a ripple-carry add of a one-bit set into the planes.
  for (int j = 0; j < drawSize; ++j) {
    const std::uint32_t offset = WindowOffset(index, draw[j]);
    if (offset >= CombinationIndex::WindowValues) continue;
    const RowSet& holding = index.holding[offset];
    for (int w = 0; w < words; ++w) {
      std::uint64_t carry = holding[w];
      for (auto& plane : planes) {
        const std::uint64_t bits = plane[w];
        plane[w] = bits ^ carry;
        carry &= bits;
      }
    }
  }

  for (int c = 0; c < classes; ++c) {
    for (int w = 0; w < words; ++w) {
      std::uint64_t rows = index.regular[w];
      for (int k = 0; k < CountPlanes; ++k) {
        rows &= (c >> k & 1) != 0 ? planes[k][w] : ~planes[k][w];
      }
      classRows[c][w] = rows;
    }
  }
}

}  // namespace prognoz
