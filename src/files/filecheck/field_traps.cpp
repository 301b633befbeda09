#include "files/filecheck/field_traps.h"

#include <algorithm>
#include <string>

#include "textio/text_chars.h"

namespace prognoz {
namespace {

bool IsPrintable(char c) { return c > ' ' && c < '\x7f'; }

std::string Columns(int first, int last) {
  return first == last
             ? "column " + std::to_string(first)
             : "columns " + std::to_string(first) + "-" + std::to_string(last);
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
        "blank between digits in " + Columns(field.first, field.last);
    if (static_cast<std::size_t>(k) < values.size()) {
      message += "; prognoz reads " + std::to_string(values[k]);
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
    std::string message = "text in ";
    if (printable) message = Quoted(text) + " in ";
    message += Columns(first, last);
    message += " runs across the field end after column ";
    message += std::to_string(*crossed);
    message += "; prognoz reads it in parts";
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
                 "text after column " + std::to_string(columns.lastRead) +
                     ", the last column read; prognoz ignores it");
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
