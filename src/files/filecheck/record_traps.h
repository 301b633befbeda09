// The raw records of one input file checked for what prognoz would take
// silently although it is most likely a mistake: the traps of each
// record's columns and the records after those the header announces.
#pragma once

#include <cstdint>
#include <span>

#include "files/base/input_records.h"
#include "files/base/line_tally.h"
#include "files/base/record_columns.h"

namespace prognoz {

class CheckedRecords : public InputRecords {
 public:
  // The file and the findings must outlive this.
  CheckedRecords(const InputFile& file, MessageList& findings)
      : InputRecords(file, findings) {}

  // Reports the column traps of record `index` (0 is the header), read by
  // `list` into `values`, and returns where its fields stand.
  RecordColumns FindTraps(int index, const FieldList& list,
                          std::span<const std::int32_t> values);

  // Reports the records after those the header announces that are not
  // blank, by the counts of the file's `lines`.
  void FindExtraRecords(const LineCounts& lines, std::int32_t announced);
};

}  // namespace prognoz
