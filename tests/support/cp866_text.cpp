/*
 * Encodes text by decoding one code point at a time and searching the platform's code page table
 * for it; the place found gives the byte, and a character not in the table throws.
 */
#include "support/cp866_text.h"

#include <stdexcept>

#include "platform/cp866.h"

namespace prognoz::tests {
namespace {

// Decodes the code point that starts at `at` and moves `at` past it.
char32_t NextCodePoint(std::string_view utf8, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(utf8[at]);
  // The lead byte alone decides how many bytes follow, so the text must be whole, valid UTF-8. For
  // the bytes D0 96 one follows, and (0x10 << 6) | 0x16 gives U+0416.
  int trailing = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  char32_t codePoint = trailing == 0   ? lead
                       : trailing == 1 ? lead & 0x1F
                       : trailing == 2 ? lead & 0x0F
                                       : lead & 0x07;
  for (int i = 1; i <= trailing; ++i) {
    codePoint =
        (codePoint << 6) | (static_cast<unsigned char>(utf8[at + i]) & 0x3F);
  }
  at += static_cast<std::size_t>(trailing) + 1;
  return codePoint;
}

// The code page 866 byte of a code point.
char Cp866Byte(char32_t codePoint) {
  if (codePoint < 0x80) return static_cast<char>(codePoint);
  for (int i = 0; i < 128; ++i) {
    if (cp866_detail::HighHalf[i] == codePoint) {
      return static_cast<char>(0x80 + i);
    }
  }
  throw std::invalid_argument("no code page 866 byte");
}

}  // namespace

std::string Cp866(std::string_view utf8) {
  std::string bytes;
  for (std::size_t at = 0; at < utf8.size();) {
    bytes += Cp866Byte(NextCodePoint(utf8, at));
  }
  return bytes;
}

}  // namespace prognoz::tests
