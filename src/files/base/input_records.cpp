/*
 * Finds where in a file a read went wrong and reports it at that line and, where it can, that
 * column. The bytes are cut into records once, on construction, and Opened tells whether there is
 * anything to read. After a failed read, FailedRecord replays the records one at a time through
 * RecordReader until one fails alone; ReportFailure takes that index, narrows it to a field and
 * turns the field into a column. HistoryShape and ForecastShape give the layouts and the wording
 * of the count for this, so the table's header must have been read before them.
 */
#include "files/base/input_records.h"

#include <algorithm>
#include <span>
#include <string>

#include "files/base/record_columns.h"
#include "files/base/translation.h"
#include "input/layouts.h"
#include "input/table_rows.h"
#include "input/tables.h"
#include "textio/memory_channel.h"
#include "textio/record_reader.h"
#include "textio/text_unit.h"

namespace prognoz {
namespace {

std::string Refusal(FailureNumber failure) {
  // TRANSLATORS: "prognoz refuses the file: run-time error F6416, end of
  // file reached": %s is the failure as prognoz names it and describes it.
  return Message("prognoz refuses the file: %s", FailureText(failure));
}

// The refusal of a header count over what the tables hold, by what the
// reader said it counts.
std::string OverCapacityRefusal(const InputOutcome& outcome) {
  // `n` is passed twice below: once to choose the plural form, once to fill %1$d.
  const std::int32_t n = outcome.announced;
  const std::int32_t limit = outcome.limit;
  const std::string_view quantity = outcome.quantity;
  if (quantity == "draws") {
    return PluralMessage(
        "prognoz refuses the file: it announces %1$d draw, but at most %2$d "
        "can be held",
        "prognoz refuses the file: it announces %1$d draws, but at most %2$d "
        "can be held",
        n, n, limit);
  }
  if (quantity == "combinations") {
    return PluralMessage(
        "prognoz refuses the file: it announces %1$d combination, but at "
        "most %2$d can be held",
        "prognoz refuses the file: it announces %1$d combinations, but at "
        "most %2$d can be held",
        n, n, limit);
  }
  if (quantity == "numbers per draw") {
    return PluralMessage(
        "prognoz refuses the file: it announces %1$d number per draw, but "
        "at most %2$d can be held",
        "prognoz refuses the file: it announces %1$d numbers per draw, but "
        "at most %2$d can be held",
        n, n, limit);
  }
  // Whatever quantity is left is worded as numbers per combination without a test of its name, so
  // a new quantity needs a branch above this return.
  return PluralMessage(
      "prognoz refuses the file: it announces %1$d number per "
      "combination, but at most %2$d can be held",
      "prognoz refuses the file: it announces %1$d numbers per "
      "combination, but at most %2$d can be held",
      n, n, limit);
}

// Why a file of `kind` is not read; empty for a kind that is.
std::string NotAFile(platform::FileKind kind) {
  switch (kind) {
    case platform::FileKind::Fifo:
      return Message(
          "is a FIFO, not a file: prognoz would wait on it until "
          "something writes it; it is not read");
    case platform::FileKind::Device:
      return Message(
          "is a device, not a file: prognoz would read what it "
          "gives, without end; it is not read");
    case platform::FileKind::Socket:
      return Message("is a socket, not a file; it is not read");
    // An empty text lets Opened go on to the open and read failures.
    default:
      return {};
  }
}

const FieldList& ListOf(int index, const FileLayout& layout) {
  return index == 0 ? layout.header : layout.record;
}

// Both headers have three fields.
int FieldsOf(int index, const FileLayout& layout) {
  return index == 0 ? 3 : layout.recordFields;
}

}  // namespace

std::string FailureText(FailureNumber failure) {
  // TRANSLATORS: "run-time error F6416, end of file reached": the failure
  // as prognoz reports it, its name as prognoz writes it.
  return Message("%1$s, %2$s", FailureName(failure).Text(),
                 MarkedMessage(FailureMessage(failure).data()));
}

// A draw record has its draw number before the numbers, hence the 1: with 6 numbers read per draw,
// a record has 7 fields. `numbersPerRow` keeps the header's own value beside the count of fields
// read.
ReadShape HistoryShape(const DrawHistory& history) {
  const int numberFields = NumbersPerRow(history);
  const std::int32_t count = history.drawCount;
  return {{HistoryHeaderLine, DrawRecordLine, 1 + numberFields},
          history.numbersPerDraw,
          numberFields,
          PluralMessage("%d draw record", "%d draw records", count, count)};
}

// A combination record has no leading number of its own, so its field count is just the numbers
// per row.
ReadShape ForecastShape(const ForecastSet& forecast) {
  const int numberFields = NumbersPerRow(forecast);
  const std::int32_t count = forecast.combinationCount;
  return {{ForecastHeaderLine, CombinationRecordLine, numberFields},
          forecast.numbersPerCombination,
          numberFields,
          PluralMessage("%d combination record", "%d combination records",
                        count, count)};
}

// The records are views, not copies: the file's bytes must stay unchanged for as long as this
// object is used.
InputRecords::InputRecords(const InputFile& file, MessageList& messages)
    : file_(file), messages_(messages), records_(SplitRecords(file.bytes)) {}

bool InputRecords::Opened() {
  // The kind is settled first, so a FIFO or device is refused in its own words whatever failure
  // was also noted for it.
  if (const std::string refusal = NotAFile(file_.kind); !refusal.empty()) {
    messages_.Add(file_.name, 0, 0, refusal);
    return false;
  }
  // A failed open outranks a failed read; one message at most is added.
  const FailureNumber failure = file_.openFailure != FailureNumber::None
                                    ? file_.openFailure
                                    : file_.readFailure;
  if (failure == FailureNumber::None) return true;
  messages_.Add(file_.name, 0, 0, Refusal(failure));
  return false;
}

// If every record reads well alone, the result is the record count, one past the last index, which
// ReportFailure places on the line after the end.
int InputRecords::FailedRecord(const FileLayout& layout) const {
  const int count = static_cast<int>(records_.size());
  for (int index = 0; index < count; ++index) {
    if (FailedField(index, layout) >= 0) return index;
  }
  return count;
}

int InputRecords::FailedField(int index, const FileLayout& layout) const {
  // The records are held without their LF, so it is put back for the reader.
  const std::string record = std::string(Record(index)) + "\n";
  std::int32_t values[MaxRecordFields] = {};
  // The cap keeps every span below within `values`.
  const int fields = std::min(FieldsOf(index, layout), MaxRecordFields);
  // One field fewer each time: the longest statement that succeeds stops
  // just before the failing field.
  for (int used = fields; used >= 0; --used) {
    // A new channel and unit for each try, so that each starts again at the record's first byte.
    MemoryChannel channel(record, MemoryChannel::Mode::ReadOnly);
    TextUnit unit(UnitKind::File, file_.name, channel, channel);
    const FailureNumber failure = RecordReader::TryRead(
        unit, ListOf(index, layout),
        std::span<std::int32_t>(values, static_cast<std::size_t>(used)));
    // With 3 fields and the last one bad, the try with 3 fails, the one with 2 succeeds, and 2 is
    // the failing field's index from 0. Success at the first try means that no field fails.
    if (failure == FailureNumber::None) {
      return used == fields ? -1 : used;
    }
  }
  // Not even a read of no fields succeeded: the failure is put on the first field.
  return 0;
}

void InputRecords::ReportFailure(FailureNumber failure, int index,
                                 const FileLayout& layout,
                                 std::string_view announced) {
  std::string message = Refusal(failure);
  int column = 0;
  if (failure == FailureNumber::EndOfFile) {
    if (index > 0) {
      // TRANSLATORS: after the refusal: "; the header announces 12 draw
      // records, the file holds 10".
      message += Message("; the header announces %1$s, the file holds %2$d",
                         announced, index - 1);
    }
  } else if (const int field = FailedField(index, layout); field >= 0) {
    // A record that reads well alone skips this and is reported with column 0.
    const RecordColumns columns = WalkRecordColumns(
        ListOf(index, layout), Record(index), FieldsOf(index, layout));
    column = columns.fields[field].first;
  }
  messages_.Add(file_.name, index + 1, column, message);
}

void InputRecords::ReportOverCapacity(const FieldList& header,
                                      std::int32_t numbersPerRow,
                                      const InputOutcome& outcome) {
  // Both headers: numbers per row in field 0, the count in field 2.
  const int field = numbersPerRow > MaxNumbers ? 0 : 2;
  // The header's text is walked again, as the values read do not tell their columns. The middle
  // field is never the one marked.
  const RecordColumns columns = WalkRecordColumns(header, Record(0), 3);
  messages_.Add(file_.name, 1, columns.fields[field].first,
                OverCapacityRefusal(outcome));
}

std::string_view InputRecords::Record(int index) const {
  // The cast turns a negative index into a huge one, so it too gives an empty record.
  return static_cast<std::size_t>(index) < records_.size()
             ? records_[static_cast<std::size_t>(index)]
             : std::string_view();
}

}  // namespace prognoz
