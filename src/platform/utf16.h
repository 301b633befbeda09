// UTF-8 and UTF-16 both ways, for what Windows takes and gives as UTF-16:
// the console's wide-character interface, file names and the command line.
// The companion holds every text as UTF-8 and turns it at that edge only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace prognoz {

// What a malformed UTF-8 sequence or an unpaired surrogate becomes.
inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// One character read from UTF-8.
struct Utf8Character {
  std::size_t length = 1;                     // the bytes it took, one at least
  char32_t codePoint = ReplacementCharacter;  // U+FFFD when malformed
  bool wellFormed = false;  // the bytes are a well-formed sequence
  bool brokenOff = false;   // the text ended inside a well-formed start
};

// The character at `utf8[at]`, `at` before the end. A malformed sequence
// takes the longest start of it that could have been well formed (one byte
// at least), so that reading on finds the next character.
Utf8Character DecodeUtf8At(std::string_view utf8, std::size_t at);

// Appends `codePoint` to `out` as UTF-8.
void AppendUtf8(char32_t codePoint, std::string& out);

// Appends `utf8` to `out` as UTF-16. Each maximal part of a malformed
// sequence (a stray continuation byte, a sequence broken off, an overlong
// form, a surrogate, a value above U+10FFFF) becomes one U+FFFD, so no byte
// is lost without a trace.
void AppendUtf16(std::string_view utf8, std::u16string& out);

// `utf8` as UTF-16, as AppendUtf16 turns it.
std::u16string Utf16FromUtf8(std::string_view utf8);

// `utf16` as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view utf16);

// The length of the longest start of `utf8` that does not end inside a
// character: the bytes after it (three at most) begin a character that the
// next piece of the text may complete, and are held back for it.
std::size_t CompleteUtf8Length(std::string_view utf8);

}  // namespace prognoz
