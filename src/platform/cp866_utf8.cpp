#include "platform/cp866_utf8.h"

#include <algorithm>
#include <iterator>

namespace prognoz {
namespace {

// The code page 866 byte of a character decoded from a sequence whose length
// starts at code point `lowest`. An overlong form is refused: it would let
// "1" slip in as two bytes.
char ByteOf(char32_t codePoint, char32_t lowest) {
  if (codePoint < lowest) return NoCp866Byte;
  if (codePoint < 0x80) return static_cast<char>(codePoint);
  const auto* const found =
      std::find(std::begin(cp866_detail::HighHalf),
                std::end(cp866_detail::HighHalf), codePoint);
  if (found == std::end(cp866_detail::HighHalf)) return NoCp866Byte;
  return static_cast<char>(0x80 + (found - std::begin(cp866_detail::HighHalf)));
}

}  // namespace

std::size_t Cp866ToUtf8(const char* cp866, std::size_t size, char* out) {
  char* const start = out;
  for (std::size_t i = 0; i < size; ++i) {
    const std::string_view utf8 = Utf8OfCp866(cp866[i]);
    out = std::copy(utf8.begin(), utf8.end(), out);
  }
  return static_cast<std::size_t>(out - start);
}

std::size_t Utf8ToCp866::Convert(const char* utf8, std::size_t size,
                                 char* out) {
  std::size_t written = 0;
  for (std::size_t i = 0; i < size; ++i) {
    written += Add(static_cast<unsigned char>(utf8[i]), out + written);
  }
  return written;
}

std::size_t Utf8ToCp866::Finish(char* out) {
  if (remaining_ == 0) return 0;
  remaining_ = 0;
  *out = NoCp866Byte;
  return 1;
}

std::size_t Utf8ToCp866::Add(unsigned char byte, char* out) {
  std::size_t written = 0;
  if (remaining_ > 0) {
    if ((byte & 0xC0) == 0x80) {
      codePoint_ = (codePoint_ << 6) | (byte & 0x3F);
      if (--remaining_ == 0) *out = ByteOf(codePoint_, lowest_);
      return remaining_ == 0 ? 1 : 0;
    }
    // The character ends before its last byte; this byte starts afresh.
    remaining_ = 0;
    out[written++] = NoCp866Byte;
  }
  if (byte < 0x80) {
    out[written++] = static_cast<char>(byte);
  } else if ((byte & 0xE0) == 0xC0) {
    codePoint_ = byte & 0x1F;
    lowest_ = 0x80;
    remaining_ = 1;
  } else if ((byte & 0xF0) == 0xE0) {
    codePoint_ = byte & 0x0F;
    lowest_ = 0x800;
    remaining_ = 2;
  } else if ((byte & 0xF8) == 0xF0) {
    codePoint_ = byte & 0x07;
    lowest_ = 0x10000;
    remaining_ = 3;
  } else {
    out[written++] = NoCp866Byte;  // a continuation byte alone, or no lead
  }
  return written;
}

}  // namespace prognoz
