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
