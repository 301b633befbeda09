// The raw records of one input file, beside what prognoz's reader made of
// them: where a refusal stands, reported in the words of the file check
// with prognoz's failure number and the place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/base/input_files.h"
#include "files/base/message_list.h"
#include "input/read_outcome.h"
#include "textio/field_list.h"

namespace prognoz {

// How a file's records are read: the header by its layout, every further
// record by another with `recordFields` fields.
struct FileLayout {
  const FieldList& header;
  const FieldList& record;
  int recordFields = 0;
};

// What reading a file needs besides its table, once its header is read.
struct ReadShape {
  FileLayout layout;
  std::int32_t numbersPerRow = 0;  // as the header gives it
  int numberFields = 0;            // numbers read per record: 0..MaxNumbers
  std::string announced;  // the header's count and what of: "12 draw records"
};

// A failure of prognoz as it names and describes it, the description in
// the user's language: "run-time error F6416, end of file reached".
std::string FailureText(FailureNumber failure);

// The shape of Tyraji.txt as `history`'s header gives it.
ReadShape HistoryShape(const DrawHistory& history);
// The shape of Prognoz.txt as `forecast`'s header gives it.
ReadShape ForecastShape(const ForecastSet& forecast);

class InputRecords {
 public:
  // The file and the messages must outlive this.
  InputRecords(const InputFile& file, MessageList& messages);

  // Whether the file could be bound and read at all; reports it if not.
  bool Opened();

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

  const std::string& Name() const { return file_.name; }
  // The records, from line 1, without their LF.
  const std::vector<std::string_view>& Records() const { return records_; }
  // Record `index`; empty past the last.
  std::string_view Record(int index) const;

 protected:
  MessageList& Messages() { return messages_; }

 private:
  // The field of record `index` the reader fails on alone, or -1.
  int FailedField(int index, const FileLayout& layout) const;

  const InputFile& file_;
  MessageList& messages_;
  std::vector<std::string_view> records_;  // the raw records, from line 1
};

}  // namespace prognoz
