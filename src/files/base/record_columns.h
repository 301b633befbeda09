// Where the fields of one read statement stand in a raw record, cut by the
// same rules as the record reader cuts them: a field takes up to its width
// of characters, ends early after a comma, and ends at the record's end
// (its first CR, or its LF); a skip never passes the record's end. Columns
// count from 1.
#pragma once

#include <string_view>
#include <vector>

#include "input/tables.h"
#include "textio/field_list.h"

namespace prognoz {

struct ColumnSpan {
  int first = 0;  // first column
  int last = 0;   // last column; first - 1 when the span is empty
};

// The most fields a record of the draw history or the forecast has.
inline constexpr int MaxRecordFields = 1 + MaxNumbers;

struct RecordColumns {
  int fieldCount = 0;                  // fields used, in order
  ColumnSpan fields[MaxRecordFields];  // where each one stands
  // The last column of every field and skip walked, ascending: where it
  // ends by its width, or at the comma that ended it early.
  int itemEndCount = 0;
  int itemEnds[2 * MaxRecordFields];
  int lastRead = 0;  // the last column of the last field used, 0 if none
  int dataEnd = 0;   // the last column before the record's end
};

// The columns that a read statement of `list` with `fieldCount` integer
// destinations takes from `record` (the bytes before its LF). Fields past
// the list's end, or past MaxRecordFields, are not walked.
RecordColumns WalkRecordColumns(const FieldList& list, std::string_view record,
                                int fieldCount);

// The records of a file's bytes as the record reader takes them: lines
// without their LF, a last line without an LF included, and a run of
// Ctrl-Z and NUL bytes at the very end of the file left out.
std::vector<std::string_view> SplitRecords(std::string_view bytes);

}  // namespace prognoz
