// Code page 866 and UTF-8 both ways, for a terminal that shows UTF-8: the
// bytes the program writes are turned into UTF-8 as they go out, and what the
// user types is turned back into code page 866 before the program reads it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/cp866.h"

namespace prognoz {

// The most UTF-8 bytes that one code page 866 byte becomes.
inline constexpr std::size_t MaxUtf8PerCp866Byte = 3;

// What a typed character without a code page 866 byte, or a malformed UTF-8
// sequence, becomes: a byte that no integer holds, so the console's read
// refuses it as it refuses a letter.
inline constexpr char NoCp866Byte = '?';

namespace cp866_utf8_detail {

struct Utf8Bytes {
  std::array<char, MaxUtf8PerCp866Byte> bytes{};
  std::uint8_t length = 0;
};

consteval std::array<Utf8Bytes, 256> BuildUtf8Table() {
  std::array<Utf8Bytes, 256> table{};
  for (std::size_t byte = 0; byte < 256; ++byte) {
    Utf8Bytes& utf8 = table[byte];
    const char32_t c = byte < 0x80 ? static_cast<char32_t>(byte)
                                   : cp866_detail::HighHalf[byte - 0x80];
    if (c < 0x80) {
      utf8.bytes[0] = static_cast<char>(c);
      utf8.length = 1;
    } else if (c < 0x800) {
      utf8.bytes[0] = static_cast<char>(0xC0 | (c >> 6));
      utf8.bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
      utf8.length = 2;
    } else {
      utf8.bytes[0] = static_cast<char>(0xE0 | (c >> 12));
      utf8.bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8.bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
      utf8.length = 3;
    }
  }
  return table;
}

// The UTF-8 bytes of every code page 866 byte, built when compiled.
inline constexpr std::array<Utf8Bytes, 256> Utf8Table = BuildUtf8Table();

}  // namespace cp866_utf8_detail

// The UTF-8 bytes of one code page 866 byte; ASCII stays as it is.
constexpr std::string_view Utf8OfCp866(char byte) {
  const cp866_utf8_detail::Utf8Bytes& utf8 =
      cp866_utf8_detail::Utf8Table[static_cast<unsigned char>(byte)];
  return {utf8.bytes.data(), utf8.length};
}

// Turns `size` code page 866 bytes into UTF-8 at `out`, which has room for
// MaxUtf8PerCp866Byte bytes per byte; returns the bytes written. Each byte is
// one whole character, so pieces of a text are turned one by one.
std::size_t Cp866ToUtf8(const char* cp866, std::size_t size, char* out);

// Turns UTF-8 into code page 866 piece by piece, as reads hand it over: a
// character split between two pieces is completed by the second.
class Utf8ToCp866 {
 public:
  // Turns `size` bytes into code page 866 at `out`, which has room for
  // size + 1 bytes (a character that the last piece started and this one
  // breaks gives one byte more); returns the bytes written.
  std::size_t Convert(const char* utf8, std::size_t size, char* out);
  // At the end of the input: a character left incomplete gives NoCp866Byte
  // at `out`. Returns the bytes written, 0 or 1.
  std::size_t Finish(char* out);

 private:
  // Adds one byte; returns the bytes written at `out`, 0 to 2.
  std::size_t Add(unsigned char byte, char* out);

  char32_t codePoint_ = 0;  // the bits of the character begun so far
  char32_t lowest_ = 0;     // the lowest code point of its length
  int remaining_ = 0;       // continuation bytes that it still needs
};

}  // namespace prognoz
