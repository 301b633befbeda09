// Import of forecast combinations kept as a table (the table mode of
// `forecast`) into a forecast set, ready to be written as Prognoz.txt.
#pragma once

#include <string_view>

#include "files/import/imported.h"
#include "files/import/table_import.h"
#include "input/tables.h"

namespace prognoz {

// Reads the combinations of the table `text` into a forecast: one per
// --columns option from each row, in row and option order, all as long as
// the first (or the first --numbers of each). A combination longer than
// prognoz compares gives a warning only. `inputName` names the input in
// messages, `names` the options they point to. The outcome refuses as
// ImportDrawTable's does.
ImportedForecast ImportForecastTable(std::string_view inputName,
                                     std::string_view text,
                                     const TableImportOptions& options,
                                     const SettingNames& names);

}  // namespace prognoz
