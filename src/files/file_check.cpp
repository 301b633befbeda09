/*
 * Checks a draw history and then a forecast by reading each with the record reader and looking at
 * the raw columns of the records it takes. FileReading keeps the reader, the raw records and the
 * columns of the latest record in step; the check functions ask Opened first, then Read the
 * header, then Read row after row. The number range in the history's header goes on to bound the
 * forecast's numbers. A refused record ends the check of its file, while odd values are reported
 * and the reading goes on.
 */
#include "files/file_check.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/bytes_channel.h"
#include "files/column_traps.h"
#include "files/file_layouts.h"
#include "files/number_rules.h"
#include "files/record_columns.h"
#include "run/work_tables.h"
#include "textio/record_reader.h"
#include "textio/text_unit.h"

namespace prognoz {
namespace {

// The enumerator's own value is printed after the F, so the numbering of FailureNumber is part of
// the message.
std::string Refusal(FailureNumber failure) {
  return "prognoz refuses the file: run-time error F" +
         std::to_string(static_cast<int>(failure)) + ", " +
         std::string(FailureMessage(failure));
}

bool IsBlankRecord(std::string_view record) {
  return record.find_first_not_of(" \t\r") == std::string_view::npos;
}

// The failures that belong to one field rather than to the file.
bool IsFieldFailure(FailureNumber failure) {
  return failure == FailureNumber::InvalidNumber ||
         failure == FailureNumber::Overflow ||
         failure == FailureNumber::SecondBaseMark ||
         failure == FailureNumber::BaseOutOfRange;
}

// One file read record by record by the record reader, each record then
// looked at in its raw columns.
class FileReading {
 public:
  // `file` and `findings` are kept by reference and the records are views, so both arguments must
  // outlive this object and the bytes must not change.
  FileReading(const FileToCheck& file, MessageList& findings)
      : file_(file),
        findings_(findings),
        records_(SplitRecords(file.bytes)),
        channel_(file.bytes),
        unit_(UnitKind::File, file.name, channel_, channel_) {}

  // Whether the file could be bound and read at all; reports it if not.
  bool Opened() {
    const FailureNumber failure = file_.openFailure != FailureNumber::None
                                      ? file_.openFailure
                                      : file_.readFailure;
    if (failure == FailureNumber::None) return true;
    findings_.Add(file_.name, 0, 0, Refusal(failure));
    return false;
  }

  // Reads the next record by `list` into `values` and reports its column
  // traps; false, with the refusal reported, when the reader fails.
  bool Read(const FieldList& list, std::span<std::int32_t> values,
            std::string_view announced) {
    const FailureNumber failure = RecordReader::TryRead(unit_, list, values);
    const int line = read_ + 1;
    if (failure != FailureNumber::None) {
      ReportRefusal(failure, list, values.size(), announced);
      return false;
    }
    // read_ is not yet raised, so it is the zero-based index of the record just read: 0 for the
    // header, whose `line` is 1. The reader and this index stay together because each successful
    // read counts as one record.
    const std::string_view record = Record(read_);
    // Set only after a successful read, so after a refusal Column still speaks of the record
    // before.
    columns_ = WalkRecordColumns(list, record, static_cast<int>(values.size()));
    FindColumnTraps(record, columns_, values, Place(line), findings_);
    ++read_;
    return true;
  }

  // The column of field `k` of the record read last.
  int Column(int k) const { return columns_.fields[k].first; }
  RecordPlace Place(int line) const { return {file_.name, line}; }
  int RecordsRead() const { return read_; }
  // The line of the record read last.
  int Line() const { return read_; }

  // Reports the records after those announced that are not blank.
  void FindExtraRecords(int announced) {
    int extra = 0;
    int firstLine = 0;
    for (std::size_t at = static_cast<std::size_t>(read_); at < records_.size();
         ++at) {
      if (IsBlankRecord(records_[at])) continue;
      if (extra++ == 0) firstLine = static_cast<int>(at) + 1;
    }
    if (extra == 0) return;
    findings_.Add(file_.name, firstLine, 0,
                  std::to_string(extra) +
                      (extra == 1 ? " more record" : " more records") +
                      " after the " + std::to_string(announced) +
                      " the header announces; prognoz does not read " +
                      (extra == 1 ? "it" : "them"));
  }

 private:
  std::string_view Record(int index) const {
    return static_cast<std::size_t>(index) < records_.size()
               ? records_[static_cast<std::size_t>(index)]
               : std::string_view();
  }

  void ReportRefusal(FailureNumber failure, const FieldList& list,
                     std::size_t fieldCount, std::string_view announced) {
    const int line = read_ + 1;
    std::string message = Refusal(failure);
    int column = 0;
    if (failure == FailureNumber::EndOfFile && !announced.empty()) {
      message += std::string(announced) + ", the file holds " +
                 std::to_string(read_ - 1);
    } else if (IsFieldFailure(failure)) {
      column = FailedFieldColumn(list, fieldCount);
    }
    findings_.Add(file_.name, line, column, message);
  }

  // Reads the failed record again, one field more each time, to find the
  // field the reader failed on.
  int FailedFieldColumn(const FieldList& list, std::size_t fieldCount) const {
    // TryRead returns only the kind of failure. If reads of one and of two fields pass and a read
    // of three fails, the third field is at fault and fields[2].first is its column.
    const std::string record = std::string(Record(read_)) + "\n";
    std::int32_t values[MaxRecordFields] = {};
    fieldCount = std::min(fieldCount, std::size(values));
    for (std::size_t used = 1; used <= fieldCount; ++used) {
      // Each attempt needs a fresh channel and unit, because a read moves on through the record;
      // unit_ itself is left alone.
      BytesChannel channel(record);
      TextUnit unit(UnitKind::File, file_.name, channel, channel);
      if (RecordReader::TryRead(unit, list,
                                std::span<std::int32_t>(values, used)) !=
          FailureNumber::None) {
        const RecordColumns columns =
            WalkRecordColumns(list, record, static_cast<int>(used));
        return columns.fields[used - 1].first;
      }
    }
    return 0;
  }

  const FileToCheck& file_;
  MessageList& findings_;
  std::vector<std::string_view> records_;  // the raw records, from line 1
  // Must be declared before unit_, which is built on it: members are initialised in the order of
  // their declaration.
  BytesChannel channel_;
  TextUnit unit_;
  int read_ = 0;           // records the reader has consumed
  RecordColumns columns_;  // where the fields of the last record stand
};

// A header count outside what prognoz holds.
void CheckHeaderValue(FileReading& file, MessageList& findings, int field,
                      std::string_view what, std::int32_t value, int low,
                      int high) {
  // Both ends are allowed. The column comes from the record read last, so this must run before the
  // next Read.
  if (value >= low && value <= high) return;
  findings.Add(file.Place(1).file, 1, file.Column(field),
               std::string(what) + " " + std::to_string(value) +
                   " is outside " + std::to_string(low) + ".." +
                   std::to_string(high));
}

// Numbers outside 1..`highest` and numbers repeated within one record;
// `numbers` start at field `firstField` of the record read last.
void CheckRecordNumbers(FileReading& file, MessageList& findings,
                        std::span<const std::int32_t> numbers, int firstField,
                        int highest, std::string_view rangeNote,
                        std::string_view group) {
  const RecordPlace place = file.Place(file.Line());
  for (std::size_t j = 0; j < numbers.size(); ++j) {
    const int column = file.Column(firstField + static_cast<int>(j));
    // A number out of range is not looked at for repeats: its equals are out of range too, and
    // each gets this finding.
    if (numbers[j] < 1 || numbers[j] > highest) {
      findings.Add(place.file, place.line, column,
                   "number " + std::to_string(numbers[j]) + " is outside 1.." +
                       std::to_string(highest) + std::string(rangeNote));
      continue;
    }
    // The search stops at the first equal number, so a repeat gets one finding that points to the
    // first occurrence. In 5 9 5 5 the third and fourth numbers are both reported against the
    // column of the first.
    for (std::size_t earlier = 0; earlier < j; ++earlier) {
      if (numbers[earlier] != numbers[j]) continue;
      findings.Add(place.file, place.line, column,
                   "number " + std::to_string(numbers[j]) + " repeats in the " +
                       std::string(group) + " (first at column " +
                       std::to_string(file.Column(firstField +
                                                  static_cast<int>(earlier))) +
                       ")");
      break;
    }
  }
}

std::string Announced(std::int32_t count, std::string_view what) {
  return "; the header announces " + std::to_string(count) + " " +
         std::string(what);
}

// The history's number range, once its header could be read.
struct HistoryFacts {
  bool headerRead = false;
  std::int32_t numberRange = 0;
};

// headerRead stays false only if the file or its header cannot be read; a draw record that fails
// later still leaves the range for the forecast. `recordsRead` includes the header and is raised
// after each read, so it holds on an early return.
HistoryFacts CheckHistory(const FileToCheck& history, MessageList& findings,
                          int& recordsRead) {
  HistoryFacts facts;
  FileReading file(history, findings);
  if (!file.Opened()) return facts;
  std::int32_t header[3] = {};
  if (!file.Read(HistoryHeaderLine, header, "")) return facts;
  recordsRead = file.RecordsRead();
  const auto [numbersPerDraw, numberRange, drawCount] = header;
  facts = {true, numberRange};
  CheckHeaderValue(file, findings, 0, "numbers per draw", numbersPerDraw, 1,
                   MaxNumbers);
  CheckHeaderValue(file, findings, 2, "draw count", drawCount, 0, MaxDraws);

  // Reading goes on after a bad count, within limits. A count of -3 becomes 0, so only the draw
  // number is read; unclamped, 1 - 3 would turn into a huge unsigned length below.
  const int numberFields = std::clamp(numbersPerDraw, 0, MaxNumbers);
  const int rows = std::min(drawCount, MaxDraws);
  const std::string announced = Announced(drawCount, "draw records");
  std::int32_t previousDraw = 0;
  int previousLine = 0;
  for (int row = 0; row < rows; ++row) {
    std::int32_t record[MaxRecordFields] = {};
    const std::span<std::int32_t> values(
        record, static_cast<std::size_t>(1 + numberFields));
    if (!file.Read(DrawRecordLine, values, announced)) return facts;
    recordsRead = file.RecordsRead();
    CheckRecordNumbers(file, findings, values.subspan(1), 1, numberRange, "",
                       "draw");
    // An equal number is reported too. The comparison is with the record just before, not with the
    // highest so far: of 7, 5, 6 only the 5 is reported.
    if (row > 0 && record[0] <= previousDraw) {
      findings.Add(history.name, file.Line(), file.Column(0),
                   "draw number " + std::to_string(record[0]) +
                       " does not increase (line " +
                       std::to_string(previousLine) + " has " +
                       std::to_string(previousDraw) + ")");
    }
    previousDraw = record[0];
    previousLine = file.Line();
  }
  file.FindExtraRecords(std::max(drawCount, 0));
  return facts;
}

// A combination record has no draw number in front, so its numbers start at field 0, not at field
// 1 as in a draw.
void CheckForecast(const FileToCheck& forecast, const HistoryFacts& history,
                   MessageList& findings, int& recordsRead) {
  FileReading file(forecast, findings);
  if (!file.Opened()) return;
  std::int32_t header[3] = {};
  if (!file.Read(ForecastHeaderLine, header, "")) return;
  recordsRead = file.RecordsRead();
  const auto [numbersPerCombination, ignored, combinationCount] = header;
  CheckHeaderValue(file, findings, 0, "numbers per combination",
                   numbersPerCombination, 1, MaxNumbers);
  CheckHeaderValue(file, findings, 2, "combination count", combinationCount, 0,
                   MaxCombinations);

  const int numberFields = std::clamp(numbersPerCombination, 0, MaxNumbers);
  const int rows = std::min(combinationCount, MaxCombinations);
  const std::string announced =
      Announced(combinationCount, "combination records");
  for (int row = 0; row < rows; ++row) {
    std::int32_t record[MaxRecordFields] = {};
    const std::span<std::int32_t> values(
        record, static_cast<std::size_t>(numberFields));
    if (!file.Read(CombinationRecordLine, values, announced)) return;
    recordsRead = file.RecordsRead();
    // Without a range from the history, MaxFieldNumber is the bound and the message names no
    // source for it.
    if (history.headerRead) {
      CheckRecordNumbers(file, findings, values, 0, history.numberRange,
                         ", the history's number range", "combination");
    } else {
      CheckRecordNumbers(file, findings, values, 0, MaxFieldNumber, "",
                         "combination");
    }
  }
  file.FindExtraRecords(std::max(combinationCount, 0));
}

}  // namespace

// The history comes first because CheckForecast needs its facts; the forecast is checked even when
// the history cannot be read.
RecordsRead CheckInputFiles(const FileToCheck& history,
                            const FileToCheck& forecast,
                            MessageList& findings) {
  RecordsRead read;
  const HistoryFacts facts = CheckHistory(history, findings, read.history);
  CheckForecast(forecast, facts, findings, read.forecast);
  return read;
}

}  // namespace prognoz
