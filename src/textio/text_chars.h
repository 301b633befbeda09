// Character classes of the text the programs read, one byte at a time:
// ASCII classes whatever the locale, and where a UTF-8 character starts.
#pragma once

#include <string_view>

namespace prognoz {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A space or a tab, what the readers pass over between values.
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A letter of the Latin alphabet; letters of other scripts are not.
constexpr bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// `c` in lower case when it is a Latin capital, else `c` as it is.
constexpr char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `c` starts a character rather than continuing a UTF-8 sequence.
constexpr bool StartsCharacter(char c) {
  return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
}

// The characters (UTF-8 code points) of `text`, for columns in messages and
// for aligning text that holds more than ASCII.
constexpr int CharacterCount(std::string_view text) {
  int count = 0;
  for (const char c : text) count += StartsCharacter(c) ? 1 : 0;
  return count;
}

}  // namespace prognoz
