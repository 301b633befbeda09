/*
 * Splits text into lines and a line into its integers, passing over whatever stands between them,
 * with places counted from 1.
 */
#include "files/free_form_numbers.h"

namespace prognoz {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void ScanFreeFormNumbers(std::string_view line,
                         std::vector<FreeFormNumber>& numbers) {
  numbers.clear();
  std::size_t at = 0;
  while (at < line.size()) {
    // A minus belongs to the number only with a digit right after it; any other is skipped like a
    // separator.
    const bool negative =
        line[at] == '-' && at + 1 < line.size() && IsDigit(line[at + 1]);
    if (!negative && !IsDigit(line[at])) {
      ++at;
      continue;
    }
    const std::size_t start = at;
    if (negative) ++at;
    std::int64_t magnitude = 0;
    // Once the value has saturated it stays there, while the remaining digits are still consumed
    // as part of the same number.
    while (at < line.size() && IsDigit(line[at])) {
      const int digit = line[at] - '0';
      // Saturate instead of overflowing: the caller only needs to see that
      // the value is out of range.
      magnitude = magnitude > (MaxFreeFormMagnitude - digit) / 10
                      ? MaxFreeFormMagnitude
                      : magnitude * 10 + digit;
      ++at;
    }
    numbers.push_back({negative ? -magnitude : magnitude,
                       static_cast<int>(start) + 1,
                       line.substr(start, at - start)});
  }
}

void ForEachLine(std::string_view text,
                 const std::function<void(int, std::string_view)>& visit) {
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    ++lineNumber;
    if (end == std::string_view::npos) {
      visit(lineNumber, text);
      return;
    }
    visit(lineNumber, text.substr(0, end));
    text.remove_prefix(end + 1);
  }
}

}  // namespace prognoz
