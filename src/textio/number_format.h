// The texts of integer and fixed-point fields, before they are placed in
// their columns.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace prognoz {

inline constexpr std::size_t FixedTextCapacity = 320;

// "00", "01", ..., "99": two digits per division, which is the slow part.
inline constexpr std::array<char, 200> DigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// The texts of 0 to 9999 right-aligned in four columns ("   0" to "9999"),
// each followed by four blanks: the values most fields hold, combination
// numbers and counts, each one lookup instead of a division per digit
// pair, and with the blanks that lead the next field of up to 8 columns.
inline constexpr std::size_t FourColumnValues = 10000;
inline constexpr auto FourColumnTexts = [] {
  // Few steps per entry, for the compilers' limits on constant evaluation.
  constexpr std::array<char, 8> Blanks = {' ', ' ', ' ', ' ',
                                          ' ', ' ', ' ', ' '};
  std::array<std::array<char, 8>, FourColumnValues> texts{};
  for (std::size_t value = 0; value < texts.size(); ++value) {
    std::array<char, 8>& text = texts[value];
    text = Blanks;
    std::size_t column = 4;
    for (std::size_t rest = value; column == 4 || rest != 0; rest /= 10) {
      text[--column] = static_cast<char>('0' + rest % 10);
    }
  }
  return texts;
}();

// Writes the decimal digits of `magnitude` right to left, ending just before
// `end`, and returns where they start.
inline char* DigitsBefore(char* end, std::uint32_t magnitude) {
  while (magnitude >= 100) {
    const std::size_t pair = magnitude % 100;
    magnitude /= 100;
    end -= 2;
    std::memcpy(end, DigitPairs.data() + 2 * pair, 2);
  }
  if (magnitude >= 10) {
    end -= 2;
    std::memcpy(end, DigitPairs.data() + std::size_t{2} * magnitude, 2);
  } else {
    *--end = static_cast<char>('0' + magnitude);
  }
  return end;
}

// The magnitude of a 32-bit value, defined for the lowest one too.
inline std::uint32_t Magnitude(std::int32_t value) {
  return value < 0 ? 0u - static_cast<std::uint32_t>(value)
                   : static_cast<std::uint32_t>(value);
}

// The smallest magnitude with more than `digits` decimal digits; every
// 32-bit magnitude is below it from 10 digits on.
inline std::uint64_t MagnitudeBound(int digits) {
  static constexpr std::uint64_t PowersOfTen[] = {
      1,       10,       100,       1000,       10000,      100000,
      1000000, 10000000, 100000000, 1000000000, 10000000000};
  return PowersOfTen[digits < 10 ? digits : 10];
}

// The fixed-point text of `value` with `decimals` digits after the point:
// the value's exact decimal digits cut to at most 7 significant ones and
// rounded half away from zero, no "0" before the point below 1, no sign on
// a value that rounds to zero. `out` holds FixedTextCapacity bytes; returns
// the length, or 0 when the value is not finite.
std::size_t FixedText(float value, int decimals, char* out);

}  // namespace prognoz
