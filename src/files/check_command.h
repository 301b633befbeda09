// The command that checks prognoz's input files in a folder.
#pragma once

#include <span>

namespace prognoz {

// prognoz-files check: `arguments` follow the command's name. Returns the
// exit status.
int RunCheckCommand(std::span<char* const> arguments);

}  // namespace prognoz
