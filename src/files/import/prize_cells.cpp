/*
 * Turns one cell of a prize column into an amount, a fault or neither, leaving the parsing to
 * ReadMoneyCell.
 */
#include "files/import/prize_cells.h"

#include <string>

#include "files/base/translation.h"
#include "textio/text_chars.h"

namespace prognoz {

PrizeCell ReadPrizeCell(const TableCell& cell, std::string_view label) {
  const MoneyCell money = ReadMoneyCell(cell.text);
  PrizeCell read;
  if (money.kind == MoneyCell::Kind::Refused) {
    // faultAt counts bytes and a column counts characters, so the text before the fault is
    // measured: two letters of two bytes each give faultAt 4 but move the column by 2.
    const int column =
        cell.column +
        CharacterCount(std::string_view(cell.text).substr(0, money.faultAt));
    // TRANSLATORS: "\"1,00,000\" in column \"Pay_5\" is not a prize: ...".
    read.fault =
        TableFault{cell.line, column,
                   Message("%1$s in column %2$s is not a prize: %3$s",
                           Quoted(TrimBlanks(cell.text)), label, money.fault)};
  } else if (money.kind == MoneyCell::Kind::Amount && money.amount > 0) {
    read.prize = money.amount;
  }
  return read;
}

}  // namespace prognoz
