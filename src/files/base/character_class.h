// What a character above ASCII is to the readers of numbers and amounts,
// whatever the locale: a letter of any script, a number that is no ASCII
// digit, a code point no one has assigned yet, or none of these (a blank,
// a sign, punctuation, a control). Only the ASCII digits 0 to 9 make
// numbers; a character of any of the three classes that touches one makes
// it no number, in free-form text as in table cells.
//
// The C++ library classifies characters only through a locale, which
// differs from machine to machine and knows nothing of UTF-8 in the
// classic one, and ICU, which knows, is a large library for one table.
// The table here is made from the general categories of the Unicode
// database by scripts/make-character-classes.
#pragma once

#include <cstdint>
#include <string_view>

namespace prognoz {

enum class CharacterClass : std::uint8_t {
  None,        // blanks, punctuation, symbols, controls, ASCII digits
  Letter,      // a letter or a mark of any script (L*, M*), ASCII's too
  Number,      // a digit or number that is no ASCII digit: ９ ² ½ Ⅻ ٣
  Unassigned,  // no character yet, or one of private use (Cn, Co)
};

// The class of the code point `c`.
CharacterClass ClassOf(char32_t c);

// Whether `c` makes a number it touches no number: a letter, a number that
// is no ASCII digit, or an unassigned code point (perhaps a letter of a
// later Unicode).
bool TouchesAsLetter(char32_t c);

// The bytes of the character at `text[at]` of a UTF-8 text when it
// TouchesAsLetter; 0 when another character, or an ill-formed byte, stands
// there.
std::size_t LetterLikeLength(std::string_view text, std::size_t at);

}  // namespace prognoz
