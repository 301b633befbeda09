#include "files/import/cell_numbers.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "files/base/decimal_number.h"
#include "files/base/message_list.h"
#include "files/base/translation.h"
#include "files/import/text_rules.h"
#include "textio/text_chars.h"

namespace prognoz {
namespace {

// Whether `word` (no blanks in it) is an integer, with an optional minus.
bool IsInteger(std::string_view word) {
  if (word.starts_with('-')) word.remove_prefix(1);
  return !word.empty() && std::all_of(word.begin(), word.end(), IsDigit);
}

// The value of an integer word, its magnitude held at MaxFreeFormMagnitude
// as in the free-form scan: out of every range anyway.
std::int64_t IntegerValue(std::string_view word) {
  const bool negative = word.starts_with('-');
  if (negative) word.remove_prefix(1);
  const std::int64_t magnitude =
      std::min(ReadDecimal<std::int64_t>(word).value_or(MaxFreeFormMagnitude),
               MaxFreeFormMagnitude);
  return negative ? -magnitude : magnitude;
}

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// Whether `c` parts the integers of a cell: a blank, or a line end, which
// a quoted cell or an array of JSON may hold.
bool PartsIntegers(char c) { return IsBlank(c) || IsLineEnd(c); }

// The blank or line end at `text[at]`, blanks as BlankLength finds them,
// ASCII looked at here.
std::size_t BlankAt(std::string_view text, std::size_t at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  if (byte < 0x80) return PartsIntegers(text[at]) ? 1 : 0;
  return BlankLength(text, at);
}

// The line and column of the bytes of a cell's text, found in one pass
// from its start as the offsets asked for grow.
class CellPlaces {
 public:
  explicit CellPlaces(const TableCell& cell)
      : text_(cell.text), line_(cell.line), column_(cell.column) {}

  // Moves to `offset`, at or past the last one; its line and column.
  std::pair<int, int> At(std::size_t offset) {
    for (; at_ < offset; ++at_) {
      const char c = text_[at_];
      if (c == '\n' ||
          (c == '\r' && (at_ + 1 == text_.size() || text_[at_ + 1] != '\n'))) {
        ++line_;
        column_ = 1;
      } else if (!IsLineEnd(c) && StartsCharacter(c)) {
        ++column_;
      }
    }
    return {line_, column_};
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;  // the offset line_ and column_ are of
  int line_;
  int column_;
};

// Calls `visit(word, offset)` for each run of non-blank characters of
// `text`, offset in bytes, until it returns false; false if it did.
template <typename Visit>
bool ForEachWord(std::string_view text, Visit visit) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t blank = BlankAt(text, at);
    if (blank > 0) {
      at += blank;
      continue;
    }
    const std::size_t start = at;
    while (at < text.size() && BlankAt(text, at) == 0) ++at;
    if (!visit(text.substr(start, at - start), start)) return false;
  }
  return true;
}

// What refuses a cell: its first word that is not an integer, or nothing
// at all when `word` is empty.
struct Offence {
  std::string_view word;
  int line = 0;
  int column = 0;
};

// Appends the integers of `cell` to `numbers`; what refuses it, if anything,
// with `numbers` left as it was.
std::optional<Offence> TakeNumbers(const TableCell& cell,
                                   std::vector<FreeFormNumber>& numbers) {
  const std::size_t before = numbers.size();
  std::optional<Offence> offence;
  CellPlaces places(cell);
  ForEachWord(cell.text, [&](std::string_view word, std::size_t offset) {
    const auto [line, column] = places.At(offset);
    if (!IsInteger(word)) {
      offence = Offence{word, line, column};
      return false;
    }
    numbers.push_back({.value = IntegerValue(word),
                       .text = word,
                       .line = line,
                       .column = column});
    return true;
  });
  if (!offence.has_value() && numbers.size() == before) {
    offence = Offence{{}, cell.line, cell.column};
  }
  if (offence.has_value()) numbers.resize(before);
  return offence;
}

TableFault OffenceFault(const Offence& offence, std::string_view label) {
  if (offence.word.empty()) {
    return {offence.line, offence.column,
            Message("empty cell in column %s", label)};
  }
  if (const std::string lookalike = DigitLookalike(offence.word);
      !lookalike.empty()) {
    // TRANSLATORS: "\"4l\" in column \"Num6\": the Latin letter l stands
    // where a digit is expected — a one?".
    return {offence.line, offence.column,
            Message("%1$s in column %2$s: %3$s", Quoted(offence.word), label,
                    lookalike)};
  }
  return {offence.line, offence.column,
          Message("%1$s in column %2$s is not an integer", Quoted(offence.word),
                  label)};
}

}  // namespace

bool HoldsIntegers(std::string_view text) { return IntegersIn(text) > 0; }

std::size_t IntegersIn(std::string_view text) {
  // Cells of digits, blanks and signs alone, as nearly every cell is, are
  // counted here; any other byte takes the general way.
  std::size_t count = 0;
  bool inWord = false;    // a word has started
  bool hasDigit = false;  // and holds a digit
  bool general = false;
  for (const char c : text) {
    if (PartsIntegers(c)) {
      if (inWord && !hasDigit) return 0;
      inWord = false;
    } else if (IsDigit(c)) {
      if (!inWord) ++count;
      inWord = hasDigit = true;
    } else if (c == '-' && !inWord) {
      ++count;
      inWord = true;
      hasDigit = false;
    } else {
      general = true;
      break;
    }
  }
  if (!general) return inWord && !hasDigit ? 0 : count;
  count = 0;
  const bool all =
      ForEachWord(text, [&count](std::string_view word, std::size_t) {
        ++count;
        return IsInteger(word);
      });
  return all ? count : 0;
}

std::optional<TableFault> ReadCellNumbers(
    const TableCell& cell, std::string_view label,
    std::vector<FreeFormNumber>& numbers) {
  const std::optional<Offence> offence = TakeNumbers(cell, numbers);
  if (!offence.has_value()) return std::nullopt;
  return OffenceFault(*offence, label);
}

bool ReadRowNumbers(const TableRow& row, std::span<const int> columns,
                    const TableRow* heading,
                    std::vector<FreeFormNumber>& numbers,
                    std::vector<TableFault>& faults) {
  bool sound = true;
  for (const int column : columns) {
    const auto at = static_cast<std::size_t>(column);
    if (at >= row.cells.size()) {
      faults.push_back(MissingCellFault(row, ColumnLabel(heading, column)));
      sound = false;
      continue;
    }
    const TableCell& cell = row.cells[at];
    const std::optional<Offence> offence = TakeNumbers(cell, numbers);
    if (offence.has_value()) {
      faults.push_back(OffenceFault(*offence, ColumnLabel(heading, column)));
      sound = false;
    }
  }
  return sound;
}

}  // namespace prognoz
