// The command that writes prognoz's draw history from a table export or
// free-form text.
#pragma once

#include <span>

#include "files/import/setting_names.h"

namespace prognoz {

// prognoz-files draws: `arguments` are the command's name and what follows
// it. Returns the exit status.
int RunDrawsCommand(std::span<char* const> arguments);

// The import's settings as the options of draws name them in messages.
SettingNames DrawsSettingNames();

}  // namespace prognoz
