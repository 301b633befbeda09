// The prize cells of a result export: what one combination with a hit
// class's hits won in the draw of the row, as pari-mutuel lotteries publish
// it beside the numbers (`Pay_5`: "2 753 665 Ft", "0 Ft").
#pragma once

#include <optional>
#include <string_view>

#include "files/base/money_amount.h"
#include "files/base/table_fault.h"
#include "files/import/table_text.h"

namespace prognoz {

struct PrizeCell {
  std::optional<MinorUnits> prize;  // none: not known
  std::optional<TableFault> fault;  // the cell is refused
};

// Reads `cell` of the column `label` (ColumnLabel) as a prize, in any form
// ReadMoneyCell takes. An empty cell, one without digits and a prize of 0
// are not known: in a pari-mutuel export a class that paid 0 had no winner
// in that draw, and what a winner would have got is not known. Anything
// else is a fault placed at the offending text.
PrizeCell ReadPrizeCell(const TableCell& cell, std::string_view label);

}  // namespace prognoz
