// The integers of a chosen cell of a table export: one integer, or several
// between blanks (`11 21 27 36 62 24`; the blanks of text_rules.h, the
// no-break and thin spaces too), in order. Blanks around them and
// leading zeros are fine, and a minus sign directly before the digits is
// the number's sign, so the range check names `-5`; anything else refuses
// the cell.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "files/base/table_fault.h"
#include "files/import/free_form_numbers.h"
#include "files/import/table_text.h"

namespace prognoz {

// Whether `text` holds integers only, one or several between blanks; a
// blank or empty text does not.
bool HoldsIntegers(std::string_view text);

// How many integers `text` holds when it holds integers only; 0 when it
// holds anything else or nothing.
std::size_t IntegersIn(std::string_view text);

// Appends the integers of `cell` to `numbers`, their text viewing the
// cell's (which must outlive them), their column counted in characters on
// the cell's line. An empty cell, or one holding anything but integers, is
// a fault placed at the offending text, naming the column by `label`
// (ColumnLabel); `numbers` is then left as it was.
std::optional<TableFault> ReadCellNumbers(const TableCell& cell,
                                          std::string_view label,
                                          std::vector<FreeFormNumber>& numbers);

// Appends the integers of the cells at the 0-based `columns` of `row`, in
// order, and a fault for each cell that is missing or refused; whether there
// was none. `heading` (may be null) names the columns in the faults.
bool ReadRowNumbers(const TableRow& row, std::span<const int> columns,
                    const TableRow* heading,
                    std::vector<FreeFormNumber>& numbers,
                    std::vector<TableFault>& faults);

}  // namespace prognoz
