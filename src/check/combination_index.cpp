#include "check/combination_index.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <iterator>

#include "check/bit_instructions.h"

namespace prognoz {
namespace {

int WordsFor(int rowCount) { return (rowCount + 63) / 64; }

// Entry [k][b]: eight bytes, byte i (in memory order) holding bit i of b as
// its bit k, so that one lookup turns eight rows' bits of plane k into their
// share of those rows' count bytes.
constexpr auto SpreadBits = [] {
  std::array<std::array<std::uint64_t, 256>, CountPlaneCount> table{};
  for (int k = 0; k < CountPlaneCount; ++k) {
    for (std::size_t b = 0; b < 256; ++b) {
      for (int i = 0; i < 8; ++i) {
        const int byte = std::endian::native == std::endian::little ? i : 7 - i;
        table[k][b] |= std::uint64_t{(b >> i) & 1} << (8 * byte + k);
      }
    }
  }
  return table;
}();

// Words of rows counted together, so that the compiler can keep them in
// vector registers.
constexpr int BlockWords = 4;
static_assert(RowSetWords % BlockWords == 0);

// The words of the index's rows that a pass covers, whole blocks of them.
int BlockedWordsFor(int rowCount) {
  return (WordsFor(rowCount) + BlockWords - 1) / BlockWords * BlockWords;
}

// Calls `run.template operator()<P>()` with P = `planeCount`, 1 to
// CountPlaneCount, so that each count of planes has its own loops.
template <class Run>
void WithPlaneCount(int planeCount, Run run) {
  switch (planeCount) {
    case 1:
      return run.template operator()<1>();
    case 2:
      return run.template operator()<2>();
    case 3:
      return run.template operator()<3>();
    case 4:
      return run.template operator()<4>();
    default:
      return run.template operator()<CountPlaneCount>();
  }
}

// The counting pass of one draw, a block of words at a time: each row's
// count as bit planes in registers (plane k holds bit k of every row's
// count), then stored.
struct CountingPass {
  const std::uint64_t* const* sets;  // the rows holding each draw number
  int present;                       // how many sets
  int words;                         // 64-row words of the index in use
  CountPlanes& planes;               // where the planes go

  // Adds one to the count of every row in `set`: a ripple-carry add of a
  // one-bit set into the planes from plane `first` on.
  template <int PlaneCount>
  static void Add(std::uint64_t (&block)[PlaneCount][BlockWords], int first,
                  int i, std::uint64_t set) {
    for (int k = first; k < PlaneCount; ++k) {
      const std::uint64_t bits = block[k][i];
      block[k][i] = bits ^ set;
      set &= bits;
    }
  }

  // PlaneCount planes hold every count; a carry out of the last one cannot
  // occur.
  template <int PlaneCount>
  [[gnu::always_inline]] inline void Count() const {
    for (int w = 0; w < words; w += BlockWords) {
      std::uint64_t block[PlaneCount][BlockWords] = {};
      int j = 0;
      // Two sets at a time: a full adder into plane 0, its carry rippled
      // into the planes above.
      for (; j + 1 < present; j += 2) {
        for (int i = 0; i < BlockWords; ++i) {
          const std::uint64_t a = sets[j][w + i];
          const std::uint64_t b = sets[j + 1][w + i];
          const std::uint64_t half = block[0][i] ^ a;
          const std::uint64_t carry = (block[0][i] & a) | (half & b);
          block[0][i] = half ^ b;
          Add(block, 1, i, carry);
        }
      }
      if (j < present) {
        for (int i = 0; i < BlockWords; ++i) Add(block, 0, i, sets[j][w + i]);
      }
      for (int k = 0; k < PlaneCount; ++k) {
        for (int i = 0; i < BlockWords; ++i) planes[k][w + i] = block[k][i];
      }
    }
  }
};

// The counting pass compiled for the processor's wide vectors, where it
// has them: a block of words in one register.
template <int PlaneCount>
PROGNOZ_WIDE_VECTORS void CountWide(const CountingPass& pass) {
  pass.Count<PlaneCount>();
}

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
    for (int l = 0; l < compared; ++l) {
      index.holding[WindowOffset(index, rows[i][l])][i / 64] |= rowBit;
    }
  }
}

int CountRegularPlanes(const CombinationIndex& index, const std::int32_t* draw,
                       int drawSize, CountPlanes& planes) {
  // The rows holding each of the draw's numbers that regular rows can hold.
  const std::uint64_t* sets[MaxNumbers];
  int present = 0;
  std::uint64_t seen[CombinationIndex::WindowValues / 64] = {};
  bool repeats = false;
  for (int j = 0; j < drawSize; ++j) {
    const std::uint32_t offset = WindowOffset(index, draw[j]);
    if (offset >= CombinationIndex::WindowValues) continue;
    const std::uint64_t bit = std::uint64_t{1} << (offset % 64);
    repeats = repeats || (seen[offset / 64] & bit) != 0;
    seen[offset / 64] |= bit;
    sets[present++] = index.holding[offset];
  }
  // A regular row holds each number once, so against distinct numbers its
  // count is at most the smaller of the two sizes, else at most the draw's;
  // the planes need the bits of that bound.
  const int highest = repeats ? present : std::min(present, index.compared);
  const auto planeCount =
      static_cast<int>(std::bit_width(static_cast<unsigned>(highest)));
  if (planeCount > 0) {
    const CountingPass pass{sets, present, BlockedWordsFor(index.rowCount),
                            planes};
    if (HasWideVectors()) {
      WithPlaneCount(planeCount, [&]<int P>() { CountWide<P>(pass); });
    } else {
      WithPlaneCount(planeCount, [&]<int P>() { pass.Count<P>(); });
    }
  }
  return highest;
}

void CountRegularRows(const CombinationIndex& index, const std::int32_t* draw,
                      int drawSize, CountPlanes& planes, std::uint8_t* hits) {
  const int highest = CountRegularPlanes(index, draw, drawSize, planes);
  const int words = BlockedWordsFor(index.rowCount);
  const auto planeCount =
      static_cast<int>(std::bit_width(static_cast<unsigned>(highest)));
  if (planeCount == 0) {
    std::fill_n(hits, words * 64, 0);
    return;
  }
  // Each row's count as one byte, eight rows a lookup per plane.
  WithPlaneCount(planeCount, [&]<int P>() {
    for (int w = 0; w < words; ++w) {
      for (int b = 0; b < 8; ++b) {
        std::uint64_t bytes = 0;
        for (int k = 0; k < P; ++k) {
          bytes |= SpreadBits[k][(planes[k][w] >> (8 * b)) & 0xFF];
        }
        std::memcpy(hits + std::size_t{64} * w + std::size_t{8} * b, &bytes,
                    sizeof bytes);
      }
    }
  });
}

}  // namespace prognoz
