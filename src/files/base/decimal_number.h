// Decimal numbers in text, as the companion reads every one of them: the
// digits 0 to 9 alone (no sign, no blank, no base prefix), read with
// std::from_chars, which refuses a value the type cannot hold instead of
// wrapping it. A sign, where a number may have one, is the caller's to take.
#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "textio/text_chars.h"

namespace prognoz {

// The run of digits at the start of a text.
template <std::integral Number>
struct DecimalDigits {
  std::size_t length = 0;       // the digits of the run; 0 when none starts it
  std::optional<Number> value;  // their value; none when Number cannot hold
                                // it, or when there are no digits
};

// The run of digits at the start of `text`, all of it, however long. Leading
// zeros count as digits and add nothing to the value.
template <std::integral Number>
constexpr DecimalDigits<Number> ReadDecimalDigits(std::string_view text) {
  DecimalDigits<Number> digits;
  // from_chars takes a minus sign for a signed type: none is taken here.
  if (text.empty() || !IsDigit(text.front())) return digits;
  // The compiler reads the numbers of the messages it checks
  // (files/base/placeholder.h), and from_chars is no constexpr before
  // C++23: there the digits are added up as from_chars adds them.
  if (std::is_constant_evaluated()) {
    Number value = 0;
    bool fits = true;
    for (; digits.length < text.size() && IsDigit(text[digits.length]);
         ++digits.length) {
      const auto digit = static_cast<Number>(text[digits.length] - '0');
      fits = fits && value <= (std::numeric_limits<Number>::max() - digit) / 10;
      if (fits) value = static_cast<Number>(value * 10 + digit);
    }
    if (fits) digits.value = value;
    return digits;
  }
  Number value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  // Past the range, from_chars still passes over every digit of the run.
  digits.length = static_cast<std::size_t>(end - text.data());
  if (error == std::errc()) digits.value = value;
  return digits;
}

// The value of `text` when all of it is digits and Number holds their
// value; none otherwise (empty, a sign, a blank or any other character
// anywhere, or too large).
template <std::integral Number>
constexpr std::optional<Number> ReadDecimal(std::string_view text) {
  const DecimalDigits<Number> digits = ReadDecimalDigits<Number>(text);
  if (digits.length != text.size()) return std::nullopt;
  return digits.value;
}

}  // namespace prognoz
