// The command that writes prognoz's forecast from a table or free-form
// text.
#pragma once

#include <span>

#include "files/import/setting_names.h"

namespace prognoz {

// prognoz-files forecast: `arguments` are the command's name and what
// follows it. Returns the exit status.
int RunForecastCommand(std::span<char* const> arguments);

// The import's settings as the options of forecast name them in messages.
SettingNames ForecastSettingNames();

}  // namespace prognoz
