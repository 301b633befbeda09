#include "files/filecheck/field_traps.h"

#include <algorithm>
#include <string>

#include "files/base/translation.h"
#include "textio/text_chars.h"

namespace prognoz {
namespace {

bool IsPrintable(char c) { return c > ' ' && c < '\x7f'; }

// TRANSLATORS: a column of a line of Tyraji.txt or Prognoz.txt is the
// place of a character in it, counted from 1.
std::string InColumns(int first, int last) {
  return first == last ? Message("in column %d", first)
                       : Message("in columns %1$d-%2$d", first, last);
}

// A digit, blanks, then a digit: the reader joins them into one number.
bool HasBlankBetweenDigits(std::string_view text) {
  bool digitSeen = false;
  bool blankAfterDigit = false;
  for (const char c : text) {
    if (IsDigit(c)) {
      if (blankAfterDigit) return true;
      digitSeen = true;
    } else if (IsBlank(c)) {
      blankAfterDigit = digitSeen;
    } else {
      digitSeen = blankAfterDigit = false;
    }
  }
  return false;
}

void FindBlanksBetweenDigits(std::string_view record,
                             const RecordColumns& columns,
                             std::span<const std::int32_t> values,
                             const LinePlace& place, MessageList& findings) {
  for (int k = 0; k < columns.fieldCount; ++k) {
    const ColumnSpan& field = columns.fields[k];
    const std::string_view text =
        record.substr(static_cast<std::size_t>(field.first - 1),
                      static_cast<std::size_t>(field.last - field.first + 1));
    if (!HasBlankBetweenDigits(text)) continue;
    std::string message =
        Message("blank between digits %s", InColumns(field.first, field.last));
    if (static_cast<std::size_t>(k) < values.size()) {
      message += Message("; prognoz reads %d", values[k]);
    }
    findings.Add(place.file, place.line, field.first, message);
  }
}

void FindCutText(std::string_view record, const RecordColumns& columns,
                 const LinePlace& place, MessageList& findings) {
  const int* endsBegin = columns.itemEnds;
  const int* endsEnd = columns.itemEnds + columns.itemEndCount;
  int at = 0;
  while (at < columns.dataEnd && at < columns.lastRead) {
    const char c = record[static_cast<std::size_t>(at)];
    if (IsBlank(c) || c == ',') {
      ++at;
      continue;
    }
    const int first = at + 1;
    while (at < columns.dataEnd) {
      const char d = record[static_cast<std::size_t>(at)];
      if (IsBlank(d) || d == ',') break;
      ++at;
    }
    const int last = at;
    // Text that fills whole fields, as numbers set side by side do, ends at
    // a field end; text that crosses one and stops short is cut apart.
    const int* crossed = std::lower_bound(endsBegin, endsEnd, first);
    if (crossed == endsEnd || *crossed >= last) continue;
    if (last > columns.lastRead || std::binary_search(endsBegin, endsEnd, last))
      continue;
    const std::string_view text =
        record.substr(static_cast<std::size_t>(first - 1),
                      static_cast<std::size_t>(last - first + 1));
    const bool printable = std::all_of(text.begin(), text.end(), IsPrintable);
    // TRANSLATORS: "\"1722\" in columns 9-12 runs across the field end
    // after column 10; prognoz reads it in parts".
    const std::string message =
        printable ? Message(
                        "%1$s %2$s runs across the field end after "
                        "column %3$d; prognoz reads it in parts",
                        Quoted(text), InColumns(first, last), *crossed)
                  : Message(
                        "text %1$s runs across the field end after "
                        "column %2$d; prognoz reads it in parts",
                        InColumns(first, last), *crossed);
    findings.Add(place.file, place.line, first, message);
  }
}

void FindTextAfterLastField(std::string_view record,
                            const RecordColumns& columns,
                            const LinePlace& place, MessageList& findings) {
  // A record read without fields is consumed whole: nothing on it is read.
  if (columns.fieldCount == 0) return;
  for (std::size_t at = static_cast<std::size_t>(columns.lastRead);
       at < record.size(); ++at) {
    const char c = record[at];
    if (IsBlank(c) || c == '\r') continue;
    findings.Add(place.file, place.line, static_cast<int>(at) + 1,
                 Message("text after column %d, the last column read; "
                         "prognoz ignores it",
                         columns.lastRead));
    return;
  }
}

}  // namespace

void FindColumnTraps(std::string_view record, const RecordColumns& columns,
                     std::span<const std::int32_t> values,
                     const LinePlace& place, MessageList& findings) {
  FindBlanksBetweenDigits(record, columns, values, place, findings);
  FindCutText(record, columns, place, findings);
  FindTextAfterLastField(record, columns, place, findings);
}

}  // namespace prognoz
