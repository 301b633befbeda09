// Tyraji.txt and Prognoz.txt read into their tables as prognoz reads them,
// and refused in the words of `prognoz-files check` where prognoz would
// stop: with the failure number and the place, or the header's count over
// what the tables hold.
#pragma once

#include <string>

#include "input/input_outcome.h"
#include "textio/io_failure.h"
#include "textio/message_list.h"

namespace prognoz {

struct DrawHistory;
struct ForecastSet;

// One input file as prognoz would find it.
struct InputFile {
  std::string name;                                 // for messages
  FailureNumber openFailure = FailureNumber::None;  // binding it failed
  FailureNumber readFailure = FailureNumber::None;  // the system's read failed
  std::string bytes;                                // what could be read
};

// Reads the bytes of `file` into `history` as prognoz reads Tyraji.txt; the
// outcome says what stopped the reading, if anything.
InputOutcome TryReadHistoryFile(const InputFile& file, DrawHistory& history);

// The same for the forecast and Prognoz.txt.
InputOutcome TryReadForecastFile(const InputFile& file, ForecastSet& forecast);

// Reads the draw history of `file` into `history`. Returns false, with the
// refusal in `messages`, when prognoz would not read it whole.
bool ReadHistoryFile(const InputFile& file, DrawHistory& history,
                     MessageList& messages);

// The same for the forecast.
bool ReadForecastFile(const InputFile& file, ForecastSet& forecast,
                      MessageList& messages);

}  // namespace prognoz
