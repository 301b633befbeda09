// The draw dates of a table export, read to check the order of its rows,
// never to guess it. The forms read: `2025-08-29` (a time after it, such as
// `2025-08-29T20:15` or `2025-08-29 20:15:00`, is passed over, as after the
// other numeric forms), `2025.08.29` with or without a final dot,
// `29.08.2025`, `09/26/2020` month first or `26/09/2020` day first, and
// English month names, full or in three letters (`Sept` too), in any case:
// `June 12, 1982`, `Jun 12 1982`, `12 June 1982`. A day or month of one
// digit is fine; a year has four.
#pragma once

#include <compare>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/import/table_fault.h"
#include "files/import/table_text.h"

namespace prognoz {

struct DrawDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31

  auto operator<=>(const DrawDate&) const = default;
};

// How dates with slashes are read. Undecided lets the file settle it: a
// date such as 26/09/2020 reads only day first, 09/26/2020 only month first.
enum class SlashOrder { Undecided, MonthFirst, DayFirst };

struct DatedRow {
  std::size_t row = 0;    // index in the rows given
  int line = 0;           // where the date stands
  int column = 0;         //   in characters from 1
  DrawDate date;          //
  std::string_view text;  // as written, blanks around it trimmed
};

struct DrawDates {
  std::vector<DatedRow> rows;  // rows whose date was read, in order
  SlashOrder slashOrder = SlashOrder::Undecided;  // as given or settled
  std::vector<TableFault> faults;                 // each refused row, by line
};

// Reads the date in the 0-based `column` of each of `rows`, which must
// outlive the result; `label` names the column in faults (ColumnLabel). A
// row whose date cell is missing, empty, unreadable or not in the calendar
// is refused, and so are all dates with slashes when the file holds both a
// date that reads only month first and one that reads only day first, or,
// with `given` Undecided, when no date of the file tells how to read them
// and some read either way as different dates.
DrawDates ReadDrawDates(std::span<const TableRow> rows, int column,
                        std::string_view label, SlashOrder given);

// `date` as `2025-08-29`.
std::string IsoDate(const DrawDate& date);

}  // namespace prognoz
