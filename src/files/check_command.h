// The command that checks prognoz's input files in a folder.
#pragma once

#include <span>

namespace prognoz {

// prognoz-files check: `arguments` are the command's name and what follows it.
// Returns the exit status.
int RunCheckCommand(std::span<char* const> arguments);

}  // namespace prognoz
