#include "files/import/free_form_numbers.h"

#include <algorithm>

#include "files/base/decimal_number.h"
#include "files/base/message_list.h"
#include "files/import/draw_dates.h"
#include "files/import/text_rules.h"
#include "textio/text_chars.h"

namespace prognoz {
namespace {

// Takes `number`, the next integer of a line, into `scan`: counted always,
// kept in `numbers` while fewer than `most` are, and kept too when it is
// the first one past them with a letter glued to it.
void Take(const FreeFormNumber& number, std::size_t most,
          std::vector<FreeFormNumber>& numbers, FreeFormScan& scan) {
  if (number.gluedToLetter) ++scan.glued;
  if (++scan.count <= most) {
    numbers.push_back(number);
    return;
  }
  // The size equals `most` only until one extra is taken: with `most` 2, `1 2 3 x4 y5` keeps 1, 2
  // and 4, with count 5 and glued 2.
  if (number.gluedToLetter && numbers.size() == most) numbers.push_back(number);
}

// Whether the run of digits from `start` to `end` may start a date: a day,
// a month or a year followed by a date's separator and a digit or a
// letter, or a day followed by blanks and a month's name. Only then is a
// date looked for, so that a line of numbers alone costs little more to
// read.
bool MayStartDate(std::string_view line, std::size_t start, std::size_t end) {
  const std::size_t digits = end - start;
  if (end + 1 >= line.size() || (digits > 2 && digits != 4)) return false;
  const char after = line[end];
  const char next = line[end + 1];
  if (after == '.' || after == '-' || after == '/') {
    return IsDigit(next) || LetterLength(line, end + 1) > 0;
  }
  if (digits > 2 || IsDigit(next) || BlankLength(line, end) == 0) {
    return false;
  }
  while (const std::size_t blank = BlankLength(line, end)) end += blank;
  return end < line.size() && !IsDigit(line[end]) &&
         LetterLength(line, end) > 0;
}

// Whether only blanks stand in `line` before `at`.
bool AtLineStart(std::string_view line, std::size_t at) {
  for (std::size_t i = 0; i < at; i += BlankLength(line, i)) {
    if (BlankLength(line, i) == 0) return false;
  }
  return true;
}

// Whether a word ends before `at`, past blanks and a number sign.
bool WordBefore(std::string_view line, std::size_t at) {
  for (;;) {
    if (LetterBefore(line, at)) return true;
    if (at > 0 && (IsBlank(line[at - 1]) || line[at - 1] == '#')) {
      --at;
    } else if (line.substr(0, at).ends_with("\xE2\x84\x96")) {  // №
      at -= 3;
    } else {
      return false;
    }
  }
}

// Whether the first integer of `line`, from `start` to `end`, no letter
// touching it and no sign before it, is the line's label.
bool IsLabel(std::string_view line, std::size_t start, std::size_t end) {
  if (end == line.size()) return false;
  const char after = line[end];
  if (end + 1 < line.size() && IsDigit(line[end + 1])) return false;
  if (after == ':' && WordBefore(line, start)) return true;
  return (after == ')' || after == '.' || after == ':') &&
         AtLineStart(line, start);
}

// LetterBefore, with the ASCII most lines hold told at once.
bool LetterJustBefore(std::string_view line, std::size_t at) {
  if (at == 0) return false;
  const char c = line[at - 1];
  if (static_cast<unsigned char>(c) < 0x80) return IsAsciiLetter(c) || c == '_';
  return LetterBefore(line, at);
}

// The bytes of a date that starts with a word at `line[at]`, an English
// month's or weekday's name with no letter before it; 0 when none does.
std::size_t WordDateLength(std::string_view line, std::size_t at) {
  if (!IsAsciiLetter(line[at]) || LetterJustBefore(line, at)) return 0;
  return DateLengthAt(line.substr(at));
}

// The bytes of a date that starts with the run of digits from `start` to
// `end`; 0 when none does or the run is `signedOrGlued` (a sign or a letter
// before it). Most runs are followed as no date can be, by a blank and a
// digit or by the line's end, and that is asked first.
std::size_t NumberDateLength(std::string_view line, std::size_t start,
                             std::size_t end, bool signedOrGlued) {
  if (signedOrGlued || end + 1 >= line.size() ||
      (IsBlank(line[end]) && IsDigit(line[end + 1]))) {
    return 0;
  }
  return MayStartDate(line, start, end) ? DateLengthAt(line.substr(start)) : 0;
}

// Takes the integer from `start` to `end` of `line`, `magnitude` at
// `column`, as the line's label into `scan` when it is one and labels are
// passed over: its first integer, neither `glued` nor `negative`; returns
// whether it did.
bool TakeLabel(std::string_view line, std::size_t start, std::size_t end,
               std::int64_t magnitude, int column, bool glued, bool negative,
               LineLabel labels, FreeFormScan& scan) {
  if (labels != LineLabel::PassedOver || scan.count > 0 || scan.labelled ||
      glued || negative || !IsLabel(line, start, end)) {
    return false;
  }
  scan.labelled = true;
  scan.label = {.value = magnitude,
                .text = line.substr(start, end - start),
                .column = column};
  return true;
}

}  // namespace

FreeFormScan ScanFreeFormNumbers(std::string_view line,
                                 std::vector<FreeFormNumber>& numbers,
                                 std::size_t most, LineLabel labels) {
  numbers.clear();
  FreeFormScan scan;
  std::size_t at = 0;
  int column = 1;  // of the character at `at`
  while (at < line.size()) {
    const bool afterDigit = at > 0 && IsDigit(line[at - 1]);
    const bool negative = line[at] == '-' && !afterDigit &&
                          at + 1 < line.size() && IsDigit(line[at + 1]);
    if (!negative && !IsDigit(line[at])) {
      if (const std::size_t date = WordDateLength(line, at)) {
        column += CharacterCount(line.substr(at, date));
        at += date;
        continue;
      }
      ++at;
      if (at < line.size() && StartsCharacter(line[at])) ++column;
      continue;
    }
    const std::size_t start = at;
    if (negative) ++at;
    const bool letterBefore = LetterJustBefore(line, start);
    const DecimalDigits<std::int64_t> digits =
        ReadDecimalDigits<std::int64_t>(line.substr(at));
    // Held at the largest magnitude instead of refused: the caller only
    // needs to see that the value is out of range.
    const std::int64_t magnitude = std::min(
        digits.value.value_or(MaxFreeFormMagnitude), MaxFreeFormMagnitude);
    at += digits.length;
    const std::size_t date =
        NumberDateLength(line, start, at, negative || letterBefore);
    if (date > 0) {
      column += CharacterCount(line.substr(start, date));
      at = start + date;
      continue;
    }
    const bool glued = letterBefore || LetterLength(line, at) > 0;
    // Built in the call, not copied from a local: the copy costs a good part
    // of the scan.
    if (!TakeLabel(line, start, at, magnitude, column, glued, negative, labels,
                   scan)) {
      Take({.value = negative ? -magnitude : magnitude,
            .text = line.substr(start, at - start),
            .column = column,
            .gluedToLetter = glued},
           most, numbers, scan);
    }
    column += static_cast<int>(at - start);  // digits and sign are ASCII
  }
  return scan;
}

const FreeFormNumber* FindGluedNumber(std::span<const FreeFormNumber> numbers) {
  const auto glued = std::find_if(
      numbers.begin(), numbers.end(),
      [](const FreeFormNumber& number) { return number.gluedToLetter; });
  return glued == numbers.end() ? nullptr : &*glued;
}

std::string_view WordAround(std::string_view line,
                            const FreeFormNumber& number) {
  // The offset is a pointer difference, so `number` must come from this very `line`.
  auto start = static_cast<std::size_t>(number.text.data() - line.data());
  std::size_t end = start + number.text.size();
  // Digits and letters may alternate: from the 2 of `a1b2` this goes back over b, 1 and a.
  for (;;) {
    if (start > 0 && IsDigit(line[start - 1])) {
      --start;
    } else if (LetterBefore(line, start)) {
      do {
        --start;
      } while (!StartsCharacter(line[start]));
    } else {
      break;
    }
  }
  for (;;) {
    if (end < line.size() && IsDigit(line[end])) {
      ++end;
    } else if (const std::size_t letter = LetterLength(line, end)) {
      end += letter;
    } else {
      break;
    }
  }
  return line.substr(start, end - start);
}

void ForEachLine(std::string_view text,
                 const std::function<void(int, std::string_view)>& visit) {
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    ++lineNumber;
    if (end == std::string_view::npos) {
      visit(lineNumber, text);
      return;
    }
    visit(lineNumber, text.substr(0, end));
    // CR LF goes as one end; taken as two, it would add an empty line and shift later line
    // numbers.
    const bool crLf =
        text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (crLf ? 2 : 1));
  }
}

}  // namespace prognoz
