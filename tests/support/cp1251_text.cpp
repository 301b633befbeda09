/*
 * Encodes text one character at a time: each code point is decoded, mapped to a single byte and
 * appended, and a character outside the table throws instead of being replaced.
 */
#include "support/cp1251_text.h"

#include <stdexcept>

#include "platform/utf16.h"

namespace prognoz::tests {
namespace {

char Cp1251Byte(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  // These letters stand in the same order in Unicode and in the code page, so an offset suffices:
  // U+0430 gives 0x20 + 0xC0 = 0xE0.
  if (c >= 0x0410 && c <= 0x044F) return static_cast<char>(c - 0x0410 + 0xC0);
  switch (c) {
    case 0x0401:
      return '\xA8';  // Ё
    case 0x0451:
      return '\xB8';  // ё
    case 0x2116:
      return '\xB9';  // №
    case 0x00A0:
      return '\xA0';  // no-break space
    case 0x2013:
      return '\x96';  // en dash
    case 0x2014:
      return '\x97';  // em dash
    case 0x00AB:
      return '\xAB';  // «
    case 0x00BB:
      return '\xBB';  // »
    default:
      throw std::invalid_argument("no code page 1251 byte in the test's table");
  }
}

}  // namespace

std::string Cp1251(std::string_view utf8) {
  std::string bytes;
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Character character = DecodeUtf8At(utf8, at);
    bytes += Cp1251Byte(character.codePoint);
    at += character.length;
  }
  return bytes;
}

}  // namespace prognoz::tests
