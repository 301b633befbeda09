// Import of forecast combinations kept as a table (the table mode of
// `forecast`) into a forecast set, ready to be written as Prognoz.txt.
#pragma once

#include <string_view>

#include "files/import/table_import.h"
#include "input/input_tables.h"
#include "textio/message_list.h"

namespace prognoz {

// Reads the combinations of the table `text` into `forecast`: one per
// --columns option from each row, in row and option order, all as long as
// the first (or the first --numbers of each). A combination longer than
// prognoz compares gives a warning only. `inputName` names the input in
// messages.
ImportStatus ImportForecastTable(std::string_view inputName,
                                 std::string_view text,
                                 const TableImportOptions& options,
                                 ForecastSet& forecast, MessageList& messages);

}  // namespace prognoz
