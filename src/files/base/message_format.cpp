/*
 * Fills a message in one pass from left to right: plain text is copied, ReadPlaceholder measures
 * what starts at each %, and the chosen argument appends itself in its own kind, whatever
 * conversion letter was written.
 */
#include "files/base/message_format.h"

#include <charconv>

#include "files/base/placeholder.h"

namespace prognoz {

void FormatArgument::AppendTo(std::string& out) const {
  if (!isInteger_) {
    out.append(text_);
    return;
  }
  // A sign and the 20 digits of the largest 64-bit magnitude take 21 characters, so to_chars has
  // room and its error needs no check.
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
    // A numbered placeholder leaves nextArgument alone, so "%2$s %s" takes the second argument,
    // then the first.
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
