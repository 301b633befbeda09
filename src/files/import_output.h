// What draws and forecast do with what they imported: write it and say in
// a line each what was written; or, when the import refused, say why and
// write nothing.
#pragma once

#include <string>
#include <string_view>

#include "files/import/imported.h"

namespace prognoz {

// Ends `command` with `imported`: when it refused, as EndNothingWritten
// does (files/command_io.h); else writes its history as Tyraji.txt to
// `output` (standard output when empty or "-") and, when `prizesOut` is
// not empty, its prizes there, each whatever became of the other, then,
// unless `quiet`, says what each holds. Every message goes to the error
// output; returns the exit status.
int WriteImportedHistory(std::string_view command,
                         const ImportedHistory& imported,
                         const std::string& output,
                         const std::string& prizesOut, bool quiet);

// The same for a forecast, written as Prognoz.txt; `numberRange` is the
// range it was imported with, 0 when none was given.
int WriteImportedForecast(std::string_view command,
                          const ImportedForecast& imported, int numberRange,
                          const std::string& output, bool quiet);

}  // namespace prognoz
