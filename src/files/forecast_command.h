// The command that writes prognoz's forecast from a table or free-form
// text.
#pragma once

#include <span>

namespace prognoz {

// prognoz-files forecast: `arguments` are the command's name and what
// follows it. Returns the exit status.
int RunForecastCommand(std::span<char* const> arguments);

}  // namespace prognoz
