#include "files/base/line_tally.h"

namespace prognoz {
namespace {

bool IsPadByte(char c) { return c == '\x1a' || c == '\0'; }

}  // namespace

void LineTally::EndRecord(bool blank) {
  if (blank || line_ < from_) return;
  if (counts_.extraRecords++ == 0) counts_.firstExtraLine = line_ + 1;
}

void LineTally::Take(std::string_view bytes) {
  for (const char c : bytes) {
    if (carriageReturn_ && c != '\n' &&
        counts_.loneCarriageReturns++ == 0) {
      counts_.firstLoneLine = returnLine_;
      counts_.firstLoneColumn = returnColumn_;
    }
    carriageReturn_ = false;
    if (c == '\n') {
      // A run of pad bytes that a line end follows is part of the record.
      EndRecord(!written_ && padRun_ == 0);
      ++line_;
      column_ = 0;
      written_ = false;
      padRun_ = 0;
      continue;
    }
    ++column_;
    if (IsPadByte(c)) {
      ++padRun_;
      continue;
    }
    if (padRun_ > 0) written_ = true;
    padRun_ = 0;
    if (c == '\r') {
      carriageReturn_ = true;
      returnLine_ = line_ + 1;
      returnColumn_ = column_;
    } else if (c != ' ' && c != '\t') {
      written_ = true;
    }
  }
}

LineCounts LineTally::Finish() {
  if (carriageReturn_ && counts_.loneCarriageReturns++ == 0) {
    counts_.firstLoneLine = returnLine_;
    counts_.firstLoneColumn = returnColumn_;
  }
  carriageReturn_ = false;
  // The last line without its LF, its run of pad bytes left out.
  if (written_) EndRecord(false);
  written_ = false;
  padRun_ = 0;
  return counts_;
}

LineCounts CountLines(std::string_view bytes, int from) {
  LineTally tally(from);
  tally.Take(bytes);
  return tally.Finish();
}

}  // namespace prognoz
