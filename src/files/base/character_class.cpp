/*
 * Classes a code point by a binary search over a table of ranges checked at compile time, with
 * ASCII answered before the table is reached. The UTF-8 reader decodes one character and puts it
 * to the same lookup, so both agree on what is letter-like.
 */
#include "files/base/character_class.h"

#include <algorithm>
#include <iterator>

#include "platform/utf16.h"
#include "textio/text_chars.h"

namespace prognoz {
namespace {

// Code points first..last of one class.
struct ClassRange {
  char32_t first;
  char32_t last;
  CharacterClass kind;
};

// Sorted, apart from each other, all above ASCII.
constexpr ClassRange ClassRanges[] = {
#include "files/base/character_classes.inc"
};

// Both ends of a range belong to it, so a first equal to the previous last is already an overlap.
constexpr bool SortedApart() {
  for (std::size_t i = 1; i < std::size(ClassRanges); ++i) {
    if (ClassRanges[i].first <= ClassRanges[i - 1].last) return false;
  }
  return std::size(ClassRanges) > 0 && ClassRanges[0].first >= 0x80;
}
static_assert(SortedApart(), "the table is searched by halves");

}  // namespace

CharacterClass ClassOf(char32_t c) {
  if (c < 0x80) {
    return IsAsciiLetter(static_cast<char>(c)) ? CharacterClass::Letter
                                               : CharacterClass::None;
  }
  // The search finds the first range starting past c, so only the one before it can hold c: with
  // ranges 0x100-0x110 and 0x120-0x130, 0x115 falls to the former and fails its last.
  const auto* const after =
      std::upper_bound(std::begin(ClassRanges), std::end(ClassRanges), c,
                       [](char32_t point, const ClassRange& range) {
                         return point < range.first;
                       });
  if (after == std::begin(ClassRanges)) return CharacterClass::None;
  const ClassRange& range = *std::prev(after);
  return c <= range.last ? range.kind : CharacterClass::None;
}

bool TouchesAsLetter(char32_t c) { return ClassOf(c) != CharacterClass::None; }

std::size_t LetterLikeLength(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  const auto byte = static_cast<unsigned char>(text[at]);
  if (byte < 0x80) return IsAsciiLetter(text[at]) ? 1 : 0;
  const Utf8Character character = DecodeUtf8At(text, at);
  return character.wellFormed && TouchesAsLetter(character.codePoint)
             ? character.length
             : 0;
}

}  // namespace prognoz
