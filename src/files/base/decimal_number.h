// Decimal numbers in text, as the companion reads every one of them: the
// digits 0 to 9 alone (no sign, no blank, no base prefix), read with
// std::from_chars, which refuses a value the type cannot hold instead of
// wrapping it. A sign, where a number may have one, is the caller's to take.
#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string_view>
#include <system_error>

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
DecimalDigits<Number> ReadDecimalDigits(std::string_view text) {
  DecimalDigits<Number> digits;
  // from_chars takes a minus sign for a signed type: none is taken here.
  if (text.empty() || !IsDigit(text.front())) return digits;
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
std::optional<Number> ReadDecimal(std::string_view text) {
  const DecimalDigits<Number> digits = ReadDecimalDigits<Number>(text);
  if (digits.length != text.size()) return std::nullopt;
  return digits.value;
}

}  // namespace prognoz
