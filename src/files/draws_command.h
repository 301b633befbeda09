// The command that writes prognoz's draw history from a table export or
// free-form text.
#pragma once

#include <span>

namespace prognoz {

// prognoz-files draws: `arguments` are the command's name and what follows
// it. Returns the exit status.
int RunDrawsCommand(std::span<char* const> arguments);

}  // namespace prognoz
