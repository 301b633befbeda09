/*
 * Finds where in an input file prognoz's reader stops, and what stands there, by going back to the
 * raw records. The bytes are split into records once; indexes count from 0, the header, while
 * reported lines count from 1. For a failed read, FailedRecord tries the records one by one
 * through FailedField, and ReportFailure turns the failing field into a column of the raw text.
 * Findings go into the caller's list, held by reference.
 */
#include "files/checked_records.h"

#include <algorithm>
#include <string>

#include "textio/memory_channel.h"
#include "textio/record_reader.h"
#include "textio/text_unit.h"

namespace prognoz {
namespace {

std::string Refusal(FailureNumber failure) {
  return "prognoz refuses the file: " +
         std::string(FailureName(failure).Text()) + ", " +
         std::string(FailureMessage(failure));
}

// An empty record is blank too, as is one that holds only a carriage return.
bool IsBlankRecord(std::string_view record) {
  return record.find_first_not_of(" \t\r") == std::string_view::npos;
}

const FieldList& ListOf(int index, const FileLayout& layout) {
  return index == 0 ? layout.header : layout.record;
}

// Both headers have three fields.
int FieldsOf(int index, const FileLayout& layout) {
  return index == 0 ? 3 : layout.recordFields;
}

}  // namespace

CheckedRecords::CheckedRecords(const FileToCheck& file, MessageList& findings)
    : file_(file), findings_(findings), records_(SplitRecords(file.bytes)) {}

bool CheckedRecords::Opened() {
  // The failure to open comes first: when both are set, the earlier step is the one reported.
  const FailureNumber failure = file_.openFailure != FailureNumber::None
                                    ? file_.openFailure
                                    : file_.readFailure;
  if (failure == FailureNumber::None) return true;
  findings_.Add(file_.name, 0, 0, Refusal(failure));
  return false;
}

RecordColumns CheckedRecords::FindTraps(int index, const FieldList& list,
                                        std::span<const std::int32_t> values) {
  const std::string_view record = Record(index);
  const RecordColumns columns =
      WalkRecordColumns(list, record, static_cast<int>(values.size()));
  FindColumnTraps(record, columns, values, {file_.name, index + 1}, findings_);
  return columns;
}

// A sound record costs one read, since the first try of FailedField takes all its fields. When
// each record reads well alone, the result is the count, one past the last index.
int CheckedRecords::FailedRecord(const FileLayout& layout) const {
  const int count = static_cast<int>(records_.size());
  for (int index = 0; index < count; ++index) {
    if (FailedField(index, layout) >= 0) return index;
  }
  return count;
}

// With three fields and a bad second one, the tries with 3 and 2 fields fail and the one with 1
// succeeds. The result is 1, the index from 0 of the second field.
int CheckedRecords::FailedField(int index, const FileLayout& layout) const {
  // The line end makes the record complete, so the reader meets the end of a record there and not
  // the end of the file.
  const std::string record = std::string(Record(index)) + "\n";
  std::int32_t values[MaxRecordFields] = {};
  // The limit keeps the span below within `values`, whatever number of fields the layout gives.
  const int fields = std::min(FieldsOf(index, layout), MaxRecordFields);
  // One field fewer each time: the longest statement that succeeds stops
  // just before the failing field.
  for (int used = fields; used >= 0; --used) {
    // A new channel and unit for each try, so that it starts at the beginning of the record again.
    MemoryChannel channel(record, MemoryChannel::Mode::ReadOnly);
    TextUnit unit(UnitKind::File, file_.name, channel, channel);
    const FailureNumber failure = RecordReader::TryRead(
        unit, ListOf(index, layout),
        std::span<std::int32_t>(values, static_cast<std::size_t>(used)));
    if (failure == FailureNumber::None) {
      return used == fields ? -1 : used;
    }
  }
  // Even a read of no fields failed, so the first field takes the blame.
  return 0;
}

void CheckedRecords::ReportFailure(FailureNumber failure, int index,
                                   const FileLayout& layout,
                                   std::string_view announced) {
  std::string message = Refusal(failure);
  int column = 0;
  // At the end of the file no field is at fault, so the column stays 0. An index of 5 means a
  // header and four records, hence "the file holds 4"; an index of 0 means that not even a header
  // was there to announce a count.
  if (failure == FailureNumber::EndOfFile) {
    if (index > 0) {
      message += "; the header announces " + std::string(announced) +
                 ", the file holds " + std::to_string(index - 1);
    }
  } else if (const int field = FailedField(index, layout); field >= 0) {
    const RecordColumns columns = WalkRecordColumns(
        ListOf(index, layout), Record(index), FieldsOf(index, layout));
    column = columns.fields[field].first;
  }
  findings_.Add(file_.name, index + 1, column, message);
}

void CheckedRecords::ReportOverCapacity(const FieldList& header,
                                        std::int32_t numbersPerRow,
                                        const InputOutcome& outcome) {
  // Both headers: numbers per row in field 0, the count in field 2.
  const int field = numbersPerRow > MaxNumbers ? 0 : 2;
  // The values are already known; the walk over the raw header only finds the column where the
  // field starts.
  const RecordColumns columns = WalkRecordColumns(header, Record(0), 3);
  findings_.Add(file_.name, 1, columns.fields[field].first,
                "prognoz refuses the file: it announces " +
                    std::to_string(outcome.announced) + " " +
                    std::string(outcome.quantity) + ", but at most " +
                    std::to_string(outcome.limit) + " can be held");
}

void CheckedRecords::FindExtraRecords(int read, std::int32_t announced) {
  int extra = 0;
  int firstLine = 0;
  for (std::size_t at = static_cast<std::size_t>(read); at < records_.size();
       ++at) {
    if (IsBlankRecord(records_[at])) continue;
    if (extra++ == 0) firstLine = static_cast<int>(at) + 1;
  }
  if (extra == 0) return;
  findings_.Add(file_.name, firstLine, 0,
                CountOf(extra, "more record", "more records") + " after the " +
                    std::to_string(announced) +
                    " the header announces; prognoz does not read " +
                    (extra == 1 ? "it" : "them"));
}

std::string_view CheckedRecords::Record(int index) const {
  // A negative index turns into a huge size_t, so it gets the empty view just as an index past the
  // end does.
  return static_cast<std::size_t>(index) < records_.size()
             ? records_[static_cast<std::size_t>(index)]
             : std::string_view();
}

}  // namespace prognoz
