// How many cells the rows of a delimited table hold. A row of another
// count than the table's is most likely cut wrong (a TAB typed where the
// file has `;`, a cell lost), and every cell after the fault would be read
// in its neighbour's column: such a row is refused, never read shifted.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "files/base/table_fault.h"
#include "files/base/table_rows.h"

namespace prognoz {

// The cells of `row` up to its last one that is not blank: a row may end
// in blank cells that some rows of the export write and others leave out.
std::size_t FilledWidth(const TableRow& row);

// What a table's rows are held to: the heading's width, or, without one,
// the width most rows have.
struct TableWidth {
  std::size_t cells = 0;
  bool fromHeading = false;
  int rows = 0;  // without a heading, the rows of that width
  // The columns are chosen by position, so every row is held to the
  // width; by the heading's names a row may end early (an export that
  // leaves out its empty last cells), unless a cell of it holds a TAB or
  // the other delimiter, as a cell cut wrong does.
  bool byPosition = false;
};

// The fault of `row` when it holds another count of cells than `width`:
// more cells that are not blank, or fewer cells in all (by the heading's
// names, only with a stray delimiter); both counts named, and a cell
// holding a TAB or the other common delimiter than `delimiter`, the likely
// cause, named too. None when the row is whole.
std::optional<TableFault> WidthFault(const TableRow& row,
                                     const TableWidth& width, char delimiter);

}  // namespace prognoz
