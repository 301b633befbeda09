/*
 * Holds a row or draw number given by option against the history and, where it does not fit, puts
 * a refusal in the caller's outcome. The two checks are independent and leave `outcome` alone on
 * success.
 */
#include "files/checked_rows.h"

#include "files/base/translation.h"
#include "input/table_rows.h"
#include "input/tables.h"

namespace prognoz {

bool CheckFromRow(const DrawHistory& history, int row,
                  const std::string& historyName, const std::string& option,
                  Status& outcome) {
  if (IsHistoryRow(history, row)) return true;
  // Line and column are 0 because the value came from an option and has no place in the file.
  Refuse(outcome, Fault::FilesRefused, historyName, 0, 0,
         Message("row %1$d is not in the history; %2$s takes a row from 1 to "
                 "%3$d",
                 row, option, RowsOf(history)));
  return false;
}

std::optional<std::int32_t> FromDrawRow(const DrawHistory& history,
                                        int drawNumber,
                                        const std::string& historyName,
                                        const std::string& option,
                                        Status& outcome) {
  // The number itself need not occur: where the draws are 10 and 12, asking for 11 gives the row
  // of 12.
  const std::optional<std::int32_t> row =
      FirstRowFromDrawNumber(history, drawNumber);
  if (!row)
    // TRANSLATORS: "no draw number is 5000 or more; --from-draw takes a
    // draw number up to 3622, the highest in the history".
    Refuse(outcome, Fault::FilesRefused, historyName, 0, 0,
           Message("no draw number is %1$d or more; %2$s takes a draw number "
                   "up to %3$d, the highest in the history",
                   drawNumber, option, HighestDrawNumber(history).value_or(0)));
  return row;
}

}  // namespace prognoz
