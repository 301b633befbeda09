/*
 * Splits a file's bytes into records and works out which columns each integer field of a read
 * statement takes from one record. SplitRecords cuts at LF only, so a CR stays in its record, and
 * WalkRecordColumns then ends the data there.
 */
#include "files/base/record_columns.h"

#include <algorithm>

namespace prognoz {

RecordColumns WalkRecordColumns(const FieldList& list, std::string_view record,
                                int fieldCount) {
  RecordColumns columns;
  const std::size_t endAt = record.find_first_of("\r\n");
  const int dataEnd =
      static_cast<int>(endAt == std::string_view::npos ? record.size() : endAt);
  columns.dataEnd = dataEnd;
  fieldCount = std::min(fieldCount, MaxRecordFields);
  int at = 0;  // characters taken so far
  for (int i = 0; i < list.ItemCount() && columns.fieldCount < fieldCount;
       ++i) {
    const FieldItem& item = list.Item(i);
    if (item.kind == ItemKind::Skip) {
      // The end by width is stored uncapped, while the position stops at the record's end.
      columns.itemEnds[columns.itemEndCount++] = at + item.width;
      at = std::min(at + item.width, dataEnd);
      continue;
    }
    if (item.kind != ItemKind::Integer) break;  // not in a record layout
    for (int repeat = 0;
         repeat < item.repeat && columns.fieldCount < fieldCount; ++repeat) {
      const int start = at;
      bool comma = false;
      while (!comma && at - start < item.width && at < dataEnd) {
        comma = record[static_cast<std::size_t>(at++)] == ',';
      }
      // The span includes the comma. With two fields of width 5, "12,7" gives columns 1-3 and 4-4,
      // with item ends 3 and 8. At the record's end the span is empty.
      columns.fields[columns.fieldCount++] = {start + 1, at};
      columns.itemEnds[columns.itemEndCount++] =
          comma ? at : start + item.width;
      columns.lastRead = at;
    }
  }
  return columns;
}

std::vector<std::string_view> SplitRecords(std::string_view bytes) {
  // Stripped before splitting, so that an end mark after the last LF makes no record of its own.
  while (!bytes.empty() && (bytes.back() == '\x1a' || bytes.back() == '\0')) {
    bytes.remove_suffix(1);
  }
  std::vector<std::string_view> records;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) {
      records.push_back(bytes);
      break;
    }
    records.push_back(bytes.substr(0, end));
    bytes.remove_prefix(end + 1);
  }
  return records;
}

}  // namespace prognoz
