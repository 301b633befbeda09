// The order of a table's rows by their draw dates: which way the file runs,
// the places that go against it, and the order by date for a file that is
// really out of order.
#pragma once

#include <span>
#include <vector>

#include "files/import/draw_dates.h"
#include "files/import/line_messages.h"
#include "files/import/setting_names.h"

namespace prognoz {

enum class DateDirection { OldestFirst, NewestFirst, Unknown };

struct DateOrderCheck {
  DateDirection direction = DateDirection::OldestFirst;  // the file's way
  // Whether a place against the direction is a run of two rows or more (a
  // stretch, or two rows that stand swapped between neighbours that agree
  // with both), as when runs of rows were glued in different orders,
  // rather than rows out of place alone, as a typo puts them.
  bool runs = false;
};

// The direction of `rows` is the one most pairs of neighbouring rows agree
// on; pairs of one date count for neither, and with no pair that tells, the
// rows run oldest first. When as many pairs rise as fall the direction is
// Unknown, with one fault. Otherwise each place against the direction is
// one fault naming both lines and both dates: a lone pair is placed at the
// row that is out of place when one of the two is (the other agrees with
// its own neighbours), and a stretch of rows running the other way is one
// fault naming its first and last rows. Each fault goes to `faults`;
// `names` names the options a fault points to.
DateOrderCheck CheckDateOrder(std::span<const DatedRow> rows,
                              const SettingNames& names, LineMessages& faults);

// Orders `rows` by date, oldest first; rows of one date keep their order.
void SortByDate(std::span<DatedRow> rows);

}  // namespace prognoz
