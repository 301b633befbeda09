#include "files/base/message_format.h"

#include <charconv>

#include "files/base/decimal_number.h"

namespace prognoz {
namespace {

// The most digits of a placeholder's number: far beyond any message's
// arguments.
constexpr std::size_t MaxNumberDigits = 4;

// A placeholder found at a percent sign.
struct Placeholder {
  std::size_t length = 1;    // the bytes it spans, the percent sign included
  bool percentSign = false;  // "%%"
  bool valid = false;        // one of the forms Format fills
  std::size_t number = 0;    // the argument it names (from 1); 0: the next
};

bool IsConversion(char c) { return c == 's' || c == 'd'; }

// Reads the placeholder that starts at `format[at]`, a percent sign.
Placeholder ReadPlaceholder(std::string_view format, std::size_t at) {
  Placeholder found;
  std::size_t next = at + 1;
  if (next == format.size()) return found;
  if (format[next] == '%') {
    found.length = 2;
    found.percentSign = true;
    found.valid = true;
    return found;
  }
  if (IsConversion(format[next])) {
    found.length = 2;
    found.valid = true;
    return found;
  }
  // A numbered placeholder: digits from 1, '$', the conversion.
  const DecimalDigits<std::size_t> digits =
      ReadDecimalDigits<std::size_t>(format.substr(next));
  const std::size_t number = digits.value.value_or(0);
  next += digits.length;
  if (digits.length > MaxNumberDigits || number == 0 ||
      next + 1 >= format.size() || format[next] != '$' ||
      !IsConversion(format[next + 1])) {
    return found;
  }
  found.length = next + 2 - at;
  found.valid = true;
  found.number = number;
  return found;
}

}  // namespace

void FormatArgument::AppendTo(std::string& out) const {
  if (!isInteger_) {
    out.append(text_);
    return;
  }
  char digits[24];
  char* end = digits;
  if (negative_) *end++ = '-';
  end = std::to_chars(end, digits + sizeof digits, magnitude_).ptr;
  out.append(digits, end);
}

std::string Format(std::string_view format,
                   std::initializer_list<FormatArgument> arguments) {
  std::string out;
  out.reserve(format.size() + 16 * arguments.size());
  std::size_t nextArgument = 0;  // of the placeholders without a number
  std::size_t at = 0;
  while (at < format.size()) {
    const std::size_t percent = format.find('%', at);
    if (percent == std::string_view::npos) {
      out.append(format.substr(at));
      break;
    }
    out.append(format.substr(at, percent - at));
    const Placeholder placeholder = ReadPlaceholder(format, percent);
    at = percent + placeholder.length;
    if (!placeholder.valid) {
      out += '%';
      continue;
    }
    if (placeholder.percentSign) {
      out += '%';
      continue;
    }
    const std::size_t index =
        placeholder.number == 0 ? nextArgument++ : placeholder.number - 1;
    if (index < arguments.size()) {
      (arguments.begin() + index)->AppendTo(out);
    } else {
      out.append(format.substr(percent, placeholder.length));
    }
  }
  return out;
}

}  // namespace prognoz
