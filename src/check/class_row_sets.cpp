#include "check/class_row_sets.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <utility>

#include "check/bit_instructions.h"
#include "check/layouts.h"
#include "textio/field_texts.h"

namespace prognoz {
namespace {

// The width of a list field, whose texts are placed Width bytes apart.
constexpr std::size_t Width =
    static_cast<std::size_t>(HitListLines.Item(0).width);
static_assert(HitListLines.ItemCount() == 1 &&
              HitListLines.Item(0).kind == ItemKind::Integer && Width >= 4 &&
              Width <= 8);

// The steps of a block come in multiples of StepBlock, up to MostSteps.
constexpr int StepBlock = 4;
constexpr int MostSteps = 32;

// Every row's field, what the last block writes past the last text, and
// what the writer reads past the last field.
static_assert(4 + Width * (MaxCombinations + MostSteps - 1) + FieldTextSlack +
                  RecordSlack <=
              ListingFieldBytes);
// Row numbers and the text read for a word's last bit have table texts.
static_assert(RowSetWords * 64 + 1 < FieldTextValues);
static_assert(RowSetWords <= 64, "a class's words are the bits of a word");

int WordsFor(int rowCount) { return (rowCount + 63) / 64; }

// Places the texts of `first` + b for every bit b set in `bits`, in
// ascending order, from `text` on, and returns where the next text goes.
// The bits are taken `Steps` at a time without a branch per bit: once they
// run out the steps go on storing the text of `first` + 64 ever further on,
// into bytes that the next texts overwrite or that lie past the end, so up
// to Width * (Steps - 1) + FieldTextSlack bytes past the last text may be
// written. With the bit instructions a step is four instructions (tzcnt,
// blsr, a load and a store), which start a step a cycle.
template <int Steps>
PROGNOZ_BIT_INSTRUCTIONS inline char* PlaceBitTexts(std::uint64_t bits,
                                                    std::int32_t first,
                                                    char* text) {
  const char* texts =
      FourColumnTextBytes() + 8 * static_cast<std::size_t>(first);
#if defined(__GNUC__)
  // The texts' address in a register of its own, not added to each index.
  asm("" : "+r"(texts));
#endif
  char* const end =
      text + Width * static_cast<std::size_t>(std::popcount(bits));
  do {
#pragma GCC unroll 64
    for (int step = 0; step < Steps; ++step) {
      // 64 when no bit is left: the text of first + 64.
      const auto bit = static_cast<std::size_t>(std::countr_zero(bits));
      // The compiler cannot see when the bits run out, which would let it
      // turn the steps after that point into a branch before each step.
      bits = WithoutLowestBit(bits);
      std::memcpy(text, texts + 8 * bit, 8);
      text += Width;
    }
  } while (bits != 0);
  return end;
}

// SplitIntoClasses for `Classes` classes: each class's rows, a word at a
// time, as the AND over the planes of each plane or its complement by the
// bits of the class. The classes are constants, so that the ANDs are
// unrolled and those that classes share are done once. Returns a bit for
// each class with any rows.
template <int Classes>
[[gnu::always_inline]] inline std::uint32_t SplitWords(
    const CountPlanes& planes, int words, RowSet* classRows) {
  constexpr int PlaneCount = std::bit_width(unsigned{Classes - 1});
  std::uint64_t any[Classes] = {};
  for (int w = 0; w < words; ++w) {
    std::uint64_t set[PlaneCount + 1];
    std::uint64_t clear[PlaneCount + 1];
    for (int k = 0; k < PlaneCount; ++k) {
      set[k] = planes[k][w];
      clear[k] = ~set[k];
    }
#pragma GCC unroll 32
    for (int c = 0; c < Classes; ++c) {
      std::uint64_t rows = ~std::uint64_t{0};
      // The highest plane first, so that classes share their first ANDs.
      for (int k = PlaneCount - 1; k >= 0; --k) {
        rows &= ((c >> k) & 1) != 0 ? set[k] : clear[k];
      }
      classRows[c][w] = rows;
      any[c] |= rows;
    }
  }
  std::uint32_t classes = 0;
  for (int c = 0; c < Classes; ++c) {
    classes |= std::uint32_t{any[c] != 0} << c;
  }
  return classes;
}

// SplitWords for the processor's wide vectors, four words at a time, and
// for any other.
template <int Classes>
PROGNOZ_WIDE_VECTORS std::uint32_t SplitWordsWide(const CountPlanes& planes,
                                                  int words,
                                                  RowSet* classRows) {
  return SplitWords<Classes>(planes, words, classRows);
}

template <int Classes>
std::uint32_t SplitWordsNarrow(const CountPlanes& planes, int words,
                               RowSet* classRows) {
  return SplitWords<Classes>(planes, words, classRows);
}

// SplitWords<Classes> for the `classes` of the call, 1 to MaxHitClasses.
template <int... Counts>
std::uint32_t SplitWordsInto(int classes, const CountPlanes& planes, int words,
                             RowSet* classRows,
                             std::integer_sequence<int, Counts...> /*counts*/) {
  using Split = std::uint32_t (*)(const CountPlanes&, int, RowSet*);
  static constexpr Split Wide[] = {&SplitWordsWide<Counts + 1>...};
  static constexpr Split Narrow[] = {&SplitWordsNarrow<Counts + 1>...};
  return (HasWideVectors() ? Wide : Narrow)[classes - 1](planes, words,
                                                         classRows);
}

// Places the texts of the rows in the first `words` words of `rows`,
// `Steps` bits a block. A sparse class (the fewest steps) has most of its
// words empty and visits only the others; a denser one visits every word,
// where an empty word costs one block.
template <int Steps>
PROGNOZ_BIT_INSTRUCTIONS char* PlaceClassTexts(const RowSet& rows, int words,
                                               char* text) {
  if constexpr (Steps == StepBlock) {
    std::uint64_t occupied = 0;
    for (int w = 0; w < words; ++w) {
      occupied |= std::uint64_t{rows[w] != 0} << w;
    }
    for (; occupied != 0; occupied &= occupied - 1) {
      const int w = std::countr_zero(occupied);
      text = PlaceBitTexts<Steps>(rows[w], 64 * w + 1, text);
    }
  } else {
    for (int w = 0; w < words; ++w) {
      text = PlaceBitTexts<Steps>(rows[w], 64 * w + 1, text);
    }
  }
  return text;
}

// PlaceClassTexts<Steps> for the `steps` of the call.
template <int... Blocks>
char* PlaceClassTextsIn(int steps, const RowSet& rows, int words, char* text,
                        std::integer_sequence<int, Blocks...> /*blocks*/) {
  using Place = char* (*)(const RowSet&, int, char*);
  static constexpr Place Places[] = {
      &PlaceClassTexts<StepBlock*(Blocks + 1)>...};
  return Places[steps / StepBlock - 1](rows, words, text);
}

}  // namespace

std::uint32_t SplitIntoClasses(const CountPlanes& planes, int highest,
                               int rowCount, RowSet* classRows) {
  const int words = WordsFor(rowCount);
  const std::uint32_t classes =
      SplitWordsInto(highest + 1, planes, words, classRows,
                     std::make_integer_sequence<int, MaxHitClasses>());
  // Past the last row the planes count 0: those bits are no rows of class 0.
  if (rowCount % 64 != 0) {
    classRows[0][words - 1] &= ~std::uint64_t{0} >> (64 - rowCount % 64);
  }
  return classes;
}

int StepsFor(std::int32_t rows, int words) {
  // A word of a class with d rows a word in the mean seldom holds more than
  // d + 1.5 sqrt(d) of them: the fewest steps that take that many, in
  // sixteenths of a row a word. A block too short costs a mispredicted
  // branch and a block more, a step too many a step.
  static constexpr std::int32_t MostPerWord[] = {31,  78,  125, 176,
                                                 229, 283, 338};
  static_assert(std::size(MostPerWord) + 1 == MostSteps / StepBlock);
  // Compared without a division: 16 * rows / words > most.
  int block = 0;
  while (block < std::ssize(MostPerWord) &&
         16 * rows > MostPerWord[block] * words) {
    ++block;
  }
  return StepBlock * (block + 1);
}

std::size_t RenderClassFields(const RowSet& rows, int words, int steps,
                              char* fields) {
  char* const first = StartFieldTexts<Width>(fields);
  char* const end = PlaceClassTextsIn(
      steps, rows, words, first,
      std::make_integer_sequence<int, MostSteps / StepBlock>());
  return static_cast<std::size_t>(end - first) / Width;
}

void RenderRowFields(const std::int32_t* rows, std::size_t count,
                     char* fields) {
  PlaceFieldTexts<Width>(rows, count, StartFieldTexts<Width>(fields));
}

}  // namespace prognoz
