// The commands that write prognoz's input files from free-form text.
#pragma once

#include <span>

namespace prognoz {

// prognoz-files draws: `arguments` are the command's name and what follows it.
// Returns the exit status.
int RunDrawsCommand(std::span<char* const> arguments);

// prognoz-files forecast.
int RunForecastCommand(std::span<char* const> arguments);

}  // namespace prognoz
