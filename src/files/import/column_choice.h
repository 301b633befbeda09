// The --columns option: which cells of each row hold a draw's numbers.
// Each item of the option's ColumnList is a heading name or a position
// from 1, or a range `A-B` of two names or two positions: every column from
// A through B in the heading's order. A name with a dash in it is first
// looked up whole, and only then read as a range at one of its cuts. Given
// more than once, the option reads several draws from each row, one per
// option, in option order.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "files/base/table_fault.h"
#include "files/import/column_list.h"
#include "files/import/setting_names.h"
#include "files/import/table_text.h"

namespace prognoz {

struct ColumnChoice {
  std::vector<std::vector<int>> draws;  // per option: its 0-based columns,
                                        // none when it has a fault
  std::vector<TableFault> faults;       // the options cannot be used
};

// Whether any item of `options` is a name rather than a position.
bool ColumnsUseNames(std::span<const ColumnList> options);

// Whether `first`, the first row of a table, is its heading: when the
// options name a column, or when a cell of it holds text that is not
// integers (blank cells tell nothing).
bool IsHeadingRow(const TableRow& first, bool namesUsed);

// The columns of each of `options`, names looked up in `first` when it is
// the heading, positions checked against its cells. A name that is not in
// the heading, a position past its cells, a range that runs backwards, an
// empty item and a column chosen twice by one option are faults, which
// name the option of `setting` as `names` does.
ColumnChoice ChooseColumns(std::span<const ColumnList> options,
                           const TableRow& first, bool heading,
                           const SettingNames& names,
                           Setting setting = Setting::Columns);

}  // namespace prognoz
