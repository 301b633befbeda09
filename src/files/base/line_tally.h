// What check reports of the lines of a whole file, counted byte by byte as
// the file is read, so that no line past those prognoz reads is held: the
// records after those the reader takes that are not blank, and the
// carriage returns no line feed follows. The records are cut as the record
// reader cuts them (files/base/record_columns.h: SplitRecords): at LF, a
// run of Ctrl-Z and NUL bytes at the very end of the file left out.
#pragma once

#include <string_view>

namespace prognoz {

struct LineCounts {
  int extraRecords = 0;    // records from the one counted from on, not blank
  int firstExtraLine = 0;  // the first one's line, from 1; 0 for none
  int loneCarriageReturns = 0;  // CRs that no LF follows
  int firstLoneLine = 0;        // the first one's line and column, from 1
  int firstLoneColumn = 0;
};

class LineTally {
 public:
  // Counts the records from record `from` on (0 is the first line).
  explicit LineTally(int from) : from_(from) {}

  // Takes the next bytes of the file.
  void Take(std::string_view bytes);

  // The counts once the file has ended.
  LineCounts Finish();

 private:
  void EndRecord(bool blank);

  int from_;
  LineCounts counts_;
  int line_ = 0;               // the line being read, from 0
  int column_ = 0;             // its bytes so far
  bool written_ = false;       // it has a byte other than a blank before
                               // its run of pad bytes
  int padRun_ = 0;             // the Ctrl-Z and NUL bytes it ends in so far
  bool carriageReturn_ = false;  // the last byte was CR
  int returnLine_ = 0;           // where that CR stands, from 1
  int returnColumn_ = 0;
};

// The counts of the whole of `bytes`, records counted from `from` on.
LineCounts CountLines(std::string_view bytes, int from);

}  // namespace prognoz
