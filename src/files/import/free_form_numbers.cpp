#include "files/import/free_form_numbers.h"

#include <algorithm>

#include "textio/message_list.h"
#include "textio/text_chars.h"

namespace prognoz {
namespace {

// Letters of other scripts are not looked at, so `№1234` stays a number.
bool IsWordLetter(char c) { return IsAsciiLetter(c) || c == '_'; }

// The run of letters, digits and `_` around `number`, a number scanned
// from `line`, as it stands there.
std::string_view WordAround(std::string_view line,
                            const FreeFormNumber& number) {
  auto start = static_cast<std::size_t>(number.text.data() - line.data());
  std::size_t end = start + number.text.size();
  const auto inWord = [](char c) { return IsDigit(c) || IsWordLetter(c); };
  while (start > 0 && inWord(line[start - 1])) --start;
  while (end < line.size() && inWord(line[end])) ++end;
  return line.substr(start, end - start);
}

}  // namespace

void ScanFreeFormNumbers(std::string_view line,
                         std::vector<FreeFormNumber>& numbers) {
  numbers.clear();
  std::size_t at = 0;
  int column = 1;  // of the character at `at`
  while (at < line.size()) {
    const bool afterDigit = at > 0 && IsDigit(line[at - 1]);
    const bool negative = line[at] == '-' && !afterDigit &&
                          at + 1 < line.size() && IsDigit(line[at + 1]);
    if (!negative && !IsDigit(line[at])) {
      ++at;
      if (at < line.size() && StartsCharacter(line[at])) ++column;
      continue;
    }
    const std::size_t start = at;
    if (negative) ++at;
    const bool letterBefore = start > 0 && IsWordLetter(line[start - 1]);
    std::int64_t magnitude = 0;
    while (at < line.size() && IsDigit(line[at])) {
      const int digit = line[at] - '0';
      // Saturate instead of overflowing: the caller only needs to see that
      // the value is out of range.
      magnitude = magnitude > (MaxFreeFormMagnitude - digit) / 10
                      ? MaxFreeFormMagnitude
                      : magnitude * 10 + digit;
      ++at;
    }
    const bool letterAfter = at < line.size() && IsWordLetter(line[at]);
    numbers.push_back({.value = negative ? -magnitude : magnitude,
                       .text = line.substr(start, at - start),
                       .column = column,
                       .gluedToLetter = letterBefore || letterAfter});
    column += static_cast<int>(at - start);  // digits and sign are ASCII
  }
}

const FreeFormNumber* FindGluedNumber(std::span<const FreeFormNumber> numbers) {
  const auto glued = std::find_if(
      numbers.begin(), numbers.end(),
      [](const FreeFormNumber& number) { return number.gluedToLetter; });
  return glued == numbers.end() ? nullptr : &*glued;
}

std::string GluedNote(std::string_view line, const FreeFormNumber& glued,
                      std::string_view record) {
  return "note: passed over, not read as a " + std::string(record) + ": " +
         Quoted(WordAround(line, glued)) + " has letters glued to its digits";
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
