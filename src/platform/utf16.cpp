/*
 * Converts text between UTF-8 and UTF-16 without a failure result: malformed input becomes
 * ReplacementCharacter and the conversion goes on. DecodeUtf8At does the reading of UTF-8;
 * AppendUtf16 advances by the length it returns, and CompleteUtf8Length uses its brokenOff to find
 * a character cut by the end of the text. The other way, Utf8FromUtf16 joins surrogate pairs and
 * passes code points to AppendUtf8. No state is kept between calls.
 */
#include "platform/utf16.h"

namespace prognoz {
namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

// By the table of well-formed sequences: the second byte's range depends on
// the first, so that overlong forms, surrogates and values above U+10FFFF
// are malformed.
Utf8Character DecodeUtf8At(std::string_view utf8, std::size_t at) {
  // `at` must be below the size, since this byte is read unchecked.
  const auto lead = static_cast<unsigned char>(utf8[at]);
  if (lead < 0x80) return {1, lead, true, false};
  int needed = 0;
  char32_t codePoint = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    needed = 1;
    codePoint = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    needed = 2;
    codePoint = lead & 0x0Fu;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    needed = 3;
    codePoint = lead & 0x07u;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {1, ReplacementCharacter, false, false};
  }
  std::size_t length = 1;
  for (int i = 0; i < needed; ++i) {
    // Broken off means that every byte so far fits and only the end of the text stops the
    // character.
    if (at + length == utf8.size()) {
      return {length, ReplacementCharacter, false, true};
    }
    const auto byte = static_cast<unsigned char>(utf8[at + length]);
    if (byte < low || byte > high) {
      // The byte that does not fit is left out of the length, to be decoded next: E2 82 41 gives
      // one replacement of length 2, then "A".
      return {length, ReplacementCharacter, false, false};
    }
    codePoint = (codePoint << 6) | (byte & 0x3Fu);
    ++length;
    // Only the second byte can have a narrower range.
    low = 0x80;
    high = 0xBF;
  }
  return {length, codePoint, true, false};
}

void AppendUtf8(char32_t codePoint, std::string& out) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

void AppendUtf16(std::string_view utf8, std::u16string& out) {
  std::size_t at = 0;
  while (at < utf8.size()) {
    const Utf8Character decoded = DecodeUtf8At(utf8, at);
    at += decoded.length;
    const char32_t c = decoded.codePoint;
    if (c < 0x10000) {
      out += static_cast<char16_t>(c);
    } else {
      // U+1F600 less 0x10000 is 0xF600: its upper bits, 0x3D, give D83D and its low ten, 0x200,
      // give DE00.
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
}

std::u16string Utf16FromUtf8(std::string_view utf8) {
  std::u16string utf16;
  // Enough for any input, as no character gives more units than it has bytes.
  utf16.reserve(utf8.size());
  AppendUtf16(utf8, utf16);
  return utf16;
}

std::string Utf8FromUtf16(std::u16string_view utf16) {
  std::string utf8;
  utf8.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const char16_t unit = utf16[i];
    if (IsHighSurrogate(unit) && i + 1 < utf16.size() &&
        IsLowSurrogate(utf16[i + 1])) {
      AppendUtf8(0x10000 + ((char32_t{unit} - 0xD800) << 10) +
                     (char32_t{utf16[i + 1]} - 0xDC00),
                 utf8);
      ++i;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      // A surrogate without its partner has no UTF-8 form.
      AppendUtf8(ReplacementCharacter, utf8);
    } else {
      AppendUtf8(unit, utf8);
    }
  }
  return utf8;
}

std::size_t CompleteUtf8Length(std::string_view utf8) {
  // The last character starts at most three bytes before the end; a byte
  // that is no continuation byte is where it starts.
  for (std::size_t back = 1; back <= 3 && back <= utf8.size(); ++back) {
    const std::size_t start = utf8.size() - back;
    if ((static_cast<unsigned char>(utf8[start]) & 0xC0) != 0x80) {
      // "A" E2 82 gives 1, holding back two bytes; a malformed end counts as complete, since more
      // bytes would not mend it.
      return DecodeUtf8At(utf8, start).brokenOff ? start : utf8.size();
    }
  }
  // Reached by empty text and by three continuation bytes at the end, as in a whole four-byte
  // character.
  return utf8.size();
}

}  // namespace prognoz
