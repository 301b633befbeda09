// Import of a result export kept as a table (the table mode of `draws`)
// into a draw history, ready to be written as Tyraji.txt.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "files/base/prize_file.h"
#include "files/base/refusal.h"
#include "files/import/draw_dates.h"
#include "files/import/imported.h"
#include "files/import/table_import.h"
#include "input/tables.h"

namespace prognoz {

// The column of the prizes of one hit class.
struct PrizeColumn {
  int hits = 0;
  ColumnList column;
};

struct DrawTableOptions {
  TableImportOptions table;  // --columns, --delimiter, --numbers, --range
  int keepLast = 0;          // --last; 0 refuses over MaxDraws
  std::optional<ColumnList> drawNumberColumn;  // --draw-number; none: the
                                               // draws numbered
  int drawNumberShift = 0;  // taken off each draw number of the column
  int firstNumber = 0;  // --first-number of the oldest draw kept; 0: numbered
                        // from 1 at the oldest draw of the file
  bool newestFirst = false;              // the rows run from the newest down
  std::optional<ColumnList> dateColumn;  // --date; none: no dates read
  SlashOrder dateFormat = SlashOrder::Undecided;  // --date-format
  bool sortByDate = false;  // the draws are put in date order
  // --prize, a column per hit class; read only with one --columns, since
  // no export says which draw of a row its prizes belong to.
  std::vector<PrizeColumn> prizeColumns;
};

// Reads the draws of the table `text` into a history, oldest first: one
// draw per --columns option from each row, in option order. With a
// draw-number column the draws are ordered by it; otherwise the rows are
// taken in file order (reversed for `newestFirst`, in date order for
// `sortByDate`) and the draws numbered 1, 2, ... from the oldest, or from
// `firstNumber` at the oldest draw kept. `keepLast` keeps the newest draws
// after numbering. With a date column every place where the dates go
// against the file's order is refused, and so is a file whose dates run
// the other way than the rows are taken. Rows that repeat a draw are read
// once, with a note: with a draw-number column, rows of one draw number
// whose numbers (and dates) are alike, where other numbers are refused;
// without one, a row alike in every number and date to the row before it.
// `inputName` names the input in
// messages, `names` the options they point to. The status refuses the
// command line when an option names what the table does not have, and the
// files when anything of them is refused. With prize columns, a prize
// cell that is no amount refuses its row, a class above the numbers per
// draw refuses the command line, and the prizes of every draw written are
// read too (ReadPrizeCell tells which are not known).
ImportedHistory ImportDrawTable(std::string_view inputName,
                                std::string_view text,
                                const DrawTableOptions& options,
                                const SettingNames& names);

}  // namespace prognoz
