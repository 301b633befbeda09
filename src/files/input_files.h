// Tyraji.txt and Prognoz.txt read into their tables as prognoz reads them,
// and refused in the words of `prognoz-files check` where prognoz would
// stop: with the failure number and the place, or the header's count over
// what the tables hold.
#pragma once

#include "files/file_check.h"
#include "files/message_list.h"

namespace prognoz {

struct DrawHistory;
struct ForecastSet;

// Reads the draw history of `file` into `history`. Returns false, with the
// refusal in `messages`, when prognoz would not read it whole.
bool ReadHistoryFile(const FileToCheck& file, DrawHistory& history,
                     MessageList& messages);

// The same for the forecast.
bool ReadForecastFile(const FileToCheck& file, ForecastSet& forecast,
                      MessageList& messages);

}  // namespace prognoz
