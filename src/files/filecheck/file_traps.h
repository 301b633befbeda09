// check: reads the draw history and the forecast by the rules prognoz
// reads them with, and reports what prognoz would refuse and what it would
// take silently although it is most likely a mistake.
#pragma once

#include "input/input_files.h"
#include "textio/message_list.h"

namespace prognoz {

// Records the reader consumed from each file, the header line included.
struct RecordsRead {
  int history = 0;
  int forecast = 0;
};

// Adds one finding per fault, in the order of the files and their lines,
// and to `notes`, when given, what prognoz's report will show as asterisks
// for a history prognoz reads whole.
RecordsRead CheckInputFiles(const InputFile& history, const InputFile& forecast,
                            MessageList& findings,
                            MessageList* notes = nullptr);

}  // namespace prognoz
