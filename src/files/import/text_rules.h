// The text of an input as the import reads it: its encoding, then its
// letters and blanks. The encoding is decided once per file, weighing all
// of it: UTF-8, with a byte order mark or without, when its bytes are UTF-8
// but for a few, which are refused at their places; any other bytes are
// code page 1251 or code page 866, whichever reads their high bytes as the
// likelier Russian text, and they are turned into UTF-8 before anything
// else looks at them. What is a letter and what is a blank is then one rule
// for free-form lines, table cells and dates alike, so that a Cyrillic
// letter glued to digits is a letter whichever editor saved it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace prognoz {

class LineMessages;

enum class TextEncoding { Utf8, Cp1251, Cp866 };

// The encoding of `bytes`: UTF-8 when they are well-formed UTF-8 (ASCII
// is), or when their ill-formed sequences number no more than a fourth of
// their well-formed characters of more than one byte; else the code page under
// which their high bytes score higher as Russian text. Runs of two high bytes
// or more are words: each byte counts by how common a letter it reads as (а, о,
// е far above ъ, ё), anything else (box drawing, a sign, a letter Russian has
// not) against the code page. Only when the words tie, as when there are none,
// a high byte alone counts the same way, a common separator (a no-break space,
// №, a dash) then about as much as a common letter. A tie goes to the code page
// that reads fewer of the bytes as letters, then to code page 1251.
TextEncoding DecideEncoding(std::string_view bytes);

// `bytes` as UTF-8, in the encoding DecideEncoding finds: `bytes`
// themselves, past a byte order mark, when they are UTF-8, else their UTF-8
// written into `storage`, which the view then shows and which must outlive
// it.
std::string_view InputAsUtf8(std::string_view bytes, std::string& storage);

// Refuses each ill-formed sequence of `utf8`, a text DecideEncoding takes
// for UTF-8, at its line and column: "\xFF is no UTF-8 character, ...".
void RefuseIllFormedBytes(std::string_view utf8, LineMessages& refusals);

// The bytes of the letter that starts at `text[at]` of a UTF-8 text: `_`,
// or a character that TouchesAsLetter (files/base/character_class.h): a
// letter or mark of any script, a digit or number that is no ASCII digit
// (`９`, `²`), an unassigned code point; 0 when none starts there. ASCII
// digits, blanks, no-break and thin spaces, dashes, `№` and every other
// sign are no letters.
std::size_t LetterLength(std::string_view text, std::size_t at);

// Whether a letter ends just before `text[at]`.
bool LetterBefore(std::string_view text, std::size_t at);

// Whether `text` holds a letter anywhere.
bool HoldsLetter(std::string_view text);

// The bytes of the blank at `text[at]`: a space, a tab, or a no-break,
// figure, thin or narrow no-break space (spreadsheets put them between digit
// groups); 0 when none stands there.
std::size_t BlankLength(std::string_view text, std::size_t at);

// When `word` holds digits and a letter that looks like one (Latin O, o, l,
// I; Cyrillic О, о, З, з, б), what a message says of the first such letter:
// "the Cyrillic letter О stands where a digit is expected — a zero?"; empty
// otherwise.
std::string DigitLookalike(std::string_view word);

// `word` with its Latin and Cyrillic capitals in lower case.
std::string LowerCase(std::string_view word);

}  // namespace prognoz
