// The command that checks the forecast of a folder against its draws and
// reports how it fared against chance: text, page, JSON and CSV.
#pragma once

#include <span>

namespace prognoz {

// prognoz-files report: `arguments` are the command's name and what follows
// it. Returns the exit status.
int RunReportCommand(std::span<char* const> arguments);

}  // namespace prognoz
