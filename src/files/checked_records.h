// The raw records of one input file, beside what prognoz's reader made of
// them: the traps of each record's columns, where a refusal stands, and the
// records after those the header announces.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "files/column_traps.h"
#include "files/file_check.h"
#include "files/message_list.h"
#include "files/record_columns.h"
#include "input/input_outcome.h"
#include "textio/field_list.h"

namespace prognoz {

// How a file's records are read: the header by its layout, every further
// record by another with `recordFields` fields.
struct FileLayout {
  const FieldList& header;
  const FieldList& record;
  int recordFields = 0;
};

class CheckedRecords {
 public:
  // The file and the findings must outlive this.
  CheckedRecords(const FileToCheck& file, MessageList& findings);

  // Whether the file could be bound and read at all; reports it if not.
  bool Opened();

  // Reports the column traps of record `index` (0 is the header), read by
  // `list` into `values`, and returns where its fields stand.
  RecordColumns FindTraps(int index, const FieldList& list,
                          std::span<const std::int32_t> values);

  // The record (from 0) a failed read stopped on, found by reading each
  // record alone as the reader read it in turn; the file's record count
  // when the file ended first.
  int FailedRecord(const FileLayout& layout) const;

  // Reports the refusal `failure` on record `index`, with the column of
  // the field it stands in; `announced` describes the header's count for
  // an end of file.
  void ReportFailure(FailureNumber failure, int index, const FileLayout& layout,
                     std::string_view announced);

  // Reports the header count over what prognoz holds that `outcome`
  // refuses, at its field of the header read by `header`: the numbers per
  // row (`numbersPerRow` as read) when they are too many, else the count.
  void ReportOverCapacity(const FieldList& header, std::int32_t numbersPerRow,
                          const InputOutcome& outcome);

  // Reports the records after the first `read` that are not blank.
  void FindExtraRecords(int read, std::int32_t announced);

  const std::string& Name() const { return file_.name; }

 private:
  std::string_view Record(int index) const;
  // The field of record `index` the reader fails on alone, or -1.
  int FailedField(int index, const FileLayout& layout) const;

  const FileToCheck& file_;
  MessageList& findings_;
  std::vector<std::string_view> records_;  // the raw records, from line 1
};

}  // namespace prognoz
