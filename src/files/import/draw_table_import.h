// Import of a result export kept as a table (the table mode of `draws`)
// into a draw history, ready to be written as Tyraji.txt.
#pragma once

#include <string>
#include <string_view>

#include "files/import/draw_dates.h"
#include "files/import/table_import.h"
#include "input/input_tables.h"
#include "textio/message_list.h"

namespace prognoz {

struct DrawTableOptions {
  TableImportOptions table;      // --columns, --delimiter, --numbers, --range
  int keepLast = 0;              // --last; 0 refuses over MaxDraws
  std::string drawNumberColumn;  // --draw-number; empty: the draws numbered
  int firstNumber = 0;  // --first-number of the oldest draw kept; 0: numbered
                        // from 1 at the oldest draw of the file
  bool newestFirst = false;  // the rows run from the newest down
  std::string dateColumn;    // --date; empty: no dates read
  SlashOrder dateFormat = SlashOrder::Undecided;  // --date-format
  bool sortByDate = false;  // the draws are put in date order
};

// Reads the draws of the table `text` into `history`, oldest first: one
// draw per --columns option from each row, in option order. With a
// draw-number column the draws are ordered by it; otherwise the rows are
// taken in file order (reversed for `newestFirst`, in date order for
// `sortByDate`) and the draws numbered 1, 2, ... from the oldest, or from
// `firstNumber` at the oldest draw kept. `keepLast` keeps the newest draws
// after numbering. With a date column every place where the dates go
// against the file's order is refused, and so is a file whose dates run
// the other way than the rows are taken. `inputName` names the input in
// messages.
ImportStatus ImportDrawTable(std::string_view inputName, std::string_view text,
                             const DrawTableOptions& options,
                             DrawHistory& history, MessageList& messages);

}  // namespace prognoz
