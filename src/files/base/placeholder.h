// The placeholders of a message, as C formats write them: %s and %d take
// the next argument, %1$s and %2$d the one they number (from 1), %% is a
// percent sign. One reader for both readings of a message: Format fills
// them at run time (files/base/message_format.h), and the compiler checks
// with it that a message fits its arguments (files/base/message_text.h).
#pragma once

#include <cstddef>
#include <string_view>

#include "files/base/decimal_number.h"

namespace prognoz {

// A placeholder found at a percent sign.
struct Placeholder {
  std::size_t length = 1;    // the bytes it spans, the percent sign included
  bool percentSign = false;  // "%%"
  bool valid = false;        // one of the forms Format fills
  char conversion = 0;       // 's' or 'd' for a valid one but "%%"
  std::size_t number = 0;    // the argument it names (from 1); 0: the next
};

// Reads the placeholder that starts at `format[at]`, a percent sign.
constexpr Placeholder ReadPlaceholder(std::string_view format, std::size_t at) {
  // The most digits of a placeholder's number: far beyond any message's
  // arguments.
  constexpr std::size_t MaxNumberDigits = 4;
  const auto isConversion = [](char c) { return c == 's' || c == 'd'; };
  Placeholder found;
  std::size_t next = at + 1;
  if (next == format.size()) return found;
  if (format[next] == '%') {
    found.length = 2;
    found.percentSign = true;
    found.valid = true;
    return found;
  }
  if (isConversion(format[next])) {
    found.length = 2;
    found.valid = true;
    found.conversion = format[next];
    return found;
  }
  // A numbered placeholder: digits from 1, '$', the conversion.
  const DecimalDigits<std::size_t> digits =
      ReadDecimalDigits<std::size_t>(format.substr(next));
  const std::size_t number = digits.value.value_or(0);
  next += digits.length;
  if (digits.length > MaxNumberDigits || number == 0 ||
      next + 1 >= format.size() || format[next] != '$' ||
      !isConversion(format[next + 1])) {
    return found;
  }
  found.length = next + 2 - at;
  found.valid = true;
  found.conversion = format[next + 1];
  found.number = number;
  return found;
}

}  // namespace prognoz
