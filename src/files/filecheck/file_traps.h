// check: reads the draw history and the forecast by the rules prognoz
// reads them with, and reports what prognoz would refuse and what it would
// take silently although it is most likely a mistake.
#pragma once

#include "files/base/input_files.h"
#include "files/base/message_list.h"
#include "files/base/refusal.h"

namespace prognoz {

// Records the reader consumed from each file, the header line included.
struct RecordsRead {
  int history = 0;
  int forecast = 0;
};

// One finding per fault, in the order of the files and their lines; the
// status refuses the files when there is any. Puts the records read into
// `read` and adds to `notes`, each when given, what prognoz's report will
// show as asterisks and the gaps in the draw numbers, for a history prognoz
// reads whole.
Status CheckInputFiles(const InputFile& history, const InputFile& forecast,
                       RecordsRead* read = nullptr,
                       MessageList* notes = nullptr);

}  // namespace prognoz
